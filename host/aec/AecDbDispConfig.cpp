/*
 * Maps view directions to display sets and keeps that mapping through DWG and DXF. The setters
 * fill a list of unit directions, each with its set, beside one default set; displaySetFor
 * compares a view with that list by cosine and falls back on the default. Both readers replace the
 * whole list and append in the order the writers put out, which matters because the first entry
 * wins a tie. The static functions reach the configurations through one dictionary under the
 * named-object dictionary.
 */
#include "host/aec/AecDbDispConfig.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS_OF_APP(AecDbDispConfig, AecDbNamedObject, "AEC_DISP_CONFIG", kAecFrameworkAppName)

namespace {
constexpr const char* kDictionary = "AEC_DISP_CONFIGS";

// Directions are held as unit vectors. One that is a unit vector to its
// rounding already is kept as read: normalized again, its last digit moved
// on every save.
AcGeVector3d unitOf(const AcGeVector3d& v) { return std::fabs(v.length() - 1.0) <= 1e-12 ? v : v.normal(); }
}  // namespace

Acad::ErrorStatus AecDbDispConfig::setDisplaySet(const AcGeVector3d& direction, AcDbObjectId setId) {
    // A configuration that is not yet in a database has a null id and can be filled freely; once
    // it has an id it must be open for write.
    if (!objectId().isNull() && !isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    AcGeVector3d unit = direction.normal();
    for (Entry& e : m_entries) {
        // The comparison is between unit vectors, so length plays no part: (0,0,5) and then
        // (0,0,2) both become (0,0,1), and the second call replaces the set of the first.
        if (e.direction.isEqualTo(unit)) {
            e.set = setId;
            return Acad::eOk;
        }
    }
    m_entries.push_back({unit, setId});
    return Acad::eOk;
}

Acad::ErrorStatus AecDbDispConfig::setDefaultDisplaySet(AcDbObjectId setId) {
    if (!objectId().isNull() && !isWriteEnabled()) return Acad::eNotOpenForWrite;
    m_defaultSet = setId;
    return Acad::eOk;
}

AcDbObjectId AecDbDispConfig::displaySetFor(const AcGeVector3d& viewDirection) const {
    if (viewDirection.isZeroLength()) return m_defaultSet;
    AcGeVector3d view = viewDirection.normal();
    const Entry* best = nullptr;
    double bestCos = 0.0;
    for (const Entry& e : m_entries) {
        double c = e.direction.dotProduct(view);
        // The strict comparison keeps the earlier entry on a tie. With entries (0,0,1) and
        // (1,0,0), the view (1,0,1) gives about 0.707 for both and takes the first. The view
        // (0,0,-1) gives -1 and 0, so it takes the second: exactly 90 degrees still counts.
        if (c >= 0.0 && (!best || c > bestCos)) {
            best = &e;
            bestCos = c;
        }
    }
    return best ? best->set : m_defaultSet;
}

Acad::ErrorStatus AecDbDispConfig::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AecDbNamedObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeHardPointerId(m_defaultSet);
    // The count goes ahead of the entries because dwgInFields has to know how many pairs follow;
    // the two functions must keep the same field order.
    filer->writeInt32(static_cast<Adesk::Int32>(m_entries.size()));
    for (const Entry& e : m_entries) {
        filer->writeVector3d(e.direction);
        filer->writeHardPointerId(e.set);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AecDbDispConfig::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AecDbNamedObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readHardPointerId(&m_defaultSet);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    m_entries.clear();
    // Testing the filer's status on each pass ends the loop once a read has failed, whatever count
    // was read. A zero or negative count leaves the list empty.
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Entry e;
        filer->readVector3d(&e.direction);
        filer->readHardPointerId(&e.set);
        m_entries.push_back(e);
    }
    return filer->filerStatus();
}

// Group 340 is the default set; each entry is a direction (10/20/30)
// followed by its set (341).
Acad::ErrorStatus AecDbDispConfig::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AecDbNamedObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AecDbDispConfig");
    filer->writeObjectId(340, m_defaultSet);
    for (const Entry& e : m_entries) {
        filer->writePoint3d(10, AcGePoint3d(e.direction.x, e.direction.y, e.direction.z));
        filer->writeObjectId(341, e.set);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AecDbDispConfig::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AecDbNamedObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData("AecDbDispConfig")) filer->warn("missing subclass marker AecDbDispConfig");
    // Old contents go first, since groups absent from the input set nothing: without a 340 the
    // default set stays null.
    m_entries.clear();
    m_defaultSet.setNull();
    AcGeVector3d direction;
    bool haveDirection = false;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 340:
                m_defaultSet = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer));
                break;
            case 10:
                direction = AcGeVector3d(tag.point.x, tag.point.y, tag.point.z);
                haveDirection = true;
                break;
            case 341:
                // A set takes the direction read before it, and the flag is then cleared so that a
                // direction serves one set only. The groups 10, 341, 341 give one entry and one
                // warning.
                if (haveDirection && !direction.isZeroLength())
                    m_entries.push_back({unitOf(direction),
                                         filer->idFromHandle(static_cast<std::uint64_t>(tag.integer))});
                else
                    filer->warn("display set without a view direction");
                haveDirection = false;
                break;
            default:
                break;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AecDbDispConfig::addToDatabase(AcDbDatabase* db, AecDbDispConfig* config, AcDbObjectId& id) {
    return addToNamedDictionary(db, kDictionary, config, id);
}

AcDbObjectId AecDbDispConfig::lookUp(AcDbDatabase* db, const char* name) {
    // The base class name is needed here: the two-argument lookUp of this class hides the base's
    // version that takes a dictionary name.
    return AecDbNamedObject::lookUp(db, kDictionary, name);
}

void AecDbDispConfig::getAll(AcDbDatabase* db, AcDbObjectIdArray& ids) {
    if (!db) return;
    AcDbObjectId dictId;
    AcDbDictionary* nod = nullptr;
    if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return;
    Acad::ErrorStatus es = nod->getAt(kDictionary, dictId);
    // Closed before the result is tested, so the dictionary is not left open when it has no entry
    // for configurations.
    nod->close();
    if (es != Acad::eOk) return;
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return;
    // The collated order is what gives the ids in the order they were added. The iterator belongs
    // to the caller and is deleted while its dictionary is still open.
    AcDbDictionaryIterator* it = dict->newIterator(AcRx::kDictCollated);
    for (; !it->done(); it->next()) ids.append(it->objectId());
    delete it;
    dict->close();
}
