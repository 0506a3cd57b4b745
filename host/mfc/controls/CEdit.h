#pragma once
// An edit control ("EDIT"): a single-line field or, with ES_MULTILINE, a
// multi-line text (lines end in CR LF); ES_READONLY makes it a read-only
// view. Changes by the user send EN_CHANGE; the control's own OnChange sees
// them first.
#include "host/mfc/windows/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNCREATE(CEdit)
public:
    CEdit() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    void LimitText(int maxChars = 0);
    void LineScroll(int lines, int chars = 0);

    virtual BOOL OnChange();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
