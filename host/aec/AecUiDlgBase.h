#pragma once
#include "host/aec/AecRmCString.h"
#include "host/mfc/windows/CDialog.h"

class AecSettingsStore;

// The base of the framework's dialogs: a dialog template of a module's
// resources, run modally (DoModal gives 1 for OK), with a settings section
// of its own in the module's settings store. The template, and every
// resource the dialog loads while it runs, come from the resource handle
// given at construction (null: the resources of the module current then).
//
// A dialog with a settings section (settingsSection() not empty) has
// settingsLoad called before its initial update and settingsSave when it
// ends, with the result it ends with; its placement is kept in the section
// too, also when it is cancelled, and it comes back where it was left.
class AecUiDlgBase : public CDialog {
    DECLARE_DYNAMIC(AecUiDlgBase)
public:
    AecUiDlgBase(UINT templateId, CWnd* parent, HINSTANCE resources);

    INT_PTR DoModal() override;
    // The initial update: settings loaded, controls filled (data exchange),
    // placement restored. Overrides call it first.
    BOOL OnInitDialog() override;

    // The section of the dialog's settings; null or empty for none.
    virtual const char* settingsSection() const;
    virtual void settingsLoad(AecSettingsStore& store, const char* section);
    virtual void settingsSave(AecSettingsStore& store, const char* section, int result);

    // The settings store of the module the dialog belongs to; null when
    // there is none.
    AecSettingsStore* settingsStore() const;
    HINSTANCE resourceHandle() const { return m_resources; }
    const char* moduleName() const { return m_moduleName.GetString(); }

    void EndModalLoop(int result) override;

private:
    HINSTANCE m_resources;
    AecRmCString m_moduleName;
    bool m_settingsSaved = false;
};
