/*
 * Gives an object a name, files that name, and keeps such objects in a dictionary of the drawing
 * reached in two steps: the named-object dictionary yields the inner dictionary, and the object's
 * name is the key in that one. Adding creates the inner dictionary on first use, while looking up
 * never creates anything. Each dictionary is closed again on every path once it has been opened.
 */
#include "host/aec/AecDbNamedObject.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AecDbNamedObject, AcDbObject, nullptr)

const char* AecDbNamedObject::getName(AecRmCString& name) const {
    name = m_name.c_str();
    return name.GetString();
}

// An empty name is refused because addToNamedDictionary needs a usable key. An object with a null
// id is in no database and may be named freely; one in a database has to be open for write. Only
// m_name changes, no dictionary is touched.
Acad::ErrorStatus AecDbNamedObject::setName(const char* name) {
    if (!name || !*name) return Acad::eInvalidInput;
    if (!objectId().isNull() && !isWriteEnabled()) return Acad::eNotOpenForWrite;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AecDbNamedObject::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The name follows the base class's fields, and dwgInFields must read in the same order, since
    // these fields carry no tags to tell them apart.
    filer->writeString(m_name.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AecDbNamedObject::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Starts as null so that a failed read leaves no wild pointer for acutDelString. A failed read
    // keeps the old name; a null string read successfully gives an empty one.
    char* text = nullptr;
    es = filer->readString(&text);
    if (es == Acad::eOk) m_name = text ? text : "";
    acutDelString(text);
    return filer->filerStatus();
}

Acad::ErrorStatus AecDbNamedObject::dxfOutFields(AcDbDxfFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSubclassMarker("AecDbNamedObject");
    return filer->writeString(2, m_name);
}

Acad::ErrorStatus AecDbNamedObject::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    // A missing marker is only warned about; the items that follow are still read.
    if (!filer->atSubclassData("AecDbNamedObject")) filer->warn("missing subclass marker AecDbNamedObject");
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        // Group 100 opens the next class's section. It is pushed back so that a derived class's
        // dxfInFields can still find its own marker.
        if (tag.code == 100) {
            filer->pushBackItem();
            break;
        }
        if (tag.code == 2) m_name.assign(tag.text);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AecDbNamedObject::addToNamedDictionary(AcDbDatabase* db, const char* dictionaryName,
                                                         AecDbNamedObject* object, AcDbObjectId& id) {
    // The arguments are checked before anything is opened, so a refused object leaves the drawing
    // as it was.
    id.setNull();
    if (!db) return Acad::eNoDatabase;
    if (!object) return Acad::eNullObjectPointer;
    if (!object->objectId().isNull()) return Acad::eAlreadyInDb;
    if (object->m_name.empty()) return Acad::eInvalidInput;
    AcDbDictionary* nod = nullptr;
    Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbObjectId dictId;
    if (nod->getAt(dictionaryName, dictId) != Acad::eOk) {
        auto* dict = new AcDbDictionary;
        es = nod->setAt(dictionaryName, dict, dictId);
        if (es != Acad::eOk) {
            // setAt refused the new dictionary, so it still belongs to this function; once setAt
            // has succeeded it is only closed.
            delete dict;
            nod->close();
            return es;
        }
        dict->close();
    }
    nod->close();
    AcDbDictionary* dict = nullptr;
    es = acdbOpenObject(dict, dictId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    // Tested before setAt, so an object already filed under this name stays and the new one is
    // refused.
    if (dict->has(object->name())) {
        dict->close();
        return Acad::eDuplicateKey;
    }
    es = dict->setAt(object->name(), object, id);
    dict->close();
    return es;
}

AcDbObjectId AecDbNamedObject::lookUp(AcDbDatabase* db, const char* dictionaryName, const char* name) {
    AcDbObjectId found;
    if (!db || !name) return found;
    AcDbDictionary* nod = nullptr;
    if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return found;
    AcDbObjectId dictId;
    Acad::ErrorStatus es = nod->getAt(dictionaryName, dictId);
    // Closed before the result is looked at, which covers both outcomes with one call.
    nod->close();
    if (es != Acad::eOk) return found;
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return found;
    dict->getAt(name, found);
    dict->close();
    return found;
}
