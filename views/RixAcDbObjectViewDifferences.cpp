/*
 * Shows the result of the last drawing compare in list boxes and leads a double click on a line
 * back to the object in its drawing. One result is kept for the whole module in s_kept:
 * setDifferences replaces it and refills the displays of the views in s_views, while updateView
 * fills only a list that is still empty. Row n of a list stands for entry n of the kept objects,
 * which is how notify turns a list index into a change. The two drawings are kept as plain
 * pointers, so they are checked against the open documents before use.
 */
#include "views/RixAcDbObjectViewDifferences.h"

#include <algorithm>
#include <vector>

#include "core/RixDwgProbix.h"
#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "host/aec/AecResourceOverride.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {
// LBS_SORT must stay out: a sorted box would break the match between row and entry that notify
// relies on.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT;

// The drawings are not owned and can be closed while the result is kept, so isOpen has to pass
// before either pointer is dereferenced.
struct Kept {
    RixDrawingDifferences differences;
    AcDbDatabase* current = nullptr;
    AcDbDatabase* other = nullptr;
};
std::unique_ptr<Kept> s_kept;
std::vector<RixAcDbObjectViewDifferences*> s_views;  // the registry's, and any other

// A drawing is looked in only while a document still holds it.
bool isOpen(AcDbDatabase* db) {
    // Only the address is compared and db is not dereferenced, so it may point to a drawing that
    // is already closed.
    if (!db || !acDocManagerPtr()) return false;
    std::unique_ptr<AcApDocumentIterator> it(acDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        if (it->document()->database() == db) return true;
    return false;
}

RixString::Id kindName(RixObjectChange::Kind kind) {
    switch (kind) {
        case RixObjectChange::kAdded: return RixString::kCompareAdded;
        case RixObjectChange::kRemoved: return RixString::kCompareRemoved;
        case RixObjectChange::kMoved: return RixString::kCompareMoved;
        // Leaves the switch so that the return below serves this kind and also any value outside
        // the enumeration.
        case RixObjectChange::kChanged: break;
    }
    return RixString::kCompareChanged;
}
}  // namespace

RixAcDbObjectViewDifferences::RixAcDbObjectViewDifferences() { s_views.push_back(this); }

RixAcDbObjectViewDifferences::~RixAcDbObjectViewDifferences() {
    // The constructor entered this view, so find has a hit; erase on end() would be undefined.
    s_views.erase(std::find(s_views.begin(), s_views.end(), this));
    if (s_views.empty()) s_kept.reset();
}

bool RixAcDbObjectViewDifferences::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kDifferencesView));
    return true;
}

RixFrameViewType RixAcDbObjectViewDifferences::getViewType() const { return kDifferencesView; }

CWnd* RixAcDbObjectViewDifferences::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

std::string RixAcDbObjectViewDifferences::line(const RixObjectChange& c) {
    const RixResourceLabels label;
    std::string text = std::string(label(kindName(c.kind))) + "\t" + RixDrawingCompare::handleText(c.handle) + "\t" +
                       c.className;
    // The owner part and the field part are independent: a moved object whose fields differ too
    // gets both, the owners first.
    if (c.kind == RixObjectChange::kMoved)
        text += "\t" + std::string(label(RixString::kCompareOwner)) + " " + RixDrawingCompare::handleText(c.ownerBefore) +
                " -> " + RixDrawingCompare::handleText(c.ownerAfter);
    if (!c.fields.empty()) {
        text += "\t";
        text += rixFormatResource(RixString::kCompareFields, {std::to_string(c.fields.size()).c_str()}).GetString();
        text += ":";
        // Fields at positions 3 and 7 add " #3 " with its label and then " #7 " with its label,
        // after the count and the colon.
        for (const RixFieldChange& f : c.fields) text += " #" + std::to_string(f.position) + " " + f.label;
    }
    return text;
}

void RixAcDbObjectViewDifferences::fill(CWnd* display) const {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list) return;
    list->ResetContent();
    if (!s_kept) {
        list->AddString(rixResourceString(RixString::kCompareNone));
        return;
    }
    // This message takes row 0 while the objects are empty, so the range test in notify turns a
    // double click on it away.
    if (s_kept->differences.objects.empty()) list->AddString(rixResourceString(RixString::kCompareNoDifferences));
    for (const RixObjectChange& c : s_kept->differences.objects) list->AddString(line(c).c_str());
}

bool RixAcDbObjectViewDifferences::updateView(const AcRxObject*, const char*, CWnd* display) const {
    AecResourceOverride scope(resourceModuleName());
    // The list stands for the last compare, whatever is selected; it is
    // filled again only when it is empty (a new display) so a selection made
    // from it stays in sight.
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    // fill adds at least one line in every case, so a count of 0 means that the list has not been
    // filled yet.
    if (list && list->GetCount() == 0) fill(display);
    return true;
}

bool RixAcDbObjectViewDifferences::notify(EventType type, const char*, CWnd* display, int) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list || type != kListDblClick || !s_kept) return true;
    const int index = list->GetCurSel();
    const auto& objects = s_kept->differences.objects;
    // GetCurSel gives -1 when no line is selected.
    if (index < 0 || index >= static_cast<int>(objects.size())) return true;
    const RixObjectChange& c = objects[static_cast<std::size_t>(index)];
    // Looked up again by handle: the drawing may have changed since.
    AcDbDatabase* db = c.kind == RixObjectChange::kAdded ? s_kept->other : s_kept->current;
    // An added object exists only in the second drawing, so db is null here if that one was read
    // just for the compare.
    if (!isOpen(db)) return true;
    AcDbObjectId id;
    // The false asks for no new id to be made when the drawing does not know the handle.
    if (db->getAcDbObjectId(id, false, AcDbHandle(c.handle)) != Acad::eOk) return true;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, false) != Acad::eOk) return true;
    // The object stays open for reading during the call, and the close after it must be reached on
    // this path.
    RixDwgProbix::instance()->selectionChanged(object, nullptr);
    object->close();
    return true;
}

void RixAcDbObjectViewDifferences::setDifferences(RixDrawingDifferences differences, AcDbDatabase* current,
                                                  AcDbDatabase* other) {
    s_kept = std::make_unique<Kept>();
    s_kept->differences = std::move(differences);
    s_kept->current = current;
    s_kept->other = other;
    // fill loads its texts from the resources, so the override has to be in place first, as in
    // updateView.
    AecResourceOverride scope(resourceModuleName());
    for (const RixAcDbObjectViewDifferences* view : s_views)
        for (int i = 0; i < view->wndDisplayCount(); ++i) view->fill(view->wndDisplay(i));
}
