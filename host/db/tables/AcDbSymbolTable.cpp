/*
 * Keeps named records in three structures that have to move together: m_records holds table order,
 * m_byName finds records by name and allows duplicates, and m_byFoldedName is a shortcut in front
 * of it. Records come in through add() or, while a drawing is read, addRecordDirect(); renames
 * arrive through recordRenamed(). Erasing does not touch the table: erased records stay listed and
 * liveId() sorts them out on each query. Iterators hold only the table's id and an index into
 * m_records.
 */
#include "host/db/tables/AcDbSymbolTable.h"

#include <cctype>
#include <cstring>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, nullptr)
ACRX_DEFINE_MEMBERS(AcDbSymbolTableIterator, AcRxObject)

namespace {

bool liveId(AcDbObjectId id) {
    AcDbStub* s = acdbStubOf(id);
    return s && s->object && !s->has(AcDbStub::kErased);
}

std::string folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(AcDbNameLess::fold(c));
    return key;
}

// "*U", "*D" and the like ask for a fresh anonymous name.
bool isAnonymousPattern(const std::string& name) {
    // Exactly two characters, so "*U12" is taken as an ordinary name. The cast matters because
    // std::isalpha is undefined for negative char values.
    return name.size() == 2 && name[0] == '*' && std::isalpha(static_cast<unsigned char>(name[1]));
}
}  // namespace

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

AcRxClass* AcDbSymbolTable::recordClass() const { return AcDbSymbolTableRecord::desc(); }

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const {
    id.setNull();
    if (!name) return Acad::eInvalidInput;
    const std::string_view key(name);
    // One hash lookup settles the usual case. A missing key means no record, live or erased, has
    // the name; a null value or a record that is not live leads to the slower walk below.
    auto indexed = m_byFoldedName.find(key);
    if (indexed == m_byFoldedName.end()) return Acad::eKeyNotFound;
    if (!indexed->second.isNull() && liveId(indexed->second)) {
        id = indexed->second;
        return Acad::eOk;
    }
    AcDbObjectId erased;
    const AcDbNameLess less;
    // Names equal but for case lie side by side, in the order they were entered. With "Walls"
    // erased and "WALLS" added later, the shortcut is null, and this loop passes the first and
    // returns the second. If none is live, the erased one entered last is kept.
    for (auto it = m_byName.lower_bound(key); it != m_byName.end() && !less(key, it->first); ++it) {
        AcDbStub* s = acdbStubOf(it->second);
        if (!s || !s->object) continue;
        if (!s->has(AcDbStub::kErased)) {
            id = it->second;
            return Acad::eOk;
        }
        erased = it->second;
    }
    if (getErased && !erased.isNull()) {
        id = erased;
        return Acad::eOk;
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErased) const {
    record = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErased);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
}

bool AcDbSymbolTable::has(const char* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    if (id.isNull()) return false;
    // Searches under the record's present name, so the index has to hold it under that name. An
    // erased record still counts as being in the table.
    std::string name = AcDbSymbolTableRecord::nameOf(id);
    auto [first, last] = m_byName.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second == id) return true;
    return false;
}

unsigned int AcDbSymbolTable::numLiveRecords() const {
    unsigned int n = 0;
    for (AcDbObjectId id : m_records)
        if (liveId(id)) ++n;
    return n;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
    id.setNull();
    if (!record) return Acad::eNullObjectPointer;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
    if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
    std::string name;
    record->getName(name);
    if (name.empty()) return Acad::eInvalidSymbolTableName;
    if (isAnonymousPattern(name)) {
        std::string unique;
        // The counter is shared by all letters: "*U" then "*D" in a new table give "*U0" and
        // "*D1". dwgOutFields does not write it, so a new table that has read live "*U0" to "*U4"
        // tries those five before settling on "*U5".
        do unique = name + std::to_string(m_anonymousCounter++);
        while (has(unique.c_str()));
        name = unique;
        record->setNameDirect(name.c_str());
    } else if (has(name.c_str())) {
        // has(name) sees live records only, so the name of an erased record may be used again.
        return Acad::eDuplicateRecordName;
    }
    Acad::ErrorStatus es = db->addAcDbObject(id, record);
    if (es != Acad::eOk) return es;
    record->setOwnerId(objectId());
    m_records.push_back(id);
    m_byName.emplace(name, id);
    reindex(name);
    recordAdded(record);
    return Acad::eOk;
}

void AcDbSymbolTable::recordAdded(AcDbSymbolTableRecord*) {}

void AcDbSymbolTable::addRecordDirect(AcDbObjectId id) {
    // The name must be loaded already: nameOf gives an empty string for an id without a record
    // object, and the entry would be filed under that. A second entry of the same id is ignored.
    if (id.isNull() || has(id)) return;
    m_records.push_back(id);
    const std::string name = AcDbSymbolTableRecord::nameOf(id);
    m_byName.emplace(name, id);
    reindex(name);
}

std::size_t AcDbSymbolTable::FoldedHash::operator()(std::string_view name) const {
    std::size_t h = 14695981039346656037ull;
    // FNV-1a over folded characters, so "Walls" and "WALLS" hash alike, which the map needs for
    // keys that FoldedEqual calls equal.
    for (char c : name) h = (h ^ AcDbNameLess::fold(c)) * 1099511628211ull;
    return h;
}

bool AcDbSymbolTable::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AcDbNameLess::fold(a[i]) != AcDbNameLess::fold(b[i])) return false;
    return true;
}

// Derives the shortcut entry afresh from m_byName, so call it after each change there: no record
// removes the key, one stores its id, several store null.
void AcDbSymbolTable::reindex(std::string_view name) {
    auto [first, last] = m_byName.equal_range(name);
    if (first == last) m_byFoldedName.erase(folded(name));
    else m_byFoldedName[folded(name)] = std::next(first) == last ? first->second : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbSymbolTable::recordRenamed(AcDbObjectId id, const std::string& oldName,
                                                 const char* newName) {
    AcDbObjectId other;
    // A match with id itself is allowed, so a record can change only the case of its name, as
    // "walls" to "Walls".
    if (getAt(newName, other) == Acad::eOk && other != id) return Acad::eDuplicateRecordName;
    auto [first, last] = m_byName.equal_range(oldName);
    for (auto it = first; it != last; ++it)
        if (it->second == id) {
            m_byName.erase(it);
            break;
        }
    // Taking one of two namesakes away turns a null shortcut back into the remaining record's id.
    // oldName must still be the name the record was filed under, hence setName changes m_name only
    // after this method returns.
    reindex(oldName);
    m_byName.emplace(newName, id);
    reindex(newName);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    iterator = nullptr;
    // The iterator finds its table through the id, so a table outside a database cannot be walked.
    // The caller owns the new iterator.
    if (objectId().isNull()) return Acad::eNotInDatabase;
    iterator = new AcDbSymbolTableIterator(objectId());
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

// Own fields: the number of records, then every record id in table order.
Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Count and loop use the same liveId test, because dwgInFields reads exactly that many ids.
    // Erased records are left out.
    filer->writeUInt32(numLiveRecords());
    for (AcDbObjectId id : m_records)
        if (liveId(id)) filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_records.clear();
    m_byName.clear();
    m_byFoldedName.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardOwnershipId(&id);
        addRecordDirect(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSubclassMarker("AcDbSymbolTable");
    filer->writeInt16(70, static_cast<int>(numLiveRecords()));
    return Acad::eOk;
}

// The record count of a table header is not trusted: the records themselves count.
Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    if (!filer->atSubclassData("AcDbSymbolTable")) filer->warn("missing subclass marker AcDbSymbolTable");
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        // 2 names the table (the reader may pass it on); 100, 71 and 340 are
        // the dimension style table's index, which the records make anew.
        if (tag.code == 2 || tag.code == 70 || tag.code == 100 || tag.code == 71 || tag.code == 340) continue;
        std::string message = "unknown group code " + std::to_string(tag.code) + " in a table";
        filer->warn(message.c_str());
    }
    return Acad::eOk;
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(AcDbObjectId tableId) : m_tableId(tableId) {}

const std::vector<AcDbObjectId>* AcDbSymbolTableIterator::list() const {
    // The table is looked up on each call, and when it cannot be found the null makes done() true.
    AcDbStub* s = acdbStubOf(m_tableId);
    const AcDbSymbolTable* table = s ? AcDbSymbolTable::cast(s->object) : nullptr;
    return table ? &table->recordIds() : nullptr;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
    const auto* ids = list();
    long n = ids ? static_cast<long>(ids->size()) : 0;
    // Indexes are signed so that a backward start on an empty table gives -1, which done() takes
    // as finished. If the first record met is erased, step() moves on to a live one.
    m_index = atBeginning ? 0 : n - 1;
    if (skipDeleted && ids && m_index >= 0 && m_index < n && !liveId((*ids)[m_index]))
        step(atBeginning, true);
}

bool AcDbSymbolTableIterator::done() const {
    const auto* ids = list();
    return !ids || m_index < 0 || m_index >= static_cast<long>(ids->size());
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
    const auto* ids = list();
    if (!ids) return;
    long n = static_cast<long>(ids->size());
    // Moves at least once and may leave the index at -1 or n, where done() is true; a step the
    // other way from there comes back into the table.
    do m_index += forward ? 1 : -1;
    while (skipDeleted && m_index >= 0 && m_index < n && !liveId((*ids)[m_index]));
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
    id.setNull();
    if (done()) return Acad::eInvalidIndex;
    id = (*list())[m_index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErased) const {
    record = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getRecordId(id);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
    const auto* ids = list();
    if (!ids) return Acad::eNotInDatabase;
    // Erased records are found too, and the position stays as it was when the id is not in the
    // table.
    for (std::size_t i = 0; i < ids->size(); ++i)
        if ((*ids)[i] == id) {
            m_index = static_cast<long>(i);
            return Acad::eOk;
        }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(const AcDbSymbolTableRecord* record) {
    if (!record) return Acad::eNullObjectPointer;
    return seek(record->objectId());
}
