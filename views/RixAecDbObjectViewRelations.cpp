/*
 * Lists in a list box the objects that a drawing's relation service ties to the selected object,
 * and lets a double click move the selection to one of them. The display name gives a bit mask
 * through queryMask, collectRelations fills two parallel arrays from that mask, and updateView
 * writes one line per pair. No id is kept with a line, so notify runs the same queries again and
 * uses the row number as index into the new result. Both paths must therefore collect in the same
 * order.
 */
#include "views/RixAecDbObjectViewRelations.h"

#include <algorithm>
#include <cstring>

#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbRelationService.h"
#include "host/aec/AecResourceOverride.h"
#include "host/db/core/AcDbObject.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixRelationText.h"

namespace {
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL;

struct NamedQuery {
    RixString::Id name;
    int mask;
};
// getViewNames hands out these names and queryMask matches against them, so a new query needs just
// a row here and a bit of its own. The last row's mask is the other three together: 1 + 2 + 4 = 7.
constexpr NamedQuery kQueries[] = {
    {RixString::kRelationsFirstView, RixAecDbObjectViewRelations::kReferences},
    {RixString::kRelationsSecondView, RixAecDbObjectViewRelations::kReferencedBy},
    {RixString::kRelationsThirdView, RixAecDbObjectViewRelations::kOwnership},
    {RixString::kRelationsAllView, RixAecDbObjectViewRelations::kAllQueries},
};
}  // namespace

bool RixAecDbObjectViewRelations::getViewNames(RixStringArray& names) const {
    for (const NamedQuery& query : kQueries) names.push_back(rixResourceString(query.name));
    return true;
}

RixFrameViewType RixAecDbObjectViewRelations::getViewType() const { return kRelationsView; }

CWnd* RixAecDbObjectViewRelations::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

int RixAecDbObjectViewRelations::queryMask(const char* viewName) {
    if (!viewName) return 0;
    for (const NamedQuery& query : kQueries) {
        if (std::strcmp(rixResourceString(query.name).GetString(), viewName) == 0) return query.mask;
    }
    return 0;
}

bool RixAecDbObjectViewRelations::collectRelations(int mask, const AcDbObject* object, AcDbObjectIdArray& ids,
                                                   AcArray<Adesk::Int32>& codes) {
    if (!object || !object->database()) return false;
    AecDbDwgData* data = AecDbDwgData::forDatabase(object->database());
    AecDbRelationService* service = data ? data->relationService() : nullptr;
    if (!service) return false;
    if (mask & kReferences) service->getReferences(object, ids, codes);
    if (mask & kReferencedBy) service->getReferencedBy(object, ids, codes);
    if (mask & kOwnership) service->getOwnership(object, ids, codes);
    return true;
}

bool RixAecDbObjectViewRelations::updateView(const AcRxObject* object, const char* viewName,
                                             CWnd* display) const {
    AecResourceOverride scope(resourceModuleName());
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list) return true;
    list->ResetContent();
    const AcDbObject* dbObject = AcDbObject::cast(object);
    // Null passes this test and ends as an empty list, because collectRelations appends nothing
    // for it. An object of a class outside AcDbObject stops here, with the list already cleared.
    if (object && !dbObject) return true;
    const int mask = queryMask(viewName);
    if (mask == 0) return false;
    AcDbObjectIdArray ids(0, 8);
    AcArray<Adesk::Int32> codes(0, 8);
    collectRelations(mask, dbObject, ids, codes);
    // An id and its code share an index, so the shorter array sets the limit: 5 ids and 4 codes
    // give 4 lines.
    const int count = std::min(ids.length(), codes.length());
    for (int i = 0; i < count; ++i) list->AddString(RixRelationText::line(ids[i], codes[i]));
    return true;
}

bool RixAecDbObjectViewRelations::notify(EventType type, const char* viewName, CWnd* display, int) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list || type != kListDblClick) return true;
    AecResourceOverride scope(resourceModuleName());
    const int index = list->GetCurSel();
    const int mask = queryMask(viewName);
    if (mask == 0) return false;
    AcDbObject* current = nullptr;
    if (acdbOpenAcDbObject(current, RixDwgProbix::instance()->curSelection(), AcDb::kForRead, false) != Acad::eOk)
        return false;
    // Collected again: the line stands for the relations as they are now.
    AcDbObjectIdArray ids(0, 8);
    AcArray<Adesk::Int32> codes(0, 8);
    collectRelations(mask, current, ids, codes);
    // The ids stay usable after the close, so the object need not be held open while the selection
    // changes.
    current->close();
    // The relations may have shrunk since the list was filled: row 5 with 4 pairs left is ignored.
    if (index < 0 || index >= std::min(ids.length(), codes.length())) return true;
    AcDbObject* related = nullptr;
    if (acdbOpenAcDbObject(related, ids[index], AcDb::kForRead, false) != Acad::eOk) return true;
    RixDwgProbix::instance()->selectionChanged(related, nullptr);
    related->close();
    return true;
}
