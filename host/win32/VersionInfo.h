#pragma once
// Version resources. A file's version record is the one in the resource
// tables it exports (rixResourceModule()); its values are found under
// "\StringFileInfo\040904b0\<Name>" with the names CompanyName,
// FileDescription, FileVersion, LegalCopyright, ProductName, ProductVersion.
#include "host/win32/Win32Types.h"

// Size of the version block of `path`; 0 when it has none. `handle` is set to 0.
DWORD GetFileVersionInfoSizeA(const char* path, DWORD* handle);
// Copies the version block (at most `length` bytes) into `data`.
BOOL GetFileVersionInfoA(const char* path, DWORD handle, DWORD length, void* data);
// Points `buffer` at a value inside `block` and sets `length` to its size in
// bytes including the terminating zero; false when the value is absent or empty.
BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* length);

inline DWORD GetFileVersionInfoSize(const char* path, DWORD* handle) { return GetFileVersionInfoSizeA(path, handle); }
inline BOOL GetFileVersionInfo(const char* path, DWORD handle, DWORD length, void* data) {
    return GetFileVersionInfoA(path, handle, length, data);
}
inline BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length) {
    return VerQueryValueA(block, subBlock, buffer, length);
}
