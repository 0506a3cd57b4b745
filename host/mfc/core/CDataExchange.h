#pragma once
// Data exchange between a window's member variables and its controls
// (DoDataExchange): towards the controls, or back with validation. A failed
// validation tells the user, puts the focus on the control and makes
// UpdateData return FALSE.
#include <string>
#include <type_traits>

#include "host/win32/Win32Types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* window, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls -> members
    CWnd* m_pDlgWnd;

    // The control with `id`; a missing control fails the exchange.
    CWnd* PrepareCtrl(int id);
    // Ends the exchange unsuccessfully (focus on the last prepared control).
    [[noreturn]] void Fail();

    struct Failure {};

private:
    CWnd* m_lastControl = nullptr;
};

// Binds `control` to the dialog item `id` (it wraps that window from then on).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked radio button of the group that starts with `id`;
// -1 when none is checked.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& value);

std::string rixExchangeText(CDataExchange* dx, int id, const char* value);
std::string rixExchangeComboText(CDataExchange* dx, int id, const char* value);

// Window text for any string type that can be assigned a C string.
template <class STRING>
    requires(!std::is_arithmetic_v<STRING>)
void DDX_Text(CDataExchange* dx, int id, STRING& value) {
    const char* current;
    if constexpr (requires { value.c_str(); })
        current = value.c_str();
    else
        current = static_cast<const char*>(value);
    std::string text = rixExchangeText(dx, id, current);
    if (dx->m_bSaveAndValidate) value = text.c_str();
}

// The edit text of a combo box; towards the control it selects the first
// entry that begins with the text.
template <class STRING>
void DDX_CBString(CDataExchange* dx, int id, STRING& value) {
    const char* current;
    if constexpr (requires { value.c_str(); })
        current = value.c_str();
    else
        current = static_cast<const char*>(value);
    std::string text = rixExchangeComboText(dx, id, current);
    if (dx->m_bSaveAndValidate) value = text.c_str();
}
