/*
 * Runs a property sheet with its own resources current and ties it to a settings store. DoModal
 * loads the settings before the window exists, the first ContinueModal call that finds a window
 * restores the placement, and EndModalLoop saves both while the window is still there. Two flags,
 * reset by DoModal, keep the restore and the save to once per run.
 */
#include "host/aec/AecUiPs.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "host/aec/AecUiResourceHandle.h"
#include "host/aec/AecUiWindowPlacement.h"
#include "host/win32/ModuleInstance.h"

IMPLEMENT_DYNAMIC(AecUiPs, CPropertySheet)

namespace {
const char* captionOf(UINT id, HINSTANCE resources) {
    const char* text = rixFindString(resources, id);
    return text ? text : "";
}
}  // namespace

AecUiPs::AecUiPs(UINT captionId, CWnd* parent, HINSTANCE resources, UINT selectPage)
    : AecUiPs(captionOf(captionId, resources ? resources : aecResourceHandle()), parent, resources, selectPage) {}

AecUiPs::AecUiPs(const char* caption, CWnd* parent, HINSTANCE resources, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage),
      m_resources(resources ? resources : aecResourceHandle()),
      m_moduleName(AecResourceManager::instance().currentModuleName()) {}

INT_PTR AecUiPs::DoModal() {
    AecUiResourceHandleScope scope(m_resources);
    // Reset here because one sheet object may be run more than once.
    m_placed = false;
    m_settingsSaved = false;
    const char* section = settingsSection();
    AecSettingsStore* store = settingsStore();
    if (store && section && *section) settingsLoad(*store, section);
    return CPropertySheet::DoModal();
}

BOOL AecUiPs::ContinueModal() {
    // Asked first when the sheet is built and sized, just before it shows:
    // the moment to put it back where it was left.
    if (!m_placed && GetSafeHwnd()) {
        // Set before the restore and whatever comes of it, so a missing placement is not looked
        // for again.
        m_placed = true;
        const char* section = settingsSection();
        if (section && *section) aecRestorePlacement(*this, settingsStore(), section);
    }
    return CPropertySheet::ContinueModal();
}

const char* AecUiPs::settingsSection() const { return nullptr; }

void AecUiPs::settingsLoad(AecSettingsStore&, const char*) {}

void AecUiPs::settingsSave(AecSettingsStore&, const char*, int) {}

AecSettingsStore* AecUiPs::settingsStore() const { return AecSettingsStore::application(moduleName()); }

void AecUiPs::EndModalLoop(int result) {
    const char* section = settingsSection();
    AecSettingsStore* store = settingsStore();
    if (!m_settingsSaved && store && section && *section && ContinueModal()) {
        // Set before the hook runs: a settingsSave that ends the loop again does not save a second
        // time.
        m_settingsSaved = true;
        settingsSave(*store, section, result);
        aecSavePlacement(*this, store, section);
    }
    CPropertySheet::EndModalLoop(result);
}
