/*
 * Shows what a database object writes when it is filed out. updateView() turns the view name into
 * a filer type, has the object write its fields into a recording RixDwgFiler, and puts the text
 * gathered in the RixDesc into a read-only edit box. The table kNames links names and types:
 * getViewNames() registers from it and filerTypeOf() searches it, so both follow a change there.
 */
#include "views/RixAcDbObjectViewDwgFiler.h"

#include <cstring>

#include "host/db/core/AcDbObject.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecResourceOverride.h"
#include "core/RixDesc.h"
#include "core/RixResourceString.h"
#include "host/mfc/controls/CEdit.h"
#include "views/RixDwgFiler.h"

namespace {
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOHSCROLL | ES_READONLY;

// The names in the order they are registered, with the filer type each reports.
struct FilerName {
    RixString::Id name;
    AcDb::FilerType type;
};
constexpr FilerName kNames[] = {
    {RixString::kCopyFilerView, AcDb::kCopyFiler},
    {RixString::kWblockCloneFilerView, AcDb::kWblockCloneFiler},
    {RixString::kDeepCloneFilerView, AcDb::kDeepCloneFiler},
    {RixString::kIdFilerView, AcDb::kIdFiler},
    {RixString::kIdXlateFilerView, AcDb::kIdXlateFiler},
};
}  // namespace

bool RixAcDbObjectViewDwgFiler::getViewNames(RixStringArray& names) const {
    for (const FilerName& entry : kNames) names.push_back(rixResourceString(entry.name));
    return true;
}

RixFrameViewType RixAcDbObjectViewDwgFiler::getViewType() const { return kDwgFilerView; }

CWnd* RixAcDbObjectViewDwgFiler::createWndDisplay(const char*, CWnd* parent, unsigned int id) {
    auto* edit = new CEdit;
    edit->CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", kEditStyle, CRect(0, 0, 50, 50), parent, id);
    return edit;
}

AcDb::FilerType RixAcDbObjectViewDwgFiler::filerTypeOf(const char* viewName) {
    if (!viewName) return AcDb::kCopyFiler;
    // The comparison with the resource strings is exact and minds letter case, so a name must come
    // from the same resources as those handed out by getViewNames().
    for (const FilerName& entry : kNames)
        if (std::strcmp(viewName, rixResourceString(entry.name).GetString()) == 0) return entry.type;
    return AcDb::kCopyFiler;
}

bool RixAcDbObjectViewDwgFiler::updateView(const AcRxObject* object, const char* viewName, CWnd* display) const {
    AecResourceOverride scope(resourceModuleName());
    const AcRxClass* cls = object ? object->isA() : nullptr;
    // The class check comes before the cast, as the argument may be of any runtime class: an
    // AcDbLine gets recorded, while an AcDbDatabase, which is no AcDbObject, leaves the text at
    // "-".
    const auto* dbObject = cls && cls->isDerivedFrom(AcDbObject::desc()) ? static_cast<const AcDbObject*>(object)
                                                                          : nullptr;
    AecRmCString text("-");
    if (dbObject) {
        RixDesc desc;
        RixDwgFiler filer(&desc);
        AcDb::FilerType type = filerTypeOf(viewName);
        // The file filer would tell the object it is being saved.
        filer.setFilerType(type == AcDb::kFileFiler ? AcDb::kCopyFiler : type);
        // What the object managed to file before any failure is shown.
        dbObject->dwgOutFields(&filer);
        desc.getFormattedText(text);
    }
    if (display) display->SetWindowText(text);
    return true;
}
