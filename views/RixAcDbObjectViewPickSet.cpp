/*
 * Lists the current document's pick-first selection and lets the user choose from it. updateView()
 * refills the list from the set, and notify() opens the object behind the chosen line and reports
 * it to the registry. The two share no stored ids: both read the set anew and rely on line i
 * standing for id i.
 */
#include "views/RixAcDbObjectViewPickSet.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/core/AcDbObject.h"
#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecUiDocRecord.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {
// LBS_SORT is left out on purpose of the index: sorted lines would break the match between a
// line's number and its place in the set.
constexpr DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

const AcDbObjectIdArray* currentPickfirst() {
    AecUiDocRecord* record = AecUiDocRecord::current();
    return record ? record->pickfirstSet() : nullptr;
}
}  // namespace

bool RixAcDbObjectViewPickSet::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kPickSetView));
    return true;
}

RixFrameViewType RixAcDbObjectViewPickSet::getViewType() const { return kPickSetView; }

CWnd* RixAcDbObjectViewPickSet::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

bool RixAcDbObjectViewPickSet::updateView(const AcRxObject* object, const char*, CWnd* display) const {
    AecResourceOverride scope(resourceModuleName());
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list) return true;
    AcDbObjectId marked;
    if (const AcDbObject* dbObject = AcDbObject::cast(object)) marked = dbObject->objectId();
    list->ResetContent();
    const AcDbObjectIdArray* ids = currentPickfirst();
    if (!ids) return true;
    // SetCurSel(-1) clears the selection, so -1 serves when no id matches. With ids A, B, C and B
    // selected, mark ends as 1.
    int mark = -1;
    AecRmCString text;
    for (int i = 0; i < ids->length(); ++i) {
        // One line per id, also for one that does not open (an empty line).
        list->AddString(RixDatabaseTools::formatObjectIdRef((*ids)[i], text));
        if ((*ids)[i] == marked) mark = i;
    }
    if (mark < list->GetCount()) list->SetCurSel(mark);
    return true;
}

void RixAcDbObjectViewPickSet::pickfirstModified(const char* viewName, CWnd* display) {
    AecResourceOverride scope(resourceModuleName());
    updateView(nullptr, viewName, display);
}

bool RixAcDbObjectViewPickSet::notify(EventType type, const char*, CWnd* display, int) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list || type != kListSelChange) return true;
    const int index = list->GetCurSel();
    const AcDbObjectIdArray* ids = currentPickfirst();
    // The set may have changed since the list was filled, so the index is checked against its
    // present length. GetCurSel() gives LB_ERR, which is -1, when no line is chosen.
    if (!ids || index < 0 || index >= ids->length()) return true;
    AcDbObject* object = nullptr;
    // The false refuses erased objects; an id that does not open leaves the registry without a
    // call.
    if (acdbOpenAcDbObject(object, (*ids)[index], AcDb::kForRead, false) != Acad::eOk) return true;
    const AcDbObjectCloser closer(object);
    RixDwgProbix::instance()->selectionChanged(object, nullptr);
    return true;
}
