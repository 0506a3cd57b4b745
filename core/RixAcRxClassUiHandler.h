#pragma once

class AcRxObject;
class CMenu;

// Reacts to the user interface for the objects of one host class and
// creates the information views.
class RixAcRxClassUiHandler {
public:
    virtual ~RixAcRxClassUiHandler();
    virtual CMenu* popupMenu(const AcRxObject* object) const;
    virtual bool popupCallback(const AcRxObject* object, unsigned int command) const;
    virtual bool selectionChanged(const AcRxObject* object) const;
    virtual void registerViews();
};
