/*
 * Builds the list of layout tabs from the drawing's layout dictionary and reads or changes the
 * current one. No state is kept here: layouts() rebuilds the list at each call, and the current
 * layout is derived from the database's current space. Both other methods search that list, so
 * they share its order and its guaranteed Model entry.
 */
#include "host/ap/AcApLayoutManager.h"

#include <algorithm>
#include <strings.h>

#include "host/ap/AcEdSystemVariables.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbLayout.h"

namespace {
bool isModel(const std::string& name) { return strcasecmp(name.c_str(), "Model") == 0; }
}  // namespace

std::vector<AcApLayoutManager::Layout> AcApLayoutManager::layouts(AcDbDatabase* db) {
    std::vector<Layout> out;
    if (!db) return out;
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, db->layoutDictionaryId(), AcDb::kForRead) == Acad::eOk) {
        AcDbDictionaryIterator* it = dict->newIterator();
        for (; it && !it->done(); it->next()) {
            Layout layout;
            layout.name = it->name();
            AcDbLayout* record = nullptr;
            // A layout whose record does not open is still listed, with a null block and tab order
            // 0.
            if (acdbOpenObject(record, it->objectId(), AcDb::kForRead) == Acad::eOk) {
                layout.blockId = record->getBlockTableRecordId();
                layout.tabOrder = record->getTabOrder();
                record->close();
            }
            // Model gets the database's model space whatever its record says, and order -1 puts it
            // before tabs numbered from 0.
            if (isModel(layout.name)) {
                layout.blockId = db->modelSpaceId();
                layout.tabOrder = -1;
            }
            out.push_back(std::move(layout));
        }
        delete it;
        dict->close();
    }
    // Adds Model when the dictionary lacks it or did not open, so the list is not empty for a
    // non-null database.
    if (std::none_of(out.begin(), out.end(), [](const Layout& l) { return isModel(l.name); }))
        out.push_back({"Model", db->modelSpaceId(), -1});
    // Stable, so layouts with equal tab orders keep the dictionary's order.
    std::stable_sort(out.begin(), out.end(), [](const Layout& a, const Layout& b) { return a.tabOrder < b.tabOrder; });
    return out;
}

std::string AcApLayoutManager::currentLayout(AcDbDatabase* db) {
    if (!db) return "Model";
    const AcDbObjectId space = db->currentSpaceId();
    if (space == db->modelSpaceId()) return "Model";
    std::vector<Layout> all = layouts(db);
    for (const Layout& l : all)
        if (l.blockId == space) return l.name;
    // The current space belongs to no listed layout, so the first paper layout in tab order stands
    // in for it.
    for (const Layout& l : all)
        if (!isModel(l.name)) return l.name;
    return "Model";
}

bool AcApLayoutManager::setCurrentLayout(AcDbDatabase* db, const std::string& name, std::string& found) {
    if (!db) return false;
    // Points into the list below, which must stay alive and unchanged while chosen is used.
    const Layout* chosen = nullptr;
    std::vector<Layout> all = layouts(db);
    for (const Layout& l : all)
        if (strcasecmp(l.name.c_str(), name.c_str()) == 0) chosen = &l;
    // Nothing has been changed yet, so an unknown name leaves the drawing as it was.
    if (!chosen) return false;
    found = chosen->name;
    const bool model = isModel(found);
    AcEdSystemVariables::Value tile;
    tile.type = RTSHORT;
    tile.integer = model ? 1 : 0;
    AcEdSystemVariables::instance().set("TILEMODE", tile);
    // A layout without a block of its own (a damaged drawing) shows the paper space block.
    AcDbObjectId space = model ? db->modelSpaceId() : chosen->blockId;
    if (space.isNull() || db->setCurrentSpaceId(space) != Acad::eOk) db->setCurrentSpaceId(db->paperSpaceId());
    // Sent last, when the space has been switched, and with the drawing's spelling of the name
    // rather than the caller's.
    acedEditor->send([&](AcEditorReactor* r) { r->layoutSwitched(found.c_str()); });
    return true;
}
