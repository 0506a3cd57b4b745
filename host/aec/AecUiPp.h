#pragma once
#include "host/mfc/windows/CPropertyPage.h"

// The base of the framework's property pages: a dialog template of a
// module's resources (the resource handle given, null: the resources of the
// module current at construction), filled through data exchange when the
// sheet first shows it (OnInitDialog, the initial update), applied with OnOK
// when the sheet's OK is pressed.
class AecUiPp : public CPropertyPage {
    DECLARE_DYNAMIC(AecUiPp)
public:
    AecUiPp(UINT templateId, HINSTANCE resources, UINT captionId = 0);

    HINSTANCE resourceHandle() const { return m_resources; }

private:
    HINSTANCE m_resources;
};
