// How the registry labels objects in the tree.
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecDesc.h"
#include "core/RixDwgProbix.h"

namespace {

// The key under which the owner dictionary holds `object`: the last of its
// entries (in key order) that opens to this very object.
bool keyInOwnerDictionary(const AcDbObject* object, AecRmCString& key) {
    bool found = false;
    const AcDbObjectId ownerId = object->ownerId();
    if (!ownerId.isValid()) return false;
    AcDbObject* owner = nullptr;
    if (acdbOpenAcDbObject(owner, ownerId, AcDb::kForRead, false) != Acad::eOk) return false;
    const AcDbObjectCloser ownerCloser(owner);
    if (const AcDbDictionary* dictionary = AcDbDictionary::cast(owner)) {
        AcDbDictionaryIterator* it = dictionary->newIterator(AcRx::kDictSorted);
        for (; it && !it->done(); it->next()) {
            // Only an entry of this id can open to this object; the others
            // need not be opened at all.
            if (it->objectId() != object->objectId()) continue;
            AcDbObject* entry = nullptr;
            if (it->getObject(entry, AcDb::kForRead) != Acad::eOk) continue;
            const AcDbObjectCloser entryCloser(entry);
            if (entry == object) {
                key = it->name();
                found = true;
            }
        }
        delete it;
    }
    return found;
}

}  // namespace

AecRmCString RixDwgProbix::nameOfObject(const AcRxObject* object) {
    const bool marker = acdbIsPersistentReactor(object);
    // A class descriptor that cannot be read leaves the kind of object
    // unknown; nothing of it is called then.
    if (!marker && object && !object->isA()) return AecRmCString("unknown class");
    // One walk up the class chain answers the five class tests.
    bool dictionaryIterator = false, symbolTableRecord = false, transientReactor = false, databaseObject = false;
    if (!marker && object) {
        const AcRxClass* iteratorClass = AcDbDictionaryIterator::desc();
        const AcRxClass* recordClass = AcDbSymbolTableRecord::desc();
        const AcRxClass* reactorClass = AcDbObjectReactor::desc();
        const AcRxClass* objectClass = AcDbObject::desc();
        for (const AcRxClass* c = object->isA(); c; c = c->myParent()) {
            dictionaryIterator |= c == iteratorClass;
            symbolTableRecord |= c == recordClass;
            transientReactor |= c == reactorClass;
            databaseObject |= c == objectClass;
        }
    }

    try {
        if (dictionaryIterator) return AecRmCString(static_cast<const AcDbDictionaryIterator*>(object)->name());
        if (symbolTableRecord) {
            const char* name = nullptr;
            static_cast<const AcDbSymbolTableRecord*>(object)->getName(name);
            return AecRmCString(name);
        }
        if (marker) {
            AcDbObject* reactor = nullptr;
            if (acdbOpenAcDbObject(reactor, acdbPersistentReactorObjectId(object), AcDb::kForRead, false) !=
                Acad::eOk)
                return AecRmCString("???");
            const AcDbObjectCloser closer(reactor);
            return AecRmCString(reactor->isA() ? reactor->isA()->name() : "???");
        }
        if (transientReactor) return AecRmCString(object->isA()->name());
        if (databaseObject) {
            const auto* dbObject = static_cast<const AcDbObject*>(object);
            // A root object names itself as its owner; an object in no
            // database has neither id nor owner and is no root.
            if (!dbObject->id().isNull() && dbObject->ownerId() == dbObject->id())
                return AecRmCString("Root Dictionary");
            AecRmCString key;
            if (keyInOwnerDictionary(dbObject, key)) return key;
            AecRmCString text;
            AecDesc::shortText(object, text);
            return text;
        }
        return AecRmCString("???");
    } catch (...) {
        return AecRmCString("unknown class");
    }
}
