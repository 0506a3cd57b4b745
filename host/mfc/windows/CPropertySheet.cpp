/*
 * Runs a set of dialog pages as one modal window with tabs and three buttons. DoModal builds the
 * window, gives the stored pages their tabs, shows the start page and hands control to the modal
 * driver; button clicks come back through OnCommand to apply() or cancel(). A page's window is
 * built by showPage at its first visit, so a page without m_hWnd has nothing to apply or reset.
 * m_pages and the tabs share one index, and m_switching mutes the tab signal while the code itself
 * moves tabs.
 */
#include "host/mfc/windows/CPropertySheet.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <algorithm>

#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/controls/CButton.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/mfc/windows/CPropertyPage.h"
#include "host/mfc/qt/RixDialogWindow.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_start(static_cast<int>(selectPage)) {
    if (const char* text = rixFindString(AfxGetResourceHandle(), captionId)) m_caption = text;
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_caption(caption ? caption : ""), m_pParentWnd(parent), m_start(static_cast<int>(selectPage)) {}

RixWindow* CPropertySheet::CreateWindowObject(const char*) { return new RixDialogWindow; }

void CPropertySheet::AddPage(CPropertyPage* page) {
    // A page is listed once, because GetPageIndex finds it by pointer and the result must name one
    // tab.
    if (!page || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) return;
    page->m_sheet = this;
    m_pages.push_back(page);
    // Before DoModal the page is just stored; DoModal sends the list through here again once the
    // tabs exist.
    if (m_tabs) {
        // The tab starts with an empty holder, which showPage fills at the first visit.
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(4, 4, 4, 4);
        m_tabs->addTab(holder, QString::fromUtf8(page->GetCaption().c_str()));
    }
}

// A page that is not in the sheet gives index -1, which the other overload ignores.
void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    // The page's widget sits inside the holder, so its window must go before the holder is deleted
    // below.
    if (page->m_hWnd) page->DestroyWindow();
    page->m_sheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
    if (m_tabs) {
        // Removing a tab can make Qt report a new current tab while m_active is still the old
        // index; the counter makes the handler skip that.
        ++m_switching;
        QWidget* holder = m_tabs->widget(index);
        m_tabs->removeTab(index);
        // removeTab takes the holder out of the tabs but does not delete it.
        delete holder;
        --m_switching;
        // With three pages and page 2 active, removing 2 shows min(2, 1) = 1, while removing 0
        // keeps the same page, now at index 1.
        if (m_active == index) {
            m_active = -1;
            if (!m_pages.empty()) showPage(std::min(index, GetPageCount() - 1));
        } else if (m_active > index) {
            --m_active;
        }
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

// Without a window no page is active yet, so the page chosen to start with is the answer.
CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_hWnd ? m_active : m_start); }

void CPropertySheet::SetTitle(const char* caption) {
    m_caption = caption ? caption : "";
    if (m_hWnd) SetWindowText(m_caption.c_str());
}

bool CPropertySheet::showPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page || !m_tabs) return false;
    if (!page->m_hWnd) {
        const RixDialogResource* dialog = page->FindTemplate();
        if (!dialog || !RixDialogWindow::build(*page, *dialog, this, true)) return false;
        QWidget* holder = m_tabs->widget(index);
        QWidget* pageWidget = RixWindow::fromHandle(page->m_hWnd)->widget();
        // The size it was built with becomes the minimum, so the layout cannot squeeze the page.
        pageWidget->setMinimumSize(pageWidget->size());
        pageWidget->setParent(holder);
        holder->layout()->addWidget(pageWidget);
        pageWidget->show();
        page->SendMessage(WM_INITDIALOG);
        // The page may have closed its own window while handling WM_INITDIALOG.
        if (!page->m_hWnd) return false;
    }
    // A page that refuses leaves m_active and the current tab as they were.
    if (!page->OnSetActive()) return false;
    m_active = index;
    ++m_switching;
    m_tabs->setCurrentIndex(index);
    --m_switching;
    return true;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        m_start = index;
        return TRUE;
    }
    if (index == m_active) return TRUE;
    // The old page must agree before the new one is touched, so a failed validation changes
    // nothing here.
    if (CPropertyPage* current = GetPage(m_active))
        if (!current->OnKillActive()) return FALSE;
    return showPage(index);
}

void CPropertySheet::updateApply() {
    if (!m_hWnd) return;
    bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->IsModified(); });
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(modified);
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd || m_pages.empty()) return -1;
    if (!CreateEx(0, "#32770", m_caption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                  m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, nullptr))
        return -1;
    RixWindow* window = RixWindow::fromHandle(m_hWnd);
    QWidget* client = window->clientWidget();
    auto* layout = new QVBoxLayout(client);
    m_tabs = new QTabWidget(client);
    layout->addWidget(m_tabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    layout->addLayout(buttons);
    const struct {
        const char* text;
        UINT id;
        DWORD style;
    } kButtons[] = {{"OK", IDOK, BS_DEFPUSHBUTTON}, {"Cancel", IDCANCEL, BS_PUSHBUTTON}, {"&Apply", ID_APPLY_NOW, BS_PUSHBUTTON}};
    for (const auto& b : kButtons) {
        auto* button = new CButton;
        button->m_deleteWithWindow = true;
        if (!button->Create(b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style, CRect(0, 0, 80, 24), this, b.id)) {
            delete button;
            continue;
        }
        buttons->addWidget(RixWindow::fromHandle(button->m_hWnd)->widget());
    }
    // The list is emptied first, or AddPage would take the pages for duplicates and make no tabs.
    std::vector<CPropertyPage*> pages;
    pages.swap(m_pages);
    for (CPropertyPage* page : pages) AddPage(page);
    // Connected after the tabs are added, because Qt already reports a current tab when the first
    // one goes in.
    QObject::connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this](int index) {
        if (m_switching || index == m_active) return;
        RixDispatchScope scope;
        // Qt has moved the tab by now, so a refused change has to put it back on m_active.
        if (!SetActivePage(index) && m_tabs) {
            ++m_switching;
            m_tabs->setCurrentIndex(m_active);
            --m_switching;
        }
    });
    window->beginModal();
    // A start index past the end falls on the last page: 7 with three pages gives 2.
    int start = std::clamp(m_start, 0, GetPageCount() - 1);
    if (!showPage(start) && start != 0) showPage(0);
    updateApply();
    client->adjustSize();
    window->widget()->resize(client->sizeHint());
    if (ContinueModal()) CModalDriver::current().runPropertySheet(*this);
    if (ContinueModal()) {
        // A driver that returns without ending the sheet cancels it.
        cancel();
        EndModalLoop(IDCANCEL);
    }
    // The window is looked up again because it may be gone after the modal run; that counts as
    // Cancel.
    window = RixWindow::fromHandle(m_hWnd);
    int result = window ? window->modalResult() : IDCANCEL;
    // The page objects stay with the caller and can get new windows at the next DoModal.
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd) page->DestroyWindow();
    DestroyWindow();
    m_tabs = nullptr;
    m_active = -1;
    return result;
}

void CPropertySheet::EndDialog(int result) { EndModalLoop(result); }

bool CPropertySheet::apply() {
    if (CPropertyPage* current = GetPage(m_active))
        if (!current->OnKillActive()) return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<size_t>(i)];
        // The first page that fails is brought to the front and stops the run; pages before it
        // have already been applied.
        if (page->m_hWnd && !page->OnApply()) {
            SetActivePage(i);
            return false;
        }
    }
    return true;
}

void CPropertySheet::cancel() {
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd) page->OnReset();
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The message map goes first, so a derived class can handle these button ids itself.
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        if (apply()) EndDialog(IDOK);
        return TRUE;
    case IDCANCEL:
        cancel();
        EndDialog(IDCANCEL);
        return TRUE;
    case ID_APPLY_NOW:
        // The result is not needed: a page that failed keeps its modified flag, and updateApply
        // then leaves the button enabled.
        apply();
        updateApply();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::PressButton(int button) {
    UINT id = button == PSBTN_OK ? IDOK : button == PSBTN_CANCEL ? IDCANCEL : button == PSBTN_APPLYNOW ? ID_APPLY_NOW : 0;
    if (!id || !m_hWnd) return FALSE;
    CWnd* control = GetDlgItem(static_cast<int>(id));
    if (control && !control->IsWindowEnabled()) return FALSE;
    // Sends what a real click sends, id in the low word and code in the high word, so OnCommand
    // treats both alike.
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(control ? control->m_hWnd : nullptr));
    return TRUE;
}
