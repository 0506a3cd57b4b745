#pragma once
// Message boxes, shown through the modal driver. The caption of a box
// without one is the application's name.
#include "host/win32/MessageBoxFlags.h"

class CWnd;

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// The text is string `promptId` of the current resources.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
inline int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
}
// The box for `owner` (may be null); null caption: the application's name.
int AfxRunMessageBox(CWnd* owner, const char* text, const char* caption, UINT type);

const char* AfxGetAppName();
void AfxSetAppName(const char* name);
