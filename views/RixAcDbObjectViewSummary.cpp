/*
 * Shows an object's description in a read-only edit window: updateView() lets RixDwgProbix fill a
 * RixDesc and writes its formatted text to the window made by createWndDisplay().
 */
#include "views/RixAcDbObjectViewSummary.h"

#include "core/RixDesc.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "host/mfc/controls/CEdit.h"

namespace {
// ES_AUTOHSCROLL keeps long lines unwrapped; the horizontal bar reaches their ends.
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOHSCROLL | ES_READONLY;
}  // namespace

bool RixAcDbObjectViewSummary::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kSummaryView));
    return true;
}

RixFrameViewType RixAcDbObjectViewSummary::getViewType() const { return kSummaryView; }

CWnd* RixAcDbObjectViewSummary::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* edit = new CEdit;
    edit->CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", kEditStyle, CRect(0, 0, 50, 50), parent, id);
    return edit;
}

bool RixAcDbObjectViewSummary::updateView(const AcRxObject* object, const char*, CWnd* display) const {
    // Without a display there is nothing to fill, and the update still counts as handled.
    if (!display) return true;
    RixDesc desc;
    RixDwgProbix::instance()->summaryInfo(object, desc);
    // Buffer for the formatted text, needed until SetWindowText() returns.
    AecRmCString text;
    display->SetWindowText(desc.getFormattedText(text));
    return true;
}
