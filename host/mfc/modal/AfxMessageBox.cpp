/*
 * Turns the message box functions into one request and hands it to the current modal driver, whose
 * return value becomes the answer. The application name kept here serves as caption when
 * AfxRunMessageBox gets none.
 */
#include "host/mfc/modal/AfxMessageBox.h"

#include <string>

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/mfc/windows/CWnd.h"

namespace {
std::string& appName() {
    static std::string name = "rixhost";
    return name;
}
}  // namespace

const char* AfxGetAppName() { return appName().c_str(); }
// Null becomes an empty name; setting a name can invalidate a pointer obtained earlier from
// AfxGetAppName.
void AfxSetAppName(const char* name) { appName() = name ? name : ""; }

int AfxRunMessageBox(CWnd* owner, const char* text, const char* caption, UINT type) {
    CMessageBoxRequest request;
    request.text = text ? text : "";
    request.caption = caption ? caption : AfxGetAppName();
    request.type = type;
    request.owner = owner;
    return CModalDriver::current().runMessageBox(request);
}

int AfxMessageBox(const char* text, UINT type, UINT) { return AfxRunMessageBox(nullptr, text, nullptr, type); }

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    const char* text = rixFindString(AfxGetResourceHandle(), promptId);
    return AfxRunMessageBox(nullptr, text ? text : "", nullptr, type);
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    // Here a null caption becomes "Error", so the application name is not used.
    return AfxRunMessageBox(CWnd::FromHandle(owner), text, caption ? caption : "Error", type);
}
