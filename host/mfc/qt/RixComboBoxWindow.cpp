/*
 * Answers CB_ messages by working directly on a QComboBox, which holds the items, their data and
 * the selection. Messages from the application go through insert(), find() and setCurSel(), which
 * report failure as CB_ERR and send no notifications. Choices by the user arrive through Qt
 * signals, or through userInput() and userSelect(), and do notify the parent. Changes made by code
 * run under a RixProgrammaticChange on m_programmatic, which the activated handler tests.
 */
#include "host/mfc/qt/RixComboBoxWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <cstring>

#include "host/mfc/qt/RixProgrammaticChange.h"
#include "host/win32/ControlMessages.h"
#include "host/win32/WindowStyles.h"

RixComboBoxWindow::RixComboBoxWindow() : RixWindow("COMBOBOX") {}

QWidget* RixComboBoxWindow::createWidget(QWidget* parent, const CREATESTRUCT& cs) {
    m_combo = new QComboBox(parent);
    // The low two bits hold the CBS_ type. Simple and drop-down combos get an edit field; the
    // drop-down list does not.
    DWORD type = static_cast<DWORD>(cs.style) & 0x3;
    m_combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    // Without this, Return in the edit field would add the typed text to the list.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(m_combo, &QComboBox::activated, this, [this](int) {
        if (m_programmatic) return;
        RixDispatchScope scope;
        // The parent's CBN_SELCHANGE handler may destroy this window. The QPointer is null then,
        // and it is tested before widget(), so no member is called on a dead object.
        QPointer<RixComboBoxWindow> self(this);
        notifyCommand(CBN_SELCHANGE);
        if (self && widget()) notifyCommand(CBN_SELENDOK);
    });
    if (m_combo->lineEdit())
        QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            RixDispatchScope scope;
            notifyCommand(CBN_EDITCHANGE);
        });
    return m_combo;
}

QSize RixComboBoxWindow::fitSize(const QSize& requested) const {
    // The template height includes the dropped list; the window is the field.
    return QSize(requested.width(), m_combo->sizeHint().height());
}

int RixComboBoxWindow::count() const { return m_combo->count(); }

std::string RixComboBoxWindow::itemText(int index) const { return rixString(m_combo->itemText(index)); }

int RixComboBoxWindow::insert(int index, const char* text) {
    QString t = QString::fromUtf8(text ? text : "");
    int n = count();
    if (index > n) return CB_ERR;
    if (index < 0) {
        index = n;
        // Only a negative index sorts. The new text goes after equal entries: adding "pear" to
        // "Apple", "Pear", "Plum" gives index 2.
        if (style() & CBS_SORT) {
            index = 0;
            while (index < n && QString::compare(m_combo->itemText(index), t, Qt::CaseInsensitive) <= 0) ++index;
        }
    }
    {
        const RixProgrammaticChange change(m_programmatic);
        m_combo->insertItem(index, t, QVariant::fromValue<qulonglong>(0));
        // Inserting into an empty list must not select the new entry.
        if (n == 0) m_combo->setCurrentIndex(-1);
    }
    return index;
}

int RixComboBoxWindow::find(int start, const char* text, bool exact) const {
    int n = count();
    if (n == 0 || !text) return CB_ERR;
    QString t = QString::fromUtf8(text);
    // The search begins after the start index and wraps, testing that entry last: with 3 items and
    // start 1 the order is 2, 0, 1. A start of -1 begins at entry 0.
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        QString item = m_combo->itemText(i);
        if (exact ? QString::compare(item, t, Qt::CaseInsensitive) == 0 : item.startsWith(t, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

int RixComboBoxWindow::setCurSel(int index) {
    bool valid = index >= 0 && index < count();
    {
        const RixProgrammaticChange change(m_programmatic);
        m_combo->setCurrentIndex(valid ? index : -1);
        // When no entry was selected before, setCurrentIndex(-1) changes nothing and typed text
        // would stay, so the edit field is cleared here.
        if (!valid && m_combo->lineEdit()) m_combo->lineEdit()->clear();
    }
    return valid ? index : CB_ERR;
}

std::string RixComboBoxWindow::text() const {
    if (!widget()) return std::string();
    if (m_combo->isEditable()) return rixString(m_combo->currentText());
    return m_combo->currentIndex() >= 0 ? itemText(m_combo->currentIndex()) : std::string();
}

void RixComboBoxWindow::setText(const std::string& text) {
    m_text = text;
    if (!m_combo) return;
    if (m_combo->isEditable()) {
        m_combo->setEditText(rixQString(text));
    } else {
        // A drop-down list can show only its own entries, so text that matches none leaves the
        // selection as it was.
        int i = find(-1, text.c_str(), true);
        if (i >= 0) setCurSel(i);
    }
}

LRESULT RixComboBoxWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!widget()) return RixWindow::classProc(message, wParam, lParam);
    const int n = count();
    // The signed cast turns a WPARAM of -1 back into -1, which setCurSel() takes as no selection
    // and find() as a search from the start.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
    case CB_ADDSTRING:
        return insert(-1, reinterpret_cast<const char*>(lParam));
    case CB_INSERTSTRING:
        // A negative index becomes n here, so CB_INSERTSTRING appends even with CBS_SORT; passed
        // on as it is, it would be sorted in.
        return insert(index < 0 ? n : index, reinterpret_cast<const char*>(lParam));
    case CB_DELETESTRING:
        if (!valid(index)) return CB_ERR;
        {
            const RixProgrammaticChange change(m_programmatic);
            m_combo->removeItem(index);
        }
        // n was read before the removal, so the count is taken again.
        return count();
    case CB_RESETCONTENT:
        {
            const RixProgrammaticChange change(m_programmatic);
            m_combo->clear();
        }
        return CB_OKAY;
    case CB_GETCOUNT:
        return n;
    case CB_GETCURSEL:
        return m_combo->currentIndex() >= 0 ? m_combo->currentIndex() : CB_ERR;
    case CB_SETCURSEL:
        return setCurSel(index);
    case CB_GETLBTEXT: {
        if (!valid(index) || !lParam) return CB_ERR;
        std::string t = itemText(index);
        // The caller's buffer must hold the length from CB_GETLBTEXTLEN plus one byte for the
        // terminating null.
        std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case CB_GETLBTEXTLEN:
        return valid(index) ? static_cast<LRESULT>(itemText(index).size()) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid(index)) return CB_ERR;
        m_combo->setItemData(index, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)));
        return CB_OKAY;
    case CB_GETITEMDATA:
        return valid(index) ? static_cast<LRESULT>(m_combo->itemData(index).toULongLong()) : CB_ERR;
    case CB_FINDSTRING:
        return find(index, reinterpret_cast<const char*>(lParam), false);
    case CB_FINDSTRINGEXACT:
        return find(index, reinterpret_cast<const char*>(lParam), true);
    case CB_SELECTSTRING: {
        int found = find(index, reinterpret_cast<const char*>(lParam), false);
        return found == CB_ERR ? CB_ERR : setCurSel(found);
    }
    case CB_SHOWDROPDOWN:
        if (wParam)
            m_combo->showPopup();
        else
            m_combo->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_combo->view() && m_combo->view()->isVisible() ? TRUE : FALSE;
    default:
        return RixWindow::classProc(message, wParam, lParam);
    }
}

void RixComboBoxWindow::userSelect(int index) {
    QPointer<RixComboBoxWindow> self(this);
    // setCurrentIndex() does not emit activated, so the notifications of a user's choice are sent
    // here, even when the entry was already selected.
    setCurSel(index);
    notifyCommand(CBN_SELCHANGE);
    if (self && widget()) notifyCommand(CBN_SELENDOK);
}

std::string RixComboBoxWindow::describe() const {
    std::string s = std::string(m_combo->isEditable() ? "combo box" : "drop-down list") + " \"" + text() + "\"";
    for (int i = 0; i < count(); ++i)
        s += std::string("\n    ") + (i == m_combo->currentIndex() ? "* #" : "  #") + std::to_string(i) + " " +
             itemText(i);
    return s;
}

bool RixComboBoxWindow::userInput(const std::string& answer) {
    int index = CB_ERR;
    if (!answer.empty() && answer[0] == '#') {
        char* end = nullptr;
        long v = std::strtol(answer.c_str() + 1, &end, 10);
        // "#2" selects the third entry. A bare "#", or one followed by anything but a number,
        // keeps CB_ERR and is refused, even by an editable combo.
        if (end && *end == '\0' && end != answer.c_str() + 1) index = static_cast<int>(v);
    } else {
        index = find(-1, answer.c_str(), true);
    }
    if (index >= 0 && index < count()) {
        userSelect(index);
        return true;
    }
    if (m_combo->isEditable() && (answer.empty() || answer[0] != '#')) {
        // setEditText() does not emit textEdited, so CBN_EDITCHANGE is sent by hand.
        m_combo->setEditText(rixQString(answer));
        notifyCommand(CBN_EDITCHANGE);
        return true;
    }
    return false;
}
