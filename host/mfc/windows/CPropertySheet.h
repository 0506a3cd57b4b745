#pragma once
// A property sheet: pages on tabs with OK, Cancel and Apply buttons, run
// modally through the modal driver. DoModal returns IDOK or IDCANCEL. OK
// first lets the active page validate (OnKillActive), then applies every
// page that was shown; Cancel cancels them. The pages belong to the caller.
#include <string>
#include <vector>

#include "host/mfc/windows/CWnd.h"

class CPropertyPage;
class QTabWidget;

constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr int PSBTN_OK = 1;
constexpr int PSBTN_CANCEL = 2;
constexpr int PSBTN_APPLYNOW = 3;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    // The caption is a string of the current resources.
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Moves to a page (the current one must agree, OnKillActive).
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetTitle(const char* caption);
    std::string GetTitle() const { return m_caption; }

    virtual INT_PTR DoModal();
    void EndDialog(int result);
    // Presses OK, Cancel or Apply as the user would.
    BOOL PressButton(int button);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    RixWindow* CreateWindowObject(const char* className) override;

private:
    friend class CPropertyPage;
    void updateApply();
    bool showPage(int index);
    bool apply();
    void cancel();

    std::vector<CPropertyPage*> m_pages;
    std::string m_caption;
    CWnd* m_pParentWnd;
    int m_start;
    int m_active = -1;
    int m_switching = 0;
    QTabWidget* m_tabs = nullptr;
};
