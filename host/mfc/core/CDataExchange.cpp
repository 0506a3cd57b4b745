/*
 * Moves values between a dialog's controls and variables, in the direction given by
 * m_bSaveAndValidate: TRUE reads the controls, FALSE fills them. Each exchange function first
 * calls PrepareCtrl, which finds the control and remembers it for Fail. Errors leave by throwing
 * Failure, so later exchanges do not run, while variables stored by earlier ones keep their new
 * values.
 */
#include "host/mfc/core/CDataExchange.h"

#include "host/mfc/modal/AfxMessageBox.h"
#include <vector>

#include "host/mfc/controls/CButton.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/windows/CWnd.h"
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/MessageBoxFlags.h"

CDataExchange::CDataExchange(CWnd* window, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(window) {}

CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    // A missing control or dialog throws directly, without Fail, so the focus does not move.
    // Callers can use the returned pointer without a null test.
    if (!control) throw Failure{};
    m_lastControl = control;
    return control;
}

void CDataExchange::Fail() {
    // The focus goes to the control prepared last, which is the offending one as long as each
    // exchange prepares its control before validating it.
    if (m_bSaveAndValidate && m_lastControl) m_lastControl->SetFocus();
    throw Failure{};
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // An already attached control is left alone, so the same exchange can run repeatedly, in
    // either direction.
    if (control.m_hWnd) return;
    CWnd* item = dx->PrepareCtrl(id);
    if (!control.SubclassWindow(item->m_hWnd)) dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        // The cast keeps the bit pattern and TRUE asks for a signed reading: -5 travels as
        // 4294967291 and is shown as -5.
        dx->m_pDlgWnd->SetDlgItemInt(id, static_cast<UINT>(value), TRUE);
        return;
    }
    BOOL ok = FALSE;
    UINT v = dx->m_pDlgWnd->GetDlgItemInt(id, &ok, TRUE);
    if (!ok) {
        // The message box comes before Fail, because Fail throws and its focus change should come
        // after the box has closed. `value` keeps its old content.
        AfxRunMessageBox(control->GetTopLevelParent(), "Please enter an integer.", nullptr, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
    value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->SetDlgItemInt(id, value, FALSE);
        return;
    }
    BOOL ok = FALSE;
    UINT v = dx->m_pDlgWnd->GetDlgItemInt(id, &ok, FALSE);
    if (!ok) {
        AfxRunMessageBox(control->GetTopLevelParent(), "Please enter a positive integer.", nullptr,
                         MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
    value = v;
}

std::string rixExchangeText(CDataExchange* dx, int id, const char* value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) return control->GetWindowText();
    control->SetWindowText(value);
    return value ? value : "";
}

// Saving prefers the selected list entry and uses the window text only when nothing is selected.
// Loading tries to select an entry first and sets the window text if none matches; CB_SELECTSTRING
// matches by prefix, so "Bl" can select "Black".
std::string rixExchangeComboText(CDataExchange* dx, int id, const char* value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        int index = static_cast<int>(control->SendMessage(CB_GETCURSEL));
        if (index < 0) return control->GetWindowText();
        // The string is sized to the text without its null; the terminator the control writes
        // lands on the string's own.
        std::string text(static_cast<size_t>(control->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index))), '\0');
        control->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        return text;
    }
    if (control->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value ? value : "")) ==
        CB_ERR)
        control->SetWindowText(value);
    return value ? value : "";
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(control->SendMessage(BM_GETCHECK));
    else
        control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
}

// Maps a radio group to the zero-based position of its checked button. With three buttons and the
// second checked, saving gives 1; with none checked it gives -1, and loading -1 unchecks them all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx->PrepareCtrl(id);
    CWnd* parent = dx->m_pDlgWnd;
    // The group: the radio buttons from `id` up to the next control with WS_GROUP.
    std::vector<CWnd*> group;
    bool inGroup = false;
    for (int i = 0, n = parent->GetChildCount(); i < n; ++i) {
        CWnd* child = parent->GetChildAt(i);
        // The first button normally carries WS_GROUP itself, so it is tested before the style
        // check that ends the group.
        if (child == first) {
            inGroup = true;
        } else if (inGroup && (child->GetStyle() & WS_GROUP)) {
            break;
        }
        if (!inGroup) continue;
        DWORD type = child->GetStyle() & BS_TYPEMASK;
        // Other controls inside the group are skipped and take no index, so a label between two
        // radio buttons does not shift the numbering.
        if (DYNAMIC_DOWNCAST(CButton, child) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON))
            group.push_back(child);
    }
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->SendMessage(BM_GETCHECK) == BST_CHECKED) value = static_cast<int>(i);
        return;
    }
    for (size_t i = 0; i < group.size(); ++i)
        group[i]->SendMessage(BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

// The index passes through unchecked in both directions; -1 stands for no selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(control->SendMessage(CB_GETCURSEL));
    else
        control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(value));
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(control->SendMessage(LB_GETCURSEL));
    else
        control->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(value));
}
