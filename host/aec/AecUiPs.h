#pragma once
#include "host/aec/AecRmCString.h"
#include "host/mfc/windows/CPropertySheet.h"

class AecSettingsStore;

// The base of the framework's property sheets: run modally (DoModal gives 1
// for OK) with the resources given (null: those of the module current at
// construction) current, and with the settings hooks of the framework's
// dialogs: a sheet with a settings section has settingsLoad called before it
// shows, settingsSave when it ends, and its placement kept in the section.
class AecUiPs : public CPropertySheet {
    DECLARE_DYNAMIC(AecUiPs)
public:
    // The caption is string captionId of the resources.
    AecUiPs(UINT captionId, CWnd* parent, HINSTANCE resources, UINT selectPage = 0);
    AecUiPs(const char* caption, CWnd* parent, HINSTANCE resources, UINT selectPage = 0);

    INT_PTR DoModal() override;

    virtual const char* settingsSection() const;
    virtual void settingsLoad(AecSettingsStore& store, const char* section);
    virtual void settingsSave(AecSettingsStore& store, const char* section, int result);
    AecSettingsStore* settingsStore() const;
    HINSTANCE resourceHandle() const { return m_resources; }
    const char* moduleName() const { return m_moduleName.GetString(); }

    BOOL ContinueModal() override;
    void EndModalLoop(int result) override;

private:
    HINSTANCE m_resources;
    AecRmCString m_moduleName;
    bool m_placed = false;
    bool m_settingsSaved = false;
};
