/*
 * Holds a table entry's name and group-70 flags and carries them, with tags it could not
 * interpret, through binary and text drawings. Renaming and unerasing first consult the owning
 * table, which refuses a clash. In a text drawing a record class such as the text style reads the
 * base marker, then its own, then loops over tags, passing leftovers to dxfInNameOrFlags and
 * finally dxfInUnknown; writing follows the same order and ends with dxfOutKept. Other objects are
 * reached through their stubs without being opened.
 */
#include "host/db/tables/AcDbSymbolTableRecord.h"

#include <cstring>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, nullptr)

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(char*& name) const {
    name = acutNewString(m_name.c_str());
    return name ? Acad::eOk : Acad::eOutOfMemory;
}

// The pointer leads into m_name, so it holds only until the record is renamed, read again or
// destroyed.
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const char*& name) const {
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(std::string& name) const {
    name = m_name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::checkWrite() const {
    return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!name || !*name) return Acad::eInvalidSymbolTableName;
    // The comparison is exact, so a change of letter case alone, "Wall" to "WALL", still goes on
    // to the table.
    if (m_name == name) return Acad::eOk;
    // The owning table keeps a name index; it is told without being opened,
    // since the caller may well hold it open for read.
    {
        if (AcDbSymbolTable* table = AcDbSymbolTable::cast(acdbStubObject(ownerId()))) {
            // A record with no table, or one its table does not list, has no index entry to move
            // and simply takes the name.
            if (table->has(objectId())) {
                // This must come before m_name changes: the table needs the old name to find the
                // entry, and a refusal leaves the record named as it was.
                Acad::ErrorStatus es = table->recordRenamed(objectId(), m_name, name);
                if (es != Acad::eOk) return es;
            }
        }
    }
    m_name = name;
    return Acad::eOk;
}

// No index is told, so while reading a drawing this has to precede addRecordDirect. Null gives an
// empty name.
void AcDbSymbolTableRecord::setNameDirect(const char* name) { m_name = name ? name : ""; }

bool AcDbSymbolTableRecord::isDependent() const {
    // Either sign is enough: the bar in a name such as "plan|WALL", or bit 16 on a name without
    // one.
    return m_name.find('|') != std::string::npos || (m_flags & kDependent) != 0;
}

bool AcDbSymbolTableRecord::isRenamable() const { return !isDependent(); }

Acad::ErrorStatus AcDbSymbolTableRecord::subErase(bool erasing) {
    // Another record may have taken the name while this one was erased. The lookup asks for live
    // records only, and finding this record itself is no clash.
    if (!erasing) {
        const AcDbSymbolTable* table = AcDbSymbolTable::cast(acdbStubObject(ownerId()));
        AcDbObjectId other;
        if (table && table->getAt(m_name.c_str(), other) == Acad::eOk && other != objectId())
            return Acad::eDuplicateRecordName;
    }
    return AcDbObject::subErase(erasing);
}

std::string AcDbSymbolTableRecord::nameOf(AcDbObjectId id) {
    const AcDbSymbolTableRecord* record = AcDbSymbolTableRecord::cast(acdbStubObject(id));
    return record ? record->m_name : std::string();
}

// Own fields: name, group-70 flags, then the count and values of the tags
// kept from a drawing.
Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_name.c_str());
    filer->writeUInt16(m_flags);
    // The chain is walked once to count and once to write, because the reader relies on the count
    // to know where the tags end.
    Adesk::UInt32 kept = 0;
    for (const resbuf* rb = m_keptTags.head(); rb; rb = rb->rbnext) ++kept;
    filer->writeUInt32(kept);
    for (const resbuf* rb = m_keptTags.head(); rb; rb = rb->rbnext) acdbDwgWriteResbuf(filer, rb);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    char* name = nullptr;
    filer->readString(&name);
    m_name = name ? name : "";
    acutDelString(name);
    filer->readUInt16(&m_flags);
    Adesk::UInt32 kept = 0;
    filer->readUInt32(&kept);
    // Tags from an earlier read are dropped first, or reading into a used record would add to
    // them.
    m_keptTags.reset();
    // The status is tested on each pass, so a stream that fails early ends the loop instead of
    // running it to the stored count.
    for (Adesk::UInt32 i = 0; i < kept && filer->filerStatus() == Acad::eOk; ++i)
        m_keptTags.append(acdbDwgReadResbuf(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (!filer) return Acad::eNullPtr;
    filer->writeSubclassMarker("AcDbSymbolTableRecord");
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (!filer) return Acad::eNullPtr;
    dxfInMarker(filer, "AcDbSymbolTableRecord");
    return Acad::eOk;
}

void AcDbSymbolTableRecord::dxfOutNameAndFlags(AcDbDxfFiler* filer) const {
    filer->writeString(2, m_name);
    filer->writeInt16(70, m_flags);
}

bool AcDbSymbolTableRecord::dxfInNameOrFlags(const AcDbDxfTag& tag) {
    if (tag.code == 2) {
        m_name.assign(tag.text);
        return true;
    }
    if (tag.code == 70) {
        // The low sixteen bits are kept whole, even those without a name here, so that
        // dxfOutNameAndFlags writes them back.
        m_flags = static_cast<Adesk::UInt16>(tag.integer);
        return true;
    }
    return false;
}

void AcDbSymbolTableRecord::dxfInUnknown(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    if (tag.code == 100) return;  // a marker more or less is no data
    std::string message = "unknown group code " + std::to_string(tag.code) + " in " + isA()->dxfName();
    filer->warn(message.c_str());
    dxfInKeep(filer, tag);
}

void AcDbSymbolTableRecord::dxfInKeep(AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    if (tag.code == 100) return;  // markers are the record class's to write
    m_keptTags.append(acdbDxfTagToResbuf(filer, tag));
}

void AcDbSymbolTableRecord::dxfOutKept(AcDbDxfFiler* filer) const {
    // R12 output leaves the kept tags out; they stay in the chain for a later save in another
    // format.
    if (filer->isR12()) return;
    for (const resbuf* rb = m_keptTags.head(); rb; rb = rb->rbnext) acdbDxfWriteResbuf(filer, rb);
}

void AcDbSymbolTableRecord::dxfInMarker(AcDbDxfFiler* filer, const char* marker) {
    if (!filer->atSubclassData(marker)) {
        std::string message = "missing subclass marker ";
        message += marker;
        filer->warn(message.c_str());
    }
}

AcDbObjectId AcDbSymbolTableRecord::dxfLookUp(AcDbDxfFiler* filer, AcDbObjectId tableId,
                                              std::string_view name) {
    // An empty name means no reference was given, so it yields null silently; only a name the
    // table lacks earns a warning.
    if (name.empty()) return AcDbObjectId::kNull;
    // A string view need not end in a null character, and the lookup takes a C string, hence the
    // copy.
    std::string key(name);
    AcDbObjectId id = idInTable(tableId, key.c_str());
    if (id.isNull()) {
        std::string message = "no table record named " + key;
        filer->warn(message.c_str());
    }
    return id;
}

AcDbObjectId AcDbSymbolTableRecord::idInTable(AcDbObjectId tableId, const char* name) {
    const AcDbSymbolTable* table = AcDbSymbolTable::cast(acdbStubObject(tableId));
    AcDbObjectId id;
    // An id that leads to no symbol table ends like an unknown name, so callers have one null
    // result to test.
    if (!table || table->getAt(name, id) != Acad::eOk) return AcDbObjectId::kNull;
    return id;
}
