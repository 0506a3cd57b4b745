#pragma once
#include <string>

#include "host/aec/AecUiDlgBase.h"
#include "host/mfc/gdi/CRect.h"
#include "ui/RixStringFilter.h"

// Picks one of many strings: the list shows the candidates that match the
// pattern typed above it (see RixStringFilter) and OK takes the selected one.
class RixUiDlgFindString : public AecUiDlgBase {
    DECLARE_DYNAMIC(RixUiDlgFindString)
public:
    explicit RixUiDlgFindString(CWnd* parent = nullptr);

    void addCandidate(const char* text) { m_filter.addCandidate(text); }
    // The chosen text after OK; empty when none was chosen.
    const std::string& result() const { return m_result; }

    const char* settingsSection() const override { return "FindString"; }
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void refreshList();
    void selectionChanged();
    void doubleClicked();

    RixStringFilter m_filter;
    std::string m_result;
    CRect m_initialClient;
    bool m_initialized = false;
};
