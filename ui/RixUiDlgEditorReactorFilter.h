#pragma once
#include "host/aec/AecUiDlgBase.h"

struct RixEditorReactorFilter;

// The editor activity log's filter: one check box per event category. The
// record given follows every click; whoever opened the dialog decides on
// OK whether to keep it, so it is given a copy.
class RixUiDlgEditorReactorFilter : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgEditorReactorFilter)
public:
    static constexpr int kCategories = 13;

    explicit RixUiDlgEditorReactorFilter(RixEditorReactorFilter* filter);

    // Runs the dialog on `filter`; true when it ended with OK.
    static bool edit(RixEditorReactorFilter& filter);
    // The check box of category bit `bit`.
    static UINT checkBoxOf(int bit);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;

    void loadChecks();
    void storeChecks();

private:
    int m_checks[kCategories] = {};
    RixEditorReactorFilter* m_filter;
};
