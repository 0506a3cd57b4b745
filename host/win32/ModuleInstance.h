#pragma once
// Module instances: shared objects opened by path, and the resource tables
// (strings, menus, dialog templates, version record, icons) a module carries.
// A resource module exports rixResourceModule(); tables already in memory
// (the host's own, a test's) get an instance through rixResourceInstance.
#include "host/win32/ResourceData.h"
#include "host/win32/Win32Types.h"

// Opens the shared object at `path` (again: the same instance, counted).
// Null when it cannot be opened.
HINSTANCE LoadLibraryA(const char* path);
inline HINSTANCE LoadLibrary(const char* path) { return LoadLibraryA(path); }
BOOL FreeLibrary(HINSTANCE instance);
void* GetProcAddress(HINSTANCE instance, const char* name);
// The path the instance was opened from; 0 for an instance of tables in memory.
DWORD GetModuleFileNameA(HINSTANCE instance, char* buffer, DWORD size);

// The instance standing for resource tables in memory; the same instance for
// the same tables. Null for tables of the wrong magic or format version.
HINSTANCE rixResourceInstance(const RixResourceModule* tables);
// The resource tables of an instance; null when it carries none.
const RixResourceModule* rixResourceTables(HINSTANCE instance);
// Lookups by id; null when the instance has no such resource.
const char* rixFindString(HINSTANCE instance, UINT id);
const RixMenuResource* rixFindMenu(HINSTANCE instance, UINT id);
const RixDialogResource* rixFindDialog(HINSTANCE instance, UINT id);
const RixIconResource* rixFindIcon(HINSTANCE instance, UINT id);

// Copies string `id` (cut to `size` - 1 bytes, zero-terminated) and returns
// its length; 0 and an empty buffer when the string does not exist.
int LoadStringA(HINSTANCE instance, UINT id, char* buffer, int size);
inline int LoadString(HINSTANCE instance, UINT id, char* buffer, int size) {
    return LoadStringA(instance, id, buffer, size);
}
