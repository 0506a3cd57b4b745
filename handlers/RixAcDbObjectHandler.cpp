/*
 * Shows what database objects have in common. The summary gives the database, the object and its
 * owner. The tree gets three kinds of children from three helpers, called in turn: the extension
 * dictionary, the reactors and the extended data. The helpers are independent; one that finds
 * nothing adds no node, and the next one still runs.
 */
#include "handlers/RixAcDbObjectHandler.h"

#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/resbuf/AcDbEntGet.h"
#include "host/db/resbuf/AcDbResbuf.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixDbTree.h"
#include "core/RixDwgProbix.h"
#include "handlers/RixHandlerSupport.h"
#include "core/RixTreeInfo.h"

namespace {

void addExtensionDictionary(const AcDbObject* object, void* parentItem, RixDbTree* tree) {
    AcDbDictionary* dictionary = nullptr;
    // An object without an extension dictionary leaves here too, so its tree shows no empty node.
    if (AecDbUtil::openExtensionDictionary(object, dictionary) != Acad::eOk || !dictionary) return;
    const AcDbObjectCloser closer(dictionary);
    const RixResourceLabels label;
    RixTreeInfo info(RixTreeInfo::kObjectId, dictionary->objectId());
    tree->addItem(label(RixString::kExtensionDictionary), info, parentItem, nullptr);
}

// Each group node is made when the first reactor of its kind is met.
void addReactors(const AcDbObject* object, void* parentItem, RixDbTree* tree) {
    const AcDbVoidPtrArray* list = object->reactors();
    if (!list) return;
    const RixResourceLabels label;
    // A copy: naming a reactor opens objects, which must not disturb the walk.
    const AcDbVoidPtrArray reactors = *list;
    void* persistentGroup = nullptr;
    void* transientGroup = nullptr;
    // These flags, and not the group handles, tell whether a group exists, so that a null handle
    // from the tree does not cause a second group.
    bool persistentMade = false, transientMade = false;
    RixDwgProbix* registry = RixDwgProbix::instance();
    for (void* entry : reactors) {
        if (!entry) continue;
        const auto* reactor = static_cast<const AcRxObject*>(entry);
        if (acdbIsPersistentReactor(entry)) {
            if (!persistentMade) {
                RixTreeInfo group(RixTreeInfo::kText);
                persistentGroup = tree->addItem(label(RixString::kPersistentReactors), group, parentItem, nullptr);
                persistentMade = true;
            }
            // The node gets the object id that the entry stands for; the node of a transient
            // reactor gets the bare pointer instead.
            RixTreeInfo info(RixTreeInfo::kObjectId, acdbPersistentReactorObjectId(entry));
            tree->addItem(registry->nameOfObject(reactor), info, persistentGroup, nullptr);
        } else {
            if (!transientMade) {
                RixTreeInfo group(RixTreeInfo::kText);
                transientGroup = tree->addItem(label(RixString::kTransientReactors), group, parentItem, nullptr);
                transientMade = true;
            }
            RixTreeInfo info(RixTreeInfo::kTransient, entry);
            tree->addItem(registry->nameOfObject(reactor), info, transientGroup, nullptr);
        }
    }
}

// The extended data of all applications, one node per value below an
// "Extended Data" group: what the object's data list holds after its -3
// marker. Objects without extended data are not asked for their list.
void addExtendedData(const AcDbObject* object, void* parentItem, RixDbTree* tree) {
    if (!object->hasXData()) return;
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, object->objectId()) != Acad::eOk) return;
    resbuf* apps = acutNewRb(RTSTR);
    // The string is allocated because acutRelRb frees it together with its buffer; a literal here
    // would be freed as well.
    apps->resval.rstring = acutNewString("*");
    resbuf* list = acdbEntGetX(name, apps);
    // The request is released before the result is tested, so that the early return does not leak
    // it.
    acutRelRb(apps);
    if (!list) return;
    const resbuf* rb = list;
    while (rb && rb->restype != -3) rb = rb->rbnext;
    // Steps over the marker itself. Without a marker rb is null by now, and neither the group nor
    // a value node is made.
    if (rb) rb = rb->rbnext;
    void* group = nullptr;
    bool groupMade = false;
    AecRmCString value, label;
    for (; rb; rb = rb->rbnext) {
        if (!groupMade) {
            RixTreeInfo info(RixTreeInfo::kText);
            group = tree->addItem("Extended Data", info, parentItem, nullptr);
            groupMade = true;
        }
        RixDatabaseTools::formatResbufValue(rb, value);
        // The code is padded to four places: code 1000 with the value abc gives "[1000] - abc",
        // and code 70 gets two leading blanks.
        label.Format("[%4d] - %s", static_cast<int>(rb->restype), value.GetString());
        RixTreeInfo info(RixTreeInfo::kText);
        tree->addItem(label, info, group, nullptr);
    }
    // rb walks inside this list, so it must not be released before the last value has been
    // formatted.
    acutRelRb(list);
}

}  // namespace

bool RixAcDbObjectHandler::summaryInfo(const AcRxObject* object, AecDesc& desc) const {
    if (!rixIsKindOf(object, AcDbObject::desc())) return false;
    const auto* dbObject = static_cast<const AcDbObject*>(object);
    AecRmCString text;
    const RixResourceLabels label;
    RixDatabaseTools::formatInt(reinterpret_cast<long>(dbObject->database()), text, RixDwgProbix::kAsPreferred);
    desc.stream(label(RixString::kDatabase), text);
    RixDatabaseTools::formatObjectRef(dbObject, text);
    desc.stream(label(RixString::kObject), text);
    RixDatabaseTools::formatObjectIdRef(dbObject->ownerId(), text);
    desc.stream(label(RixString::kOwner), text);
    return true;
}

bool RixAcDbObjectHandler::expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const {
    if (!tree || !rixIsKindOf(object, AcDbObject::desc())) return false;
    const auto* dbObject = static_cast<const AcDbObject*>(object);
    addExtensionDictionary(dbObject, parentItem, tree);
    addReactors(dbObject, parentItem, tree);
    addExtendedData(dbObject, parentItem, tree);
    // False is also the answer when nodes were added, so the result does not tell whether the
    // object had children.
    return false;
}
