#pragma once
#include "host/aec/AecUiDlgBase.h"

class RixDatabaseReactorFilter;

// The object activity log's filter: per event a check box that lists it
// and one that also shows it in a message box (only for listed events),
// the summary of the list filters, and the button that edits them in a
// property sheet. The record given follows every click; the sheet's lists
// are taken over only when the sheet ends with OK.
class RixUiDlgDatabaseReactorFilter : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgDatabaseReactorFilter)
public:
    static constexpr int kEvents = 10;

    explicit RixUiDlgDatabaseReactorFilter(RixDatabaseReactorFilter* filter);

    // Runs the dialog on `filter`; true when it ended with OK.
    static bool edit(RixDatabaseReactorFilter& filter);
    static UINT logBoxOf(int bit);
    static UINT messageBoxOf(int bit);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;

    void loadChecks();
    void storeChecks();
    void updateEnabling();
    void updateSummary();

private:
    void editListFilters();

    // The log boxes, then the message boxes.
    int m_checks[2 * kEvents] = {};
    RixDatabaseReactorFilter* m_filter;
};
