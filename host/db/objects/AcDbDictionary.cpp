/*
 * Keeps objects under string keys in a map sorted by AcDbNameLess, each entry with an id, a
 * sequence number and a DXF group code. Entries of erased objects stay in the map and are filtered
 * out in lookups, iteration and writing, so unerasing an object brings its entry back. setAt
 * checks, takes ownership and then edits the map, while both readers fill it through
 * setEntryDirect. Sequence numbers give the order of DXF output and collated iterators; DWG output
 * follows key order.
 */
#include "host/db/objects/AcDbDictionary.h"

#include <algorithm>
#include <cstring>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, "DICTIONARY")
ACRX_DEFINE_MEMBERS(AcDbDictionaryIterator, AcRxObject)

namespace {
bool live(AcDbObjectId id) { return id.isValid() && !id.isErased(); }
}  // namespace

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObjectId& id) const {
    // Cleared first, so every failure leaves the caller with a null id and not an old one.
    id.setNull();
    if (!key) return Acad::eInvalidKey;
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !live(it->second.id)) return Acad::eKeyNotFound;
    id = it->second.id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObject*& object, AcDb::OpenMode mode) const {
    object = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(key, id);
    if (es != Acad::eOk) return es;
    return acdbOpenAcDbObject(object, id, mode);
}

// A linear scan, as the map is sorted by key and not by id. An object under two keys gives the
// first in key order, and an erased object gives eKeyNotFound. On failure key is left untouched.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::string& key) const {
    if (id.isNull()) return Acad::eNullObjectId;
    for (const auto& [k, e] : m_entries)
        if (e.id == id && live(id)) {
            key = k;
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, char*& key) const {
    key = nullptr;
    std::string k;
    Acad::ErrorStatus es = nameAt(id, k);
    if (es == Acad::eOk) key = acutNewString(k.c_str());
    return es;
}

bool AcDbDictionary::has(const char* key) const {
    AcDbObjectId id;
    return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
    std::string key;
    return nameAt(id, key) == Acad::eOk;
}

// Counted by a walk over the map, since m_entries.size() would include the entries of erased
// objects.
unsigned int AcDbDictionary::numEntries() const {
    unsigned int n = 0;
    for (const auto& entry : m_entries)
        if (live(entry.second.id)) ++n;
    return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const char* key, AcDbObject* value, AcDbObjectId& id) {
    id.setNull();
    if (!key || !*key) return Acad::eInvalidKey;
    if (!value) return Acad::eNullObjectPointer;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // A new object is added to the database before the map changes: the entry needs its id, and a
    // failed add leaves the dictionary as it was.
    if (value->objectId().isNull()) {
        Acad::ErrorStatus es = db->addAcDbObject(id, value);
        if (es != Acad::eOk) return es;
    } else {
        if (value->database() != db) return Acad::eWrongDatabase;
        id = value->objectId();
    }
    value->setOwnerId(objectId());

    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        AcDbObjectId old = it->second.id;
        // Setting the object already held under this key must not erase it, so only a different,
        // live one is erased.
        if (old != id && live(old)) {
            AcDbObject* previous = nullptr;
            if (acdbOpenAcDbObject(previous, old, AcDb::kForWrite) == Acad::eOk) {
                previous->erase();
                previous->close();
            }
        }
        it->second.id = id;
        // A replacement counts as the newest entry: with sequences 0, 1 and 2, replacing the first
        // gives it 3 and moves it to the end of the collated order. The map key keeps its earlier
        // spelling.
        it->second.sequence = m_nextSequence++;
    } else {
        m_entries.emplace(key, Entry{id, m_nextSequence++});
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key, AcDbObjectId& id) {
    id.setNull();
    if (!key) return Acad::eInvalidKey;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return Acad::eKeyNotFound;
    // Handed back even when the object is erased, as no live test is made here.
    id = it->second.id;
    m_entries.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key) {
    AcDbObjectId id;
    return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->second.id == id) {
            m_entries.erase(it);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::setName(const char* oldKey, const char* newKey) {
    if (!oldKey || !newKey || !*newKey) return Acad::eInvalidKey;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    auto it = m_entries.find(oldKey);
    if (it == m_entries.end()) return Acad::eKeyNotFound;
    auto clash = m_entries.find(newKey);
    // Keys differing only in case are one map key, so renaming Walls to WALLS finds its own entry,
    // which is no clash. The entry of an erased object gives way, since emplace does nothing when
    // the key is present.
    if (clash != m_entries.end() && clash != it) {
        if (live(clash->second.id)) return Acad::eDuplicateKey;
        m_entries.erase(clash);
    }
    // Copied before the erase destroys it. A map key cannot be changed in place, so the entry goes
    // in again under the new key; its old sequence keeps its place in the collated order.
    Entry entry = it->second;
    m_entries.erase(it);
    m_entries.emplace(newKey, entry);
    return Acad::eOk;
}

void AcDbDictionary::setTreatElementsAsHard(bool hard) {
    m_hardOwner = hard;
    // At -1 the flag stays, which tells dxfOutFields that no file gave a 280.
    if (m_hardOwnerFlag >= 0) m_hardOwnerFlag = hard;
}

void AcDbDictionary::setMergeStyle(AcDb::DuplicateRecordCloning style) { m_mergeStyle = style; }

void AcDbDictionary::setEntryDirect(const char* key, AcDbObjectId id) {
    if (!key) return;
    // Finds the present entry or makes one, so a key that comes twice in a file ends as one entry
    // with the last id.
    Entry& entry = m_entries[key];
    entry.id = id;
    entry.sequence = m_nextSequence++;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator(AcRx::DictIterType type) const {
    std::vector<std::pair<std::uint32_t, AcDbDictionaryIterator::Item>> items;
    items.reserve(m_entries.size());
    for (const auto& [key, entry] : m_entries)
        if (live(entry.id)) items.push_back({entry.sequence, {key, entry.id}});
    // The walk over the map already gave key order, so only the collated order needs a sort.
    if (type == AcRx::kDictCollated)
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AcDbDictionaryIterator::Item> ordered;
    ordered.reserve(items.size());
    for (auto& item : items) ordered.push_back(std::move(item.second));
    return new AcDbDictionaryIterator(std::move(ordered));
}

Acad::ErrorStatus AcDbDictionary::subErase(bool erasing) {
    for (const auto& entry : m_entries) {
        AcDbObject* object = nullptr;
        // The last argument lets erased objects open too, which unerasing needs. An entry that
        // cannot be opened is skipped and does not stop the others.
        if (acdbOpenAcDbObject(object, entry.second.id, AcDb::kForWrite, true) != Acad::eOk) continue;
        // Objects owned elsewhere are only referred to and stay as they are; so do those already
        // in the wanted state.
        if (object->ownerId() == objectId() && object->isErased() != erasing) object->erase(erasing);
        object->close();
    }
    return AcDbObject::subErase(erasing);
}

// Own fields after the object's: entry count, merge style, hard-owner flag,
// then key and id of every entry in key order.
Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Must equal the number of pairs the loop writes, so both apply live: 5 entries with 2 erased
    // give a count of 3 and three pairs.
    filer->writeUInt32(numEntries());
    filer->writeInt16(static_cast<Adesk::Int16>(m_mergeStyle));
    filer->writeBool(m_hardOwner);
    for (const auto& [key, entry] : m_entries) {
        if (!live(entry.id)) continue;
        filer->writeString(key.c_str());
        if (m_hardOwner) filer->writeHardOwnershipId(entry.id);
        else filer->writeSoftOwnershipId(entry.id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 count = 0;
    Adesk::Int16 merge = 0;
    bool hard = false;
    filer->readUInt32(&count);
    filer->readInt16(&merge);
    filer->readBool(&hard);
    m_hardOwner = hard;
    m_mergeStyle = static_cast<AcDb::DuplicateRecordCloning>(merge);
    m_entries.clear();
    // The status test ends the loop at the first failed read, so a count larger than the data does
    // not run on.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        char* key = nullptr;
        AcDbObjectId id;
        filer->readString(&key);
        // The id must be read with the operation that wrote it, which is why the flag comes before
        // the entries in the record.
        if (hard) filer->readHardOwnershipId(&id);
        else filer->readSoftOwnershipId(&id);
        if (key) setEntryDirect(key, id);
        acutDelString(key);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSubclassMarker("AcDbDictionary");
    // A 280 that was read is written back. A dictionary read without one gets none, even if its
    // 360 entries made it hard; one made in memory writes 280 only when hard.
    if (m_hardOwnerFlag >= 0) filer->writeInt16(280, m_hardOwnerFlag);
    else if (m_hardOwner && !m_read) filer->writeInt16(280, 1);
    filer->writeInt16(281, m_mergeStyle);
    // Entries in the order they were read or added.
    std::vector<std::pair<std::uint32_t, const std::pair<const std::string, Entry>*>> ordered;
    ordered.reserve(m_entries.size());
    for (const auto& item : m_entries)
        if (live(item.second.id)) ordered.push_back({item.second.sequence, &item});
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [sequence, item] : ordered) {
        filer->writeString(3, item->first);
        // An entry keeps the code its file gave. One new from setAt has 0 and takes the
        // dictionary's kind: 360 when hard, 350 when soft.
        int code = item->second.dxfCode ? item->second.dxfCode : (m_hardOwner ? 360 : 350);
        filer->writeObjectId(code, item->second.id);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    if (!filer->atSubclassData("AcDbDictionary")) return Acad::eBadDxfSequence;
    m_entries.clear();
    m_read = true;
    m_hardOwnerFlag = -1;
    std::string key;
    bool haveKey = false;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        if (tag.code == 100) {  // a derived class's fields follow
            // Put back so that the derived class's reader, which runs next, finds its own marker.
            filer->pushBackItem();
            break;
        }
        switch (tag.code) {
            case 280:
                m_hardOwner = tag.integer != 0;
                m_hardOwnerFlag = static_cast<std::int8_t>(tag.integer != 0);
                break;
            case 281:
                // A value outside the enum's range is ignored and the present style stays.
                if (tag.integer >= AcDb::kDrcNotApplicable && tag.integer <= AcDb::kDrcUnmangleName)
                    m_mergeStyle = static_cast<AcDb::DuplicateRecordCloning>(tag.integer);
                break;
            case 3:
                key.assign(tag.text);
                haveKey = true;
                break;
            case 350:
            case 360:
                if (!haveKey) {
                    filer->warn("dictionary entry without a key");
                    break;
                }
                // One 360 entry makes the whole dictionary hard, even after a 280 of 0; the flag
                // keeps that 0 for writing back.
                if (tag.code == 360) m_hardOwner = true;
                setEntryDirect(key.c_str(), filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)));
                // Set afterwards, as setEntryDirect leaves the code alone. Clearing haveKey lets a
                // key serve one handle, so a second 350 or 360 without a new 3 is warned about and
                // dropped.
                m_entries[key].dxfCode = static_cast<std::int16_t>(tag.code);
                haveKey = false;
                break;
            default:
                filer->warn("unknown group code in a dictionary");
                break;
        }
    }
    return Acad::eOk;
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<Item> items) : m_items(std::move(items)) {}

// The pointer leads into the iterator's own copy of the key, so it must not be used after the
// iterator is deleted.
const char* AcDbDictionaryIterator::name() const { return done() ? nullptr : m_items[m_index].key.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const {
    return done() ? AcDbObjectId::kNull : m_items[m_index].id;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode) {
    object = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenAcDbObject(object, m_items[m_index].id, mode);
}

// The iterator starts on the first item, so test done() before the first next(). With 2 items,
// next() gives true, then false, and stays false as the index stops at the end.
bool AcDbDictionaryIterator::next() {
    if (!done()) ++m_index;
    return !done();
}

bool AcDbDictionaryIterator::done() const { return m_index >= m_items.size(); }
