/*
 * Edits a reactor filter through two columns of check boxes and a property sheet for its lists.
 * Bits travel from the record to m_checks and by UpdateData to the boxes; a click sends them back
 * the same way. Enabling reads m_checks and the summary reads the record, so each is refreshed
 * after its source has changed.
 */
#include "ui/RixUiDlgDatabaseReactorFilter.h"

#include "host/aec/AecUiResourceHandle.h"
#include "host/mfc/core/CDataExchange.h"
#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "ui/RixUiPpDocumentFilter.h"
#include "ui/RixUiPpObjectFilter.h"
#include "ui/RixUiPsDatabaseReactorFilter.h"
#include "views/RixDatabaseReactorFilter.h"

IMPLEMENT_DYNAMIC(RixUiDlgDatabaseReactorFilter, AecUiDlgBase)

namespace {
// Both tables, both halves of m_checks and the bits of both words share this index; a new event
// needs an entry at the same place in each table.
constexpr int kEvents = RixUiDlgDatabaseReactorFilter::kEvents;
// Bit i of the log word is bound to kLogBoxes[i], of the message word to kMessageBoxes[i].
constexpr UINT kLogBoxes[kEvents] = {
    RixDialog::kLogAppended,        RixDialog::kLogUnAppended,     RixDialog::kLogReAppended,
    RixDialog::kLogOpenedForModify, RixDialog::kLogModified,       RixDialog::kLogErased,
    RixDialog::kLogSysVarWillChange, RixDialog::kLogSysVarChanged, RixDialog::kLogProxyResurrection,
    RixDialog::kLogGoodbye,
};
constexpr UINT kMessageBoxes[kEvents] = {
    RixDialog::kMessageAppended,        RixDialog::kMessageUnAppended,     RixDialog::kMessageReAppended,
    RixDialog::kMessageOpenedForModify, RixDialog::kMessageModified,       RixDialog::kMessageErased,
    RixDialog::kMessageSysVarWillChange, RixDialog::kMessageSysVarChanged, RixDialog::kMessageProxyResurrection,
    RixDialog::kMessageGoodbye,
};

// Writes the ten checks into bits 0 to 9 and leaves the higher bits alone: with only checks[1]
// set, 0x401 becomes 0x402.
void setBits(std::uint32_t& word, const int* checks) {
    for (int i = 0; i < kEvents; ++i) {
        if (checks[i])
            word |= 1u << i;
        else
            word &= ~(1u << i);
    }
}
}  // namespace

RixUiDlgDatabaseReactorFilter::RixUiDlgDatabaseReactorFilter(RixDatabaseReactorFilter* filter)
    : AecUiDlgBase(RixDialog::kDatabaseReactorFilter, nullptr, aecResourceHandle(resourceModuleName())),
      m_filter(filter) {}

// The result tells only how the dialog ended. Clicks are written to `filter` at once and stay
// there after a Cancel, so a caller that wants to drop them passes a copy.
bool RixUiDlgDatabaseReactorFilter::edit(RixDatabaseReactorFilter& filter) {
    RixUiDlgDatabaseReactorFilter dialog(&filter);
    return dialog.DoModal() == IDOK;
}

// A bit outside 0 to 9 gives 0 instead of reading past the table.
UINT RixUiDlgDatabaseReactorFilter::logBoxOf(int bit) { return bit >= 0 && bit < kEvents ? kLogBoxes[bit] : 0; }
UINT RixUiDlgDatabaseReactorFilter::messageBoxOf(int bit) {
    return bit >= 0 && bit < kEvents ? kMessageBoxes[bit] : 0;
}

void RixUiDlgDatabaseReactorFilter::DoDataExchange(CDataExchange* dx) {
    AecUiDlgBase::DoDataExchange(dx);
    for (int i = 0; i < kEvents; ++i) {
        // Event 3, for instance, uses m_checks[3] for its log box and m_checks[13] for its message
        // box.
        DDX_Check(dx, static_cast<int>(kLogBoxes[i]), m_checks[i]);
        DDX_Check(dx, static_cast<int>(kMessageBoxes[i]), m_checks[kEvents + i]);
    }
}

BOOL RixUiDlgDatabaseReactorFilter::OnInitDialog() {
    AecUiDlgBase::OnInitDialog();
    // The order matters: the checks are loaded from the record, then shown, and only then does the
    // enabling read them.
    loadChecks();
    UpdateData(FALSE);
    updateSummary();
    updateEnabling();
    return TRUE;
}

BOOL RixUiDlgDatabaseReactorFilter::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        const UINT id = LOWORD(wParam);
        if (id == RixDialog::kListFilters) {
            // Brings m_checks up to date with the boxes, since the enabling is worked out from it
            // again after the sheet closes.
            UpdateData(TRUE);
            editListFilters();
            return TRUE;
        }
        for (int i = 0; i < kEvents; ++i)
            if (id == kLogBoxes[i] || id == kMessageBoxes[i]) {
                // One click transfers all the boxes, so the record is rewritten from the whole set
                // and not from the clicked box alone.
                UpdateData(TRUE);
                storeChecks();
                updateEnabling();
                return TRUE;
            }
    }
    return AecUiDlgBase::OnCommand(wParam, lParam);
}

void RixUiDlgDatabaseReactorFilter::loadChecks() {
    const std::uint32_t flags = m_filter ? m_filter->flags() : 0;
    const std::uint32_t messages = m_filter ? m_filter->messageFlags() : 0;
    for (int i = 0; i < kEvents; ++i) {
        // Flags of 0x5 set the checks of events 0 and 2. Without a record both words are 0 and
        // every box starts clear.
        m_checks[i] = (flags >> i) & 1u;
        m_checks[kEvents + i] = (messages >> i) & 1u;
    }
}

void RixUiDlgDatabaseReactorFilter::storeChecks() {
    if (!m_filter) return;
    // Starting from the present words, not from 0, keeps the bits that have no check box.
    std::uint32_t flags = m_filter->flags();
    std::uint32_t messages = m_filter->messageFlags();
    setBits(flags, m_checks);
    setBits(messages, m_checks + kEvents);
    m_filter->setFlags(flags);
    m_filter->setMessageFlags(messages);
}

void RixUiDlgDatabaseReactorFilter::updateEnabling() {
    // A message can only be asked for an event that is listed; its check
    // stays as it is.
    for (int i = 0; i < kEvents; ++i)
        if (CWnd* box = GetDlgItem(kMessageBoxes[i])) box->EnableWindow(m_checks[i] ? TRUE : FALSE);
}

// Builds up to two lines, one for each active list filter with its count. The fallback text
// appears when neither is active or there is no record.
void RixUiDlgDatabaseReactorFilter::updateSummary() {
    AecRmCString text;
    if (m_filter && m_filter->documentFilter().isActive()) {
        AecRmCString count;
        count.Format("%d", m_filter->documentFilter().count());
        text = rixFormatResource(RixString::kDocumentFilterSummary, {count.GetString()});
    }
    if (m_filter && m_filter->objectFilter().isActive()) {
        AecRmCString count;
        count.Format("%d", m_filter->objectFilter().count());
        // The line break goes in only when the document line is there, so an object line alone
        // starts at the top.
        if (!text.IsEmpty()) text += "\r\n";
        text += rixFormatResource(RixString::kObjectFilterSummary, {count.GetString()});
    }
    if (text.IsEmpty()) text = rixResourceString(RixString::kNoListFilter);
    SetDlgItemText(RixDialog::kListFilterSummary, text);
}

// The sheet's pages are filled from the record before it runs, and the record is written only
// after OK.
void RixUiDlgDatabaseReactorFilter::editListFilters() {
    if (m_filter) {
        RixUiPsDatabaseReactorFilter sheet(this);
        sheet.documentPage().setFilter(m_filter->documentFilter());
        sheet.objectPage().setFilter(m_filter->objectFilter());
        if (sheet.DoModal() == IDOK) {
            m_filter->setDocumentFilter(sheet.documentPage().filter());
            m_filter->setObjectFilter(sheet.objectPage().filter());
        }
    }
    // Runs after a Cancel too; the record is then unchanged and the same summary is written again.
    updateSummary();
    updateEnabling();
}
