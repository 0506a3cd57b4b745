/*
 * Answers the LB_ messages of a list box with a Qt list view and a model that holds the lines.
 * Messages arrive in classProc, which checks the index and passes the work to helpers shared with
 * scripted input. Appended lines may be in the model before the view knows them, so code that
 * needs a model index or takes user events announces them first, and a top line set meanwhile
 * waits in m_pendingTop. Changes made by messages run under m_programmatic, which keeps the
 * selection handler from notifying the parent as if the user had acted.
 */
#include "host/mfc/qt/RixListBoxWindow.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <vector>

#include "host/mfc/qt/RixListBoxModel.h"
#include "host/mfc/qt/RixProgrammaticChange.h"
#include "host/mfc/qt/RixUniformListView.h"
#include "host/win32/ControlMessages.h"
#include "host/win32/WindowStyles.h"

namespace {

// The length is passed on because a string_view need not end in a null character.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Negative, zero or positive as `a` sorts before, with or after `b`; sorting and exact search both
// rest on it.
int compareNoCase(std::string_view a, const char* b) {
    return QString::compare(qText(a), QString::fromUtf8(b), Qt::CaseInsensitive);
}

bool startsWithNoCase(std::string_view text, const char* prefix) {
    return qText(text).startsWith(QString::fromUtf8(prefix), Qt::CaseInsensitive);
}

}  // namespace

RixListBoxWindow::RixListBoxWindow() : RixWindow("LISTBOX") {}

RixListBoxWindow::~RixListBoxWindow() = default;

QWidget* RixListBoxWindow::createWidget(QWidget* parent, const CREATESTRUCT&) {
    m_view = new RixUniformListView(parent);
    m_view->afterRowsChanged = [this] {
        // A top line set while rows were unannounced is in range now.
        if (m_pendingTop >= 0 && !m_model->hasUnannounced()) {
            int top = m_pendingTop;
            // Cleared before the view scrolls, so topIndex goes back to asking the view.
            m_pendingTop = -1;
            m_view->setTopRow(top);
        }
    };
    m_model = new RixListBoxModel;
    // A Qt view does not own the model set on it; as its child, the model is deleted with the
    // view.
    m_model->setParent(m_view);
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Connected after setModel, because setting a model gives the view a new selection model and a
    // connection to the earlier one would miss its signals.
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Selection changes caused by messages stay silent; only those of the user, or of scripted
        // input, reach the parent.
        if (m_programmatic) return;
        RixDispatchScope scope;
        if (style() & LBS_NOTIFY) notifyCommand(LBN_SELCHANGE);
    });
    QObject::connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        RixDispatchScope scope;
        if (style() & LBS_NOTIFY) notifyCommand(LBN_DBLCLK);
    });
    return m_view;
}

// Item rows are drawn and clicked in the viewport, not in the outer scroll area; null until
// createWidget has run.
QWidget* RixListBoxWindow::clientWidget() const { return m_view ? m_view->viewport() : nullptr; }

// Carries the window styles over to the view. Where several selection styles are set, LBS_NOSEL
// wins over LBS_EXTENDEDSEL, and that over LBS_MULTIPLESEL.
void RixListBoxWindow::applyStyle() {
    RixWindow::applyStyle();
    DWORD s = style();
    if (s & LBS_NOSEL)
        m_view->setSelectionMode(QAbstractItemView::NoSelection);
    else if (s & LBS_EXTENDEDSEL)
        m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (s & LBS_MULTIPLESEL)
        m_view->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setFrameShape((s & WS_BORDER) || (exStyle() & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
    // LBS_DISABLENOSCROLL counts only together with WS_VSCROLL; it keeps the bar shown even when
    // all lines fit.
    m_view->setVerticalScrollBarPolicy((s & WS_VSCROLL) ? ((s & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                                      : Qt::ScrollBarAsNeeded)
                                                        : Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy((s & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a height from LB_SETITEMHEIGHT the rows follow the font: a font 14 pixels high gives
    // rows of 16.
    if (!m_itemHeightSet) m_itemHeight = QFontMetrics(m_view->font()).height() + 2;
    m_view->setItemHeight(m_itemHeight);
}

void RixListBoxWindow::setFont(HFONT font, bool redraw) {
    RixWindow::setFont(font, redraw);
    // Measured after the base class has handled the font, and skipped once a program has fixed the
    // height.
    if (!m_itemHeightSet) m_itemHeight = QFontMetrics(m_view->font()).height() + 2;
    relayout();
}

void RixListBoxWindow::relayout() {
    m_view->setItemHeight(m_itemHeight);
    m_view->setRowWidth(m_extent);
}

int RixListBoxWindow::visibleRows() const {
    return m_view->visibleRows();
}

void RixListBoxWindow::scrollIntoView(int index) {
    int top = topIndex();
    if (index < top)
        setTopIndex(index);
    else if (index >= top + visibleRows())
        setTopIndex(index - visibleRows() + 1);
}

// Makes a line current, and selects it or not as `flags` say. The announcement must come first,
// since the model gives an invalid index for a row the view has not been told of. Whether the
// parent hears of it is up to the caller: setCurSel runs this under m_programmatic, userSelect
// does not.
void RixListBoxWindow::setCurrent(int index, QItemSelectionModel::SelectionFlags flags) {
    // The list scrolls itself, as far as the last page allows.
    m_model->announce();
    bool autoScroll = m_view->hasAutoScroll();
    m_view->setAutoScroll(false);
    m_view->selectionModel()->setCurrentIndex(m_model->index(index), flags);
    m_view->setAutoScroll(autoScroll);
    scrollIntoView(index);
}

bool RixListBoxWindow::translateEvent(QWidget* target, QEvent* event) {
    // What the user points at or moves to is a line the view must have.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
        m_model->announce();
        break;
    default:
        break;
    }
    // A right click does not select in a list box; it only asks for a menu.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && target == clientWidget()) {
        // The base class still sees the click, but its answer is dropped: returning true keeps the
        // event from the view, which would select the line.
        RixWindow::translateEvent(target, event);
        return true;
    }
    return RixWindow::translateEvent(target, event);
}

int RixListBoxWindow::count() const { return m_model->count(); }

bool RixListBoxWindow::multiple() const { return (style() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0; }

// Adds a line and returns its place. Index -1 means the sorted place with LBS_SORT and the end
// without it; an index past the end is refused, and null text becomes an empty line.
int RixListBoxWindow::insert(int index, const char* text) {
    const char* t = text ? text : "";
    int n = count();
    if (index < 0 || index > n) {
        if (index != -1 && index > n) return LB_ERR;
        index = n;
        if (style() & LBS_SORT) {
            // The first line that sorts after the new one.
            int low = 0, high = n;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (compareNoCase(m_model->text(middle), t) > 0)
                    high = middle;
                else
                    low = middle + 1;
            }
            index = low;
        }
    }
    {
        const RixProgrammaticChange change(m_programmatic);
        // Only an addition at the end can wait for the batched announcement; an insertion
        // elsewhere first makes the model announce what is waiting.
        if (index == n)
            m_model->append(t);
        else
            m_model->insert(index, t);
    }
    return index;
}

// With multiple selection this is the current line, selected or not, or 0 when a filled list has
// none. With single selection it is the selected line, or LB_ERR.
int RixListBoxWindow::curSel() const {
    if (multiple()) {
        QModelIndex current = m_view->currentIndex();
        return current.isValid() ? current.row() : (count() ? 0 : LB_ERR);
    }
    QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? LB_ERR : selected.first().row();
}

int RixListBoxWindow::setCurSel(int index) {
    if (multiple()) return LB_ERR;
    int result = LB_ERR;
    {
        const RixProgrammaticChange change(m_programmatic);
        if (index >= 0 && index < count()) {
            setCurrent(index, QItemSelectionModel::ClearAndSelect);
            result = index;
        } else {
            // An index out of range, such as -1, clears the selection and still returns LB_ERR.
            m_view->selectionModel()->clearSelection();
        }
    }
    return result;
}

int RixListBoxWindow::find(int start, const char* text, bool exact) const {
    int n = count();
    if (n == 0 || !text) return LB_ERR;
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        const std::string_view t = m_model->text(i);
        if (exact ? compareNoCase(t, text) == 0 : startsWithNoCase(t, text)) return i;
    }
    return LB_ERR;
}

int RixListBoxWindow::topIndex() const {
    // A top line still waiting for the view counts as set, so callers read back what they asked
    // for and item places agree with it.
    if (m_pendingTop >= 0) return m_pendingTop;
    return count() ? std::clamp(m_view->topRow(), 0, count() - 1) : 0;
}

// With 100 lines and 10 visible rows the top stops at 90, so asking for 95 gives 90. With fewer
// lines than rows it is 0.
void RixListBoxWindow::setTopIndex(int index) {
    // As far as the last page allows, as Windows scrolls.
    int top = std::clamp(index, 0, std::max(0, count() - visibleRows()));
    // Rows the view has not been told of yet are not in its scroll range.
    if (m_model->hasUnannounced()) {
        // Kept until the afterRowsChanged callback finds every row announced. A later call
        // replaces it, or drops it when nothing is waiting.
        m_pendingTop = top;
    } else {
        m_pendingTop = -1;
        m_view->setTopRow(top);
    }
}

LRESULT RixListBoxWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Until the widget exists there is no view or model for the cases below to use.
    if (!widget()) return RixWindow::classProc(message, wParam, lParam);
    const int n = count();
    // Converted through a signed type so that -1 in wParam stays -1.
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < n; };
    switch (message) {
    case LB_ADDSTRING:
        return insert(-1, reinterpret_cast<const char*>(lParam));
    case LB_INSERTSTRING:
        // A negative index is turned into the end here, because insert would take -1 as a request
        // for the sorted place.
        return insert(index < 0 ? n : index, reinterpret_cast<const char*>(lParam));
    case LB_DELETESTRING:
        if (!valid(index)) return LB_ERR;
        {
            // Removing a selected line changes the selection, which must not look like the user's
            // choice.
            const RixProgrammaticChange change(m_programmatic);
            m_model->remove(index);
        }
        return count();
    case LB_RESETCONTENT:
        {
            const RixProgrammaticChange change(m_programmatic);
            m_model->clear();
        }
        return 0;
    case LB_GETCOUNT:
        return n;
    case LB_GETTEXT: {
        // The caller's buffer must hold the text and its closing null, one byte more than
        // LB_GETTEXTLEN returns.
        if (!valid(index) || !lParam) return LB_ERR;
        const std::string_view t = m_model->text(index);
        auto* out = reinterpret_cast<char*>(lParam);
        std::memcpy(out, t.data(), t.size());
        out[t.size()] = '\0';
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN:
        return valid(index) ? static_cast<LRESULT>(m_model->text(index).size()) : LB_ERR;
    case LB_SETITEMDATA:
        if (!valid(index)) return LB_ERR;
        m_model->setItemData(index, static_cast<DWORD_PTR>(lParam));
        return 0;
    case LB_GETITEMDATA:
        return valid(index) ? static_cast<LRESULT>(m_model->itemData(index)) : LB_ERR;
    case LB_GETCURSEL:
        return curSel();
    case LB_SETCURSEL:
        return setCurSel(index);
    case LB_GETSEL:
        if (!valid(index)) return LB_ERR;
        // An unannounced row has no valid index and could not be asked about.
        m_model->announce();
        return m_view->selectionModel()->isSelected(m_model->index(index)) ? 1 : 0;
    case LB_SETSEL: {
        // lParam is the item, -1 for all of them.
        if (!multiple()) return LB_ERR;
        int item = static_cast<int>(lParam);
        if (item != -1 && !valid(item)) return LB_ERR;
        m_model->announce();
        {
            const RixProgrammaticChange change(m_programmatic);
            QItemSelectionModel::SelectionFlags flags = wParam ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
            if (item == -1) {
                // An empty list has no first and last index to form a range, so selecting all does
                // nothing and still succeeds.
                if (n) m_view->selectionModel()->select(QItemSelection(m_model->index(0), m_model->index(n - 1)), flags);
            } else {
                m_view->selectionModel()->select(m_model->index(item), flags);
            }
        }
        return 0;
    }
    case LB_GETSELCOUNT:
        if (!multiple()) return LB_ERR;
        return m_view->selectionModel()->selectedIndexes().size();
    case LB_GETSELITEMS: {
        if (!multiple() || !lParam) return LB_ERR;
        QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
        std::vector<int> rows;
        for (const QModelIndex& i : selected) rows.push_back(i.row());
        // Qt does not promise row order in the selection. wParam is the room in the caller's
        // array: with rows 7, 3, 5 selected and room for 2, it gets 3 and 5.
        std::sort(rows.begin(), rows.end());
        int max = std::min(index, static_cast<int>(rows.size()));
        std::copy(rows.begin(), rows.begin() + max, reinterpret_cast<int*>(lParam));
        return max;
    }
    case LB_GETCARETINDEX: {
        QModelIndex current = m_view->currentIndex();
        return current.isValid() ? current.row() : 0;
    }
    case LB_SETCARETINDEX:
        if (!valid(index)) return LB_ERR;
        {
            const RixProgrammaticChange change(m_programmatic);
            // NoUpdate moves the current line and scrolls to it, leaving the selection as it is.
            setCurrent(index, QItemSelectionModel::NoUpdate);
        }
        return 0;
    case LB_FINDSTRING:
        return find(index, reinterpret_cast<const char*>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return find(index, reinterpret_cast<const char*>(lParam), true);
    case LB_SELECTSTRING: {
        // Matches by the start of the text, beginning after line wParam. With multiple selection
        // setCurSel then refuses, so the result is LB_ERR even for a match.
        int found = find(index, reinterpret_cast<const char*>(lParam), false);
        if (found == LB_ERR) return LB_ERR;
        return setCurSel(found);
    }
    case LB_GETTOPINDEX:
        return topIndex();
    case LB_SETTOPINDEX:
        // An empty list accepts any index, which setTopIndex brings to 0.
        if (n && !valid(index)) return LB_ERR;
        setTopIndex(index);
        return 0;
    case LB_GETITEMHEIGHT:
        return m_itemHeight;
    case LB_SETITEMHEIGHT: {
        int height = static_cast<int>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        if (height <= 0 || height > 255) return LB_ERR;
        m_itemHeight = height;
        // From now on a change of font or style leaves the height alone.
        m_itemHeightSet = true;
        relayout();
        return 0;
    }
    case LB_GETHORIZONTALEXTENT:
        return m_extent;
    case LB_SETHORIZONTALEXTENT:
        m_extent = std::max(0, index);
        relayout();
        return 0;
    case LB_GETITEMRECT: {
        // Rows are uniform: the place follows from the top line and the height.
        if (!valid(index) || !lParam) return LB_ERR;
        int left = -m_view->horizontalScrollBar()->value();
        int top = (index - topIndex()) * m_itemHeight;
        int width = std::max(m_extent, m_view->viewport()->width());
        *reinterpret_cast<RECT*>(lParam) = RECT{left, top, left + width, top + m_itemHeight};
        return 0;
    }
    case LB_ITEMFROMPOINT: {
        int y = GET_Y_LPARAM(lParam);
        int row = topIndex() + (y >= 0 ? y / std::max(1, m_itemHeight) : -1);
        bool outside = row < 0 || row >= n || y >= m_view->viewport()->height();
        row = n ? std::clamp(row, 0, n - 1) : 0;
        // The low word is the nearest existing line, 0 for an empty list; the high word is 1 when
        // the point was found to be outside.
        return MAKELONG(static_cast<WORD>(row), outside ? 1 : 0);
    }
    default:
        return RixWindow::classProc(message, wParam, lParam);
    }
}

// Not marked as programmatic, so a changed selection sends LBN_SELCHANGE through the view's signal
// before LBN_DBLCLK follows.
void RixListBoxWindow::userSelect(int index, bool doubleClick) {
    setCurrent(index, QItemSelectionModel::ClearAndSelect);
    if (doubleClick && (style() & LBS_NOTIFY)) notifyCommand(LBN_DBLCLK);
}

std::string RixListBoxWindow::describe() const {
    std::string s = "list box, " + std::to_string(count()) + " lines";
    // With multiple selection no line is starred, as curSel would give only the current one.
    int selected = multiple() ? -1 : curSel();
    constexpr int kShown = 20;
    for (int i = 0; i < count() && i < kShown; ++i)
        s += std::string("\n    ") + (i == selected ? "* #" : "  #") + std::to_string(i) + " " +
             std::string(m_model->text(i));
    if (count() > kShown) s += "\n    ...";
    return s;
}

bool RixListBoxWindow::userInput(const std::string& answer) {
    bool doubleClick = !answer.empty() && answer[0] == '!';
    std::string rest = doubleClick ? answer.substr(1) : answer;
    int index = LB_ERR;
    if (!rest.empty() && rest[0] == '#') {
        char* end = nullptr;
        long v = std::strtol(rest.c_str() + 1, &end, 10);
        if (end && *end == '\0' && end != rest.c_str() + 1) index = static_cast<int>(v);
    } else {
        index = find(-1, rest.c_str(), true);
    }
    if (index < 0 || index >= count()) return false;
    userSelect(index, doubleClick);
    return true;
}
