/*
 * Keeps one process-wide handle, null until set; callers wanting to restore the previous value
 * must read it before setting.
 */
#include "host/mfc/core/AfxResourceHandle.h"

namespace {
HINSTANCE g_resourceHandle = nullptr;
}

HINSTANCE AfxGetResourceHandle() { return g_resourceHandle; }

void AfxSetResourceHandle(HINSTANCE instance) { g_resourceHandle = instance; }
