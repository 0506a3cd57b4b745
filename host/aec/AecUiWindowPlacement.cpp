#include "host/aec/AecUiWindowPlacement.h"

#include "host/aec/AecSettingsStore.h"
#include "host/mfc/windows/CWnd.h"

namespace {
constexpr const char* kKey = "Placement";
}

bool aecSavePlacement(const CWnd& window, AecSettingsStore* store, const char* section) {
    if (!store || !section || !*section || !window.GetSafeHwnd()) return false;
    WINDOWPLACEMENT wp;
    if (!window.GetWindowPlacement(&wp)) return false;
    AecWindowPlacement kept;
    kept.flags = wp.flags;
    kept.showCmd = wp.showCmd;
    kept.ptMinPosition = {static_cast<int>(wp.ptMinPosition.x), static_cast<int>(wp.ptMinPosition.y)};
    kept.ptMaxPosition = {static_cast<int>(wp.ptMaxPosition.x), static_cast<int>(wp.ptMaxPosition.y)};
    kept.rcNormalPosition = {static_cast<int>(wp.rcNormalPosition.left), static_cast<int>(wp.rcNormalPosition.top),
                             static_cast<int>(wp.rcNormalPosition.right), static_cast<int>(wp.rcNormalPosition.bottom)};
    return store->setWindowPlacement(section, kKey, kept);
}

bool aecRestorePlacement(CWnd& window, AecSettingsStore* store, const char* section) {
    if (!store || !section || !*section || !window.GetSafeHwnd()) return false;
    AecWindowPlacement kept;
    if (!store->getWindowPlacement(section, kKey, kept)) return false;
    const auto& r = kept.rcNormalPosition;
    if (r.right <= r.left || r.bottom <= r.top) return false;
    WINDOWPLACEMENT wp;
    wp.flags = kept.flags;
    // A dialog comes back shown normally, whatever state it was left in.
    wp.showCmd = SW_SHOWNORMAL;
    wp.ptMinPosition = {kept.ptMinPosition.x, kept.ptMinPosition.y};
    wp.ptMaxPosition = {kept.ptMaxPosition.x, kept.ptMaxPosition.y};
    wp.rcNormalPosition = {r.left, r.top, r.right, r.bottom};
    // The window layer knows a top-level window's frame only once it is
    // shown; placed while hidden, the kept outer size would become the inner
    // one and the window would grow by its frame on every run.
    if (!window.IsWindowVisible()) window.ShowWindow(SW_SHOWNORMAL);
    return window.SetWindowPlacement(&wp) != FALSE;
}
