#pragma once
// Opening a document or web address with the desktop's handler. The result
// is a pseudo instance handle whose value is above 32 on success, else one of
// the SE_ERR_ codes. Tests and batch runs replace the desktop by a handler.
#include <functional>

#include "host/win32/ErrorCodes.h"

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_SHARE = 26;
constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
constexpr int SE_ERR_DDETIMEOUT = 28;
constexpr int SE_ERR_DDEFAIL = 29;
constexpr int SE_ERR_DDEBUSY = 30;
constexpr int SE_ERR_NOASSOC = 31;
constexpr int SE_ERR_DLLNOTFOUND = 32;

// `operation` "open" (or null) opens `file`: a URL with a scheme, or a local
// path (drive-letter paths are mapped, see HostPath.h). "explore" opens a
// directory. Other operations give SE_ERR_NOASSOC, as does a desktop that
// cannot open it (no opener, or xdg-open missing).
HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCommand);
inline HINSTANCE ShellExecute(HWND owner, const char* operation, const char* file, const char* parameters,
                              const char* directory, int showCommand) {
    return ShellExecuteA(owner, operation, file, parameters, directory, showCommand);
}

// Starts a command line (program and arguments, quoted as a shell would)
// without waiting for it. Above 31 on success, else ERROR_FILE_NOT_FOUND.
// The installed handler, if any, gets it with the operation "run".
UINT WinExec(const char* commandLine, UINT showCommand);

// Replaces the desktop: the handler gets the operation ("open" when null was
// given) and the target and returns the result code. An empty handler
// restores the desktop. Returns the previous handler.
using RixShellHandler = std::function<int(const char* operation, const char* target)>;
RixShellHandler rixSetShellHandler(RixShellHandler handler);
