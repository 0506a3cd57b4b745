/*
 * Runs a modal dialog under its own module's resources and carries its settings and placement from
 * one run to the next. OnInitDialog reads them from the store and EndModalLoop writes them back,
 * both only when there is a store and a non-empty section.
 */
#include "host/aec/AecUiDlgBase.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/aec/AecUiWindowPlacement.h"

IMPLEMENT_DYNAMIC(AecUiDlgBase, CDialog)

AecUiDlgBase::AecUiDlgBase(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CDialog(templateId, parent),
      m_resources(resources ? resources : aecResourceHandle()),
      m_moduleName(AecResourceManager::instance().currentModuleName()) {}

INT_PTR AecUiDlgBase::DoModal() {
    AecUiResourceHandleScope scope(m_resources);
    // Reset for each run, so a dialog object run twice saves twice.
    m_settingsSaved = false;
    return CDialog::DoModal();
}

BOOL AecUiDlgBase::OnInitDialog() {
    const char* section = settingsSection();
    AecSettingsStore* store = settingsStore();
    // Loading comes before the base call, which fills the controls through data exchange; values
    // loaded later would not show in them.
    if (store && section && *section) settingsLoad(*store, section);
    BOOL result = CDialog::OnInitDialog();
    if (store && section && *section) aecRestorePlacement(*this, store, section);
    return result;
}

const char* AecUiDlgBase::settingsSection() const { return nullptr; }

void AecUiDlgBase::settingsLoad(AecSettingsStore&, const char*) {}

void AecUiDlgBase::settingsSave(AecSettingsStore&, const char*, int) {}

AecSettingsStore* AecUiDlgBase::settingsStore() const { return AecSettingsStore::application(moduleName()); }

void AecUiDlgBase::EndModalLoop(int result) {
    // Every way a modal run ends passes here, while the window still exists.
    const char* section = settingsSection();
    AecSettingsStore* store = settingsStore();
    if (!m_settingsSaved && store && section && *section && ContinueModal()) {
        // Set before saving, so a nested or repeated call in the same run does not save again.
        m_settingsSaved = true;
        settingsSave(*store, section, result);
        aecSavePlacement(*this, store, section);
    }
    CDialog::EndModalLoop(result);
}
