/*
 * Lists the objects that refer to the inspector's selected object and lets a double click move the
 * selection to one of them. updateView asks referencesTo for the references, opens each referrer
 * once for its DXF name and field names, and writes one line per reference. No reference is stored
 * with its line: notify asks for the list again and takes the entry at the clicked position, so
 * both methods depend on lines and references standing in the same order.
 */
#include "views/RixAcDbObjectViewReferencedBy.h"

#include <string>

#include "core/RixDwgProbix.h"
#include "core/RixResourceString.h"
#include "host/aec/AecResourceOverride.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbReferenceFields.h"
#include "host/db/core/AcDbReferenceIndex.h"
#include "host/dxf/DxfDatabaseWriter.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {
// Without LBS_SORT the lines stay in the order they are added, which notify needs to turn an index
// into a reference; LBS_NOTIFY makes the list box report double clicks.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL;

// The resource ids must follow the values of AcDbReferenceKind without gaps: a kind of value 2
// takes the id two after the hard ownership text.
AecRmCString kindText(AcDbReferenceKind kind) {
    return rixResourceString(static_cast<RixString::Id>(RixString::kReferenceHardOwnership + static_cast<int>(kind)));
}

// "LINE AcDbLine (Handle = 2F): hard pointer, 8 (AcDbEntity)"; the resource
// texts end without blanks, the line puts them between.
AecRmCString lineText(AcDbObjectId from, const std::string& dxfName, AcDbReferenceKind kind, const std::string& field) {
    AecRmCString text;
    if (!dxfName.empty()) {
        text = dxfName.c_str();
        text += ' ';
    }
    AecRmCString reference;
    text += RixDatabaseTools::formatObjectIdRef(from, reference);
    text += ": ";
    text += kindText(kind);
    text += ", ";
    text += field.c_str();
    return text;
}
}  // namespace

bool RixAcDbObjectViewReferencedBy::getViewNames(RixStringArray& names) const {
    names.push_back(rixResourceString(RixString::kReferencedByView));
    return true;
}

RixFrameViewType RixAcDbObjectViewReferencedBy::getViewType() const { return kRelationsView; }

CWnd* RixAcDbObjectViewReferencedBy::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

std::vector<AcDbReference> RixAcDbObjectViewReferencedBy::referencesTo(const AcDbObject* object) {
    if (!object || object->objectId().isNull()) return {};
    AcDbReferenceIndex* index = AcDbReferenceIndex::of(object->database());
    return index ? index->referencesTo(object->objectId()) : std::vector<AcDbReference>();
}

bool RixAcDbObjectViewReferencedBy::updateView(const AcRxObject* object, const char*, CWnd* display) const {
    AecResourceOverride scope(resourceModuleName());
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list) return true;
    list->ResetContent();
    const AcDbObject* dbObject = AcDbObject::cast(object);
    // A null object yields no references, so the loop below, which dereferences dbObject, is then
    // not entered.
    const std::vector<AcDbReference> refs = referencesTo(dbObject);
    // For referrers A, A, B the first pass handles entries 0 and 1, the second entry 2.
    for (std::size_t i = 0; i < refs.size();) {
        // A referrer's references stand together; its fields are found once.
        std::size_t end = i;
        while (end < refs.size() && refs[end].from == refs[i].from) ++end;
        std::vector<std::string> fields;
        std::string dxfName;
        AcDbObject* referrer = nullptr;
        // A referrer that cannot be opened still gets its lines, without a DXF name and with "?"
        // as the field, so positions keep matching the references.
        if (acdbOpenAcDbObject(referrer, refs[i].from, AcDb::kForRead) == Acad::eOk) {
            fields = acdbReferenceFields(referrer, dbObject->objectId());
            dxfName = dxfTypeNameOf(referrer);
            referrer->close();
        }
        // The referrer's n-th field belongs to its n-th reference: in a group starting at 4,
        // reference 5 takes fields[1].
        for (std::size_t k = i; k < end; ++k)
            list->AddString(lineText(refs[k].from, dxfName, refs[k].kind, k - i < fields.size() ? fields[k - i] : "?"));
        i = end;
    }
    return true;
}

bool RixAcDbObjectViewReferencedBy::notify(EventType type, const char*, CWnd* display, int) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    if (!list || type != kListDblClick) return true;
    const int index = list->GetCurSel();
    AcDbObject* current = nullptr;
    if (acdbOpenAcDbObject(current, RixDwgProbix::instance()->curSelection(), AcDb::kForRead, false) != Acad::eOk)
        return false;
    // Asked again: the line stands for the references as they are now.
    const std::vector<AcDbReference> refs = referencesTo(current);
    current->close();
    // The index is negative when the list box has no line to give, and the references may have
    // become fewer since the list was filled.
    if (index < 0 || std::size_t(index) >= refs.size()) return true;
    AcDbObject* referrer = nullptr;
    if (acdbOpenAcDbObject(referrer, refs[std::size_t(index)].from, AcDb::kForRead, false) != Acad::eOk) return true;
    RixDwgProbix::instance()->selectionChanged(referrer, nullptr);
    referrer->close();
    return true;
}
