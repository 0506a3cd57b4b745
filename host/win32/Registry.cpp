/*
 * Fails every open and query; no handles are tracked.
 */
#include "host/win32/Registry.h"

LSTATUS RegOpenKeyExA(HKEY, const char*, DWORD, REGSAM, PHKEY result) {
    if (result) *result = nullptr;
    return ERROR_FILE_NOT_FOUND;
}

LSTATUS RegQueryValueExA(HKEY, const char*, DWORD*, DWORD*, BYTE*, DWORD*) { return ERROR_INVALID_HANDLE; }

// The predefined roots are non-null, so closing them succeeds.
LSTATUS RegCloseKey(HKEY key) { return key ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }
