/*
 * Gives the editor event log its list boxes and one filter per box, kept in m_filters under the
 * box's window pointer. Creating a display points the shared editor and document reactors at this
 * view, and closing the last display points them at nothing. An edited filter applies to its own
 * display at once and is saved as well, so that displays created later start from it.
 */
#include "views/RixAcDbObjectViewEditorReactor.h"

#include "views/RixAcEditorReactor.h"
#include "views/RixDocumentReactor.h"
#include "views/RixEventLogDisplay.h"
#include "views/RixFilterDialogs.h"
#include "views/RixReactors.h"
#include "core/RixResourceString.h"
#include "resources/RixMenu.h"

namespace {
const char kFilterSection[] = "EditorReactorFilter";
}  // namespace

RixAcDbObjectViewEditorReactor::RixAcDbObjectViewEditorReactor() { m_filters.InitHashTable(17); }

// Each reactor is released only if it still points at this view, so one that has since been
// pointed at another view is left alone.
RixAcDbObjectViewEditorReactor::~RixAcDbObjectViewEditorReactor() {
    // The reactors must not deliver into a view that is gone.
    if (RixReactors::editor && RixReactors::editor->view() == this) RixReactors::editor->setView(nullptr);
    if (RixReactors::document && RixReactors::document->view() == this) RixReactors::document->setView(nullptr);
    // The map holds bare pointers, so the filters of displays that never reported closing are
    // deleted here before the entries go.
    for (POSITION pos = m_filters.GetStartPosition(); pos;) {
        CWnd* display = nullptr;
        RixEditorReactorFilter* filter = nullptr;
        m_filters.GetNextAssoc(pos, display, filter);
        delete filter;
    }
    m_filters.RemoveAll();
}

bool RixAcDbObjectViewEditorReactor::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kEditorActivityView));
    return true;
}

RixFrameViewType RixAcDbObjectViewEditorReactor::getViewType() const { return kEditorActivityView; }

CWnd* RixAcDbObjectViewEditorReactor::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    CWnd* list = RixEventLogDisplay::create(parent, id);
    // SetAt on a window that already has an entry would replace the pointer and leak the old
    // filter.
    if (!filterOf(list)) {
        auto* filter = new RixEditorReactorFilter;
        filter->flags = savedFlags();
        m_filters.SetAt(list, filter);
    }
    setReactorView(this);
    return list;
}

// The lines come from the reactors, so a new selection leaves the log as it is.
bool RixAcDbObjectViewEditorReactor::updateView(const AcRxObject*, const char*, CWnd*) const { return true; }

bool RixAcDbObjectViewEditorReactor::notify(EventType type, const char*, CWnd* display, int value) {
    switch (type) {
    // With two displays open the count is 2 at the first closing and the reactors stay; at the
    // second it is 1 and they are released.
    case kDisplayClosing: {
        RixEditorReactorFilter* filter = nullptr;
        if (m_filters.Lookup(display, filter)) {
            m_filters.RemoveKey(display);
            delete filter;
        }
        // The closing display is still counted.
        if (wndDisplayCount() < 2) setReactorView(nullptr);
        return true;
    }
    case kMenuCommand:
        if (RixEventLogDisplay::runCommand(display, value, kClearLog, kEditFilter)) editFilter(display);
        return true;
    default:
        return true;
    }
}

void RixAcDbObjectViewEditorReactor::editFilter(CWnd* display) {
    RixEditorReactorFilter* filter = filterOf(display);
    // The dialog is reached through a pointer that may be null; the command then does nothing.
    if (!filter || !RixFilterDialogs::editEditorFilter) return;
    RixEditorReactorFilter edited(*filter);
    if (!RixFilterDialogs::editEditorFilter(edited)) return;
    // The flags are written into the existing filter, so the pointer stored in the map stays
    // valid.
    filter->flags = edited.flags;
    RixEventLogDisplay::saveFlags(kFilterSection, edited.flags);
}

CMenu* RixAcDbObjectViewEditorReactor::getContextMenu(const char*, int& subMenuIndex) {
    return RixEventLogDisplay::contextMenu(RixMenu::kEditorActivityPopup, subMenuIndex);
}

RixEditorReactorFilter* RixAcDbObjectViewEditorReactor::filterOf(CWnd* display) const {
    RixEditorReactorFilter* filter = nullptr;
    return display && m_filters.Lookup(display, filter) ? filter : nullptr;
}

std::uint32_t RixAcDbObjectViewEditorReactor::savedFlags() {
    return RixEventLogDisplay::savedFlags(kFilterSection, RixEditorReactorFilter::kAll);
}

void RixAcDbObjectViewEditorReactor::setReactorView(RixAcDbObjectViewEditorReactor* view) const {
    // Either reactor may be absent, and the other is still set.
    if (RixReactors::editor) RixReactors::editor->setView(view);
    if (RixReactors::document) RixReactors::document->setView(view);
}
