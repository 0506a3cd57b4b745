/*
 * Builds a database from the items a section reader delivers. Each record becomes an object, has
 * its fields read, gets an id and is then filed with its owner; pointers to records not yet read
 * become ids whose objects arrive later. Sections without a model here are kept as tags, and
 * header variables wait until the end. finish() then files what had to wait, makes missing
 * containers and layers, applies the header, hands out the held handles and only then words the
 * warnings that need them. Trouble in a record becomes a warning; an error of the section reader
 * ends the load.
 */
#include "host/dxf/DxfDatabaseReader.h"

#include <algorithm>
#include <cstring>

#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbPolyFaceMesh.h"
#include "host/db/entities/AcDbPolygonMesh.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/entities/AcDbSequenceEnd.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/dxf/DxfClassCensus.h"
#include "host/dxf/DxfContainers.h"
#include "host/dxf/DxfDatabaseWriter.h"
#include "host/dxf/DxfHeaderMapping.h"
#include "host/dxf/DxfRecordFiler.h"
#include "host/dxf/DxfSectionReader.h"
#include "host/dxf/DxfTagResbuf.h"
#include "host/db/tables/AcDbLayerTableRecord.h"

namespace {
// The fallback stands in only for a missing tag; a tag that holds 0 answers 0.
int intTag(const DxfRawObject& raw, int code, int fallback = 0) {
    const DxfTag* t = raw.find(code);
    return t ? static_cast<int>(t->integer) : fallback;
}

std::string hex(std::uint64_t handle) {
    // Sixteen digits of a 64-bit handle and the terminator.
    char buf[17];
    AcDbHandle(handle).getIntoAsciiBuffer(buf);
    return buf;
}

}  // namespace

DxfDatabaseReader::DxfDatabaseReader(DxfLoadReport& report) : m_report(report) {}
DxfDatabaseReader::~DxfDatabaseReader() {
    // finish() releases these values and empties the list; what is left here belongs to a load
    // that stopped early.
    for (auto& entry : m_header) acutRelRb(entry.second);
}

// Any other name, CLASSES among them, gives kNoSection, which makes read() keep the section as
// tags.
DxfDatabaseReader::Section DxfDatabaseReader::sectionOf(std::string_view name) {
    if (name == "HEADER") return kHeaderSection;
    if (name == "TABLES") return kTablesSection;
    if (name == "BLOCKS") return kBlocksSection;
    if (name == "ENTITIES") return kEntitiesSection;
    if (name == "OBJECTS") return kObjectsSection;
    return kNoSection;
}

// Class names come from string literals, so their addresses key the cache.
AcRxClass* DxfDatabaseReader::classNamed(const char* name) {
    auto [it, added] = m_classesByName.try_emplace(name, nullptr);
    // A name that is not registered is cached as null as well, so it is looked up only once.
    if (added) it->second = static_cast<AcRxClass*>(acrxClassDictionary()->at(name));
    return it->second;
}

AcDbObject* DxfDatabaseReader::createByClassName(const char* name) {
    AcRxClass* cls = classNamed(name);
    return cls ? AcDbObject::cast(cls->create()) : nullptr;
}

// Entities come in long runs of one owner: the last block record found is kept.
// Objects of the database being read are never replaced, so the pointer holds.
AcDbBlockTableRecord* DxfDatabaseReader::blockRecordOf(AcDbObjectId id) {
    // Tested before the cache, because a null id would equal m_lastBlockId while no block has been
    // found yet.
    if (id.isNull()) return nullptr;
    if (id == m_lastBlockId) return m_lastBlock;
    auto* btr = dxfPeek<AcDbBlockTableRecord>(id);
    // Misses are not kept: the record may still arrive, and the next call must look again.
    if (btr) {
        m_lastBlockId = id;
        m_lastBlock = btr;
    }
    return btr;
}

// What placing an object needs to know of its class, asked once per class:
// the few dozen classes of a drawing sit in a small open-addressed table.
DxfDatabaseReader::ClassKind DxfDatabaseReader::kindOf(const AcDbObject* object) {
    const AcRxClass* cls = object->isA();
    // Masking replaces a division and works only while the number of slots is a power of two.
    const std::size_t mask = m_kindSlots.size() - 1;
    // The low four bits of an address vary little because of alignment, so they are dropped:
    // classes at 0x1230 and 0x1240 start from 0x123 and 0x124, which are neighbouring slots. A
    // taken slot sends the search on to the next, wrapping at the end.
    std::size_t i = (reinterpret_cast<std::uintptr_t>(cls) >> 4) & mask;
    for (std::size_t probes = 0; probes <= mask; ++probes, i = (i + 1) & mask) {
        KindSlot& slot = m_kindSlots[i];
        if (slot.cls == cls) return slot.kind;
        if (!slot.cls) {
            slot.cls = cls;
            slot.kind = kindOfClass(object);
            return slot.kind;
        }
    }
    return kindOfClass(object);  // more classes than slots
}

DxfDatabaseReader::ClassKind DxfDatabaseReader::kindOfClass(const AcDbObject* object) {
    // The casts depend on the run-time class alone, so the answer for one object holds for every
    // object of its class.
    ClassKind kind;
    kind.table = AcDbSymbolTable::cast(object) != nullptr;
    kind.record = AcDbSymbolTableRecord::cast(object) != nullptr;
    kind.entity = AcDbEntity::cast(object) != nullptr;
    return kind;
}

// The host class of a record type (LINE, DICTIONARY, ...), null for types
// only the file's classes or a proxy stand for; cached like kindOf.
AcRxClass* DxfDatabaseReader::classOfType(std::string_view type) {
    // The 32-bit FNV-1a hash. The cast to unsigned char keeps bytes above 0x7F from being
    // sign-extended, which would change the upper bits of the hash.
    std::uint32_t h = 2166136261u;
    for (char c : type) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const std::size_t mask = m_typeSlots.size() - 1;
    std::size_t i = h & mask;
    for (std::size_t probes = 0; probes <= mask; ++probes, i = (i + 1) & mask) {
        TypeSlot& slot = m_typeSlots[i];
        // The filled flag marks a used slot, since a null class is a valid cached answer for a
        // type the host does not know.
        if (slot.filled && slot.type == type) return slot.cls;
        if (!slot.filled) {
            slot.filled = true;
            // The text is copied because the view points into the record being read.
            slot.type.assign(type);
            slot.cls = objectClassOfType(type);
            return slot.cls;
        }
    }
    return objectClassOfType(type);  // more types than slots
}

// Classes not derived from AcDbObject count as unknown, and createObject relies on this when it
// casts a new instance without a check.
AcRxClass* DxfDatabaseReader::objectClassOfType(std::string_view type) {
    AcRxClass* known = acdbClassFromDxfName(type);
    return known && known->isDerivedFrom(AcDbObject::desc()) ? known : nullptr;
}

// A warning names the record (its type and handle) and, while it is read,
// its line: "LINE 2A, line 1204: duplicate handle, ...".
void DxfDatabaseReader::warn(std::uint64_t handle, const char* what) {
    std::string text;
    // While a record is being read its own handle replaces a zero one, so the filer's callback can
    // pass 0. Once m_raw is cleared, the handle given is looked up to find the type, and with
    // handle 0 the message stands alone.
    if (m_raw) {
        if (!handle && m_raw->hasHandle) handle = m_raw->handle;
        text = std::string(m_raw->type) + (handle ? " " + hex(handle) : std::string(" without handle")) + ", line " +
               std::to_string(m_raw->where) + ": ";
    } else if (handle) {
        AcDbObjectId id;
        // Looks up without creating: a warning must not add an id to the database.
        AcDbStub* s = m_db->getAcDbObjectId(id, false, AcDbHandle(handle)) == Acad::eOk ? AcDbIdTable::instance().stub(id)
                                                                                          : nullptr;
        text = (s && s->object ? std::string(dxfTypeNameOf(s->object)) + " " : std::string("handle ")) + hex(handle) + ": ";
    }
    text += what;
    m_report.warnings.push_back(std::move(text));
}

// Turns a file handle into an id, creating the id when its object has not been read yet; that lets
// records point forward. Handle 0 gives the null id.
AcDbObjectId DxfDatabaseReader::idOf(std::uint64_t handle) {
    AcDbObjectId id;
    if (handle == 0) return id;
    m_db->getAcDbObjectId(id, true, AcDbHandle(handle));
    // Objects are never taken out while reading: only forward references can dangle.
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    // The second value is the record that points, or 0 for a header variable or a record without a
    // handle. readObject notes the latter so that finish() can fill in the new handle.
    if (s && !s->object) m_referenced.push_back({id.asOldId(), m_raw && m_raw->hasHandle ? m_raw->handle : 0});
    return id;
}

std::unique_ptr<AcDbDatabase> DxfDatabaseReader::read(DxfSectionReader& sections) {
    m_heap.expect(sections.tokens().size());
    // A record takes some hundred bytes of a file or more: room in the id
    // table for what a file of this size may hold. Room not used is never
    // touched, so it takes no memory.
    constexpr std::size_t kLeastRecordBytes = 128;
    // Files under 4 MiB reserve nothing. One of 8 MiB asks for 8388608 / 128 = 65536 more ids.
    if (sections.tokens().size() >= (4u << 20)) AcDbIdTable::instance().reserveMore(sections.tokens().size() / kLeastRecordBytes);
    m_db = std::make_unique<AcDbDatabase>(false, true);
    m_db->holdNewHandles();
    m_report.version = m_version;  // a file without $ACADVER is R12
    // This filer serves files that never state a version; readHeaderVariable replaces it when
    // $ACADVER comes.
    m_filer = std::make_unique<DxfRecordFiler>(
        m_db.get(), m_version, [this](const char* message) { warn(0, message); },
        [this](std::uint64_t handle) { return idOf(handle); });

    Section section = kNoSection;
    for (;;) {
        DxfSectionReader::Item item = sections.next();
        switch (item) {
            case DxfSectionReader::kError:
                // The unfinished database stays in m_db and the caller gets null with the error
                // text.
                m_report.error = sections.error();
                return nullptr;
            case DxfSectionReader::kEndOfFile:
                for (const std::string& r : sections.repairs()) m_report.warnings.push_back(r);
                finish();
                return std::move(m_db);
            case DxfSectionReader::kSectionBegin:
                section = sectionOf(sections.sectionName());
                // Tested at the start of both sections, so the layer table is made at most once
                // and one read from TABLES is left alone.
                if ((section == kBlocksSection || section == kEntitiesSection) && m_tables[kDxfLayerTable].isNull()) {
                    // Entities of a file without tables still name their layers: those are made.
                    dxfTable(m_db.get(), m_tables, kDxfLayerTable);
                    enterTables();
                }
                if (section == kNoSection) {
                    keepSection(sections);
                    // keepSection returns nothing, so a failure inside it has to be asked of the
                    // section reader.
                    if (sections.failed()) {
                        m_report.error = sections.error();
                        return nullptr;
                    }
                }
                break;
            case DxfSectionReader::kHeaderVariable:
                readHeaderVariable(sections);
                break;
            case DxfSectionReader::kClass:
                break;  // only inside kept sections
            case DxfSectionReader::kObject:
                // The raw record is used up within this call; nothing may hold on to it once the
                // reader moves on.
                readObject(sections.object(), section);
                m_heap.follow();
                break;
            case DxfSectionReader::kSectionEnd:
                section = kNoSection;
                // A polyline or insert cannot continue in another section, so one still open is
                // closed here.
                endSequence();
                break;
        }
    }
}

// A section the database does not model is kept tag by tag; CLASSES also
// tells which application each custom class belongs to.
void DxfDatabaseReader::keepSection(DxfSectionReader& sections) {
    AcDbFileSection kept;
    kept.name = sections.sectionName();
    DxfTagTextCollector text(kept.tags);
    // Tags that stand before the section's first record are kept too, in their place at the front.
    for (const DxfTag& t : sections.sectionPreamble()) text.tag(t);
    for (;;) {
        DxfSectionReader::Item item = sections.next();
        // On an error the part collected so far is dropped, while a file that ends inside the
        // section still has it stored.
        if (item == DxfSectionReader::kError) return;
        if (item == DxfSectionReader::kSectionEnd || item == DxfSectionReader::kEndOfFile) break;
        if (item == DxfSectionReader::kClass) {
            const DxfClassEntry& c = sections.classEntry();
            // The texts are copied because an entry's views last only until the reader moves on. A
            // second entry with the same DXF name replaces the first.
            m_fileClasses[std::string(c.dxfName)] = {std::string(c.appName), c.isEntity};
            text.classEntry(c);
        } else if (item == DxfSectionReader::kObject) {
            text.record(sections.object());
        }
    }
    text.finish();
    m_db->addFileSection(std::move(kept));
}

void DxfDatabaseReader::readHeaderVariable(DxfSectionReader& sections) {
    const DxfHeaderVariable& var = sections.headerVariable();
    const DxfTag* value = var.value();
    if (var.name == "$ACADVER" && value) {
        m_version = dxfVersionFromNumber(sections.version());
        m_report.version = m_version;
        // Records after this point are read by the rules of the stated version, so the filer is
        // rebuilt with it.
        m_filer = std::make_unique<DxfRecordFiler>(
            m_db.get(), m_version, [this](const char* message) { warn(0, message); },
            [this](std::uint64_t handle) { return idOf(handle); });
    }
    if (var.name == "$HANDSEED" && value) {
        // Objects made while reading (a layer an entity names, say) take
        // handles above every handle the file uses.
        m_fileHandseed = value->handle();
        // The seed is only ever raised: lowering it could hand out handles that are already taken.
        if (m_fileHandseed > m_db->handseed().value()) m_db->setHandseed(AcDbHandle(m_fileHandseed));
    }
    // Names are kept without their "$"; a name that lacks it loses nothing.
    std::string_view name = var.name;
    if (!name.empty() && name.front() == '$') name.remove_prefix(1);
    // The value list belongs to m_header from here on. It is applied in finish(), because it may
    // name layers, styles or blocks that come later in the file.
    if (!name.empty())
        m_header.emplace_back(std::string(name), dxfHeaderValue(var, [this](std::uint64_t h) { return idOf(h); }));
}

// Chooses the class in a fixed order: a table by its name, a table record by its type, a shared
// name by its flags, then the host's own class, and at last a proxy, which lets unknown types
// survive the load. Null means that the record is skipped.
AcDbObject* DxfDatabaseReader::createObject(const DxfRawObject& raw, bool inEntitySection) {
    std::string_view type = raw.type;
    if (type == "TABLE") {
        const DxfTag* name = raw.find(2);
        // A TABLE without a name, or with one that is not among the nine, cannot be given a class.
        int index = name ? dxfTableIndexOf(name->text) : -1;
        if (index < 0) return nullptr;
        return createByClassName(kDxfTables[index].tableClass);
    }
    // A record is one by its type, also where no table of its kind is open.
    int tableIndex = dxfTableIndexOf(type);
    // For example LTYPE has index 1 and becomes an AcDbLinetypeTableRecord.
    if (tableIndex >= 0) return createByClassName(kDxfTables[tableIndex].recordClass);
    // Names several classes share (POLYLINE, VERTEX, INSERT, DIMENSION) are
    // told apart by the class factory, like every other name.
    if (acdbDxfNameIsShared(type)) {
        const int flags = intTag(raw, 70);
        if (type == "POLYLINE") {
            // Remembered until the next POLYLINE, because the VERTEX records that follow pass it
            // to the factory to get the matching vertex class.
            m_complexIs3d = (flags & AcDbPolylineFlags::k3dPolyline) != 0;
            m_complexIsMesh = (flags & (AcDbPolylineFlags::kPolygonMesh | AcDbPolylineFlags::kPolyfaceMesh)) != 0;
        }
        // When the factory has no name, or the class is not registered, the search goes on below.
        if (const char* shared = acdbDxfRecordClassName(type, flags, intTag(raw, 71), false, m_complexIs3d))
            if (AcDbObject* object = createByClassName(shared)) return object;
    }
    if (AcRxClass* known = classOfType(type))
        if (AcRxObject* made = known->create()) return static_cast<AcDbObject*>(made);
    auto fileClass = m_fileClasses.find(type);
    // The file's own CLASSES entry decides between entity and object; the section the record
    // stands in is only the fallback.
    bool isEntity = fileClass != m_fileClasses.end() ? fileClass->second.second : inEntitySection;
    const char* appName = fileClass != m_fileClasses.end() ? fileClass->second.first.c_str() : "";
    return acdbCreateProxy(std::string(type).c_str(), appName, isEntity);
}

// Gives the object its id, under the file's handle when that can be used and otherwise under a new
// one. With a null result the object was not taken, and the caller must delete it.
AcDbObjectId DxfDatabaseReader::placeObject(const DxfRawObject& raw, AcDbObject* object) {
    AcDbObjectId id;
    if (raw.hasHandle && raw.handle != 0) {
        Acad::ErrorStatus es = m_db->addAcDbObjectWithHandle(id, object, AcDbHandle(raw.handle));
        if (es == Acad::eOk) return id;
        warn(raw.handle, es == Acad::eHandleInUse ? "duplicate handle, object given a new handle"
                                                  : "bad handle, object given a new handle");
    } else if (m_version > AcDb::kDHL_1009) {
        warn(0, ("missing handle of a " + std::string(raw.type) + ", one assigned").c_str());
    }
    // The database holds new handles until the whole file is read.
    if (m_db->addAcDbObject(id, object) != Acad::eOk) return id;
    // Tells readObject that this record's warnings and references need the new handle filled in
    // later.
    m_givenNewHandle = id;
    object->close();
    return id;
}

// Carries over what any object may have besides its own fields: reactors, extension dictionary,
// application groups and extended data. The last two become linked lists built through a pointer
// to the last link, so the first node needs no special case.
void DxfDatabaseReader::applyCommonParts(const DxfRawObject& raw, AcDbObject* object) {
    for (std::uint64_t h : raw.reactors) object->addPersistentReactor(idOf(h));
    if (raw.hasXDictionary) object->setExtensionDictionary(idOf(raw.xdictionary));
    if (!raw.appGroups.empty()) {
        resbuf* head = nullptr;
        resbuf** tail = &head;
        for (const DxfTagRange& group : raw.appGroups) {
            // A group MYAPP becomes 102 "{MYAPP", its tags and 102 "}", the form it has in the
            // file.
            std::string open = "{" + std::string(group.name);
            *tail = acutNewRb(102);
            (*tail)->resval.rstring = acutNewString(open.c_str());
            tail = &(*tail)->rbnext;
            for (const DxfTag& t : raw.groupTagsOf(group)) {
                *tail = dxfTagToResbuf(t, [this](std::uint64_t h) { return idOf(h); });
                // A tag that converts to nothing leaves the link null and the tail in place, so
                // the next node fills the same link.
                if (*tail) tail = &(*tail)->rbnext;
            }
            *tail = acutNewRb(102);
            (*tail)->resval.rstring = acutNewString("}");
            tail = &(*tail)->rbnext;
        }
        // This list is not released here, unlike the one for extended data below.
        object->setApplicationGroups(head);
    }
    if (!raw.xdata.empty()) {
        resbuf* head = nullptr;
        resbuf** tail = &head;
        for (const DxfTagRange& app : raw.xdata) {
            std::string name(app.name);
            *tail = acutNewRb(1001);
            (*tail)->resval.rstring = acutNewString(name.c_str());
            tail = &(*tail)->rbnext;
            for (const DxfTag& t : raw.xdataTagsOf(app)) {
                *tail = dxfTagToResbuf(t, [this](std::uint64_t h) { return idOf(h); });
                if (*tail) tail = &(*tail)->rbnext;
            }
        }
        // Refused extended data costs only itself: the object stays, and the list is released in
        // either case.
        if (object->setXData(head) != Acad::eOk) warn(raw.handle, "extended data not understood, dropped");
        acutRelRb(head);
    }
    if (raw.damage & DxfRawObject::kUnclosedGroup) warn(raw.handle, "application group not closed");
    if (raw.damage & DxfRawObject::kMisplacedXData) warn(raw.handle, "tags after extended data ignored");
}

// Files a placed object with its owner. Tables and plain objects just take the owner their pointer
// names; table records, block begins and ends, sub-entities and entities are also entered in their
// container, and where they stand in the file can outweigh the pointer. The state carried between
// calls is the open table, the open block and the open polyline or insert.
void DxfDatabaseReader::enterInOwner(const DxfRawObject& raw, AcDbObjectId id, AcDbObject* object,
                                     Section section) {
    std::string_view type = raw.type;
    AcDbObjectId owner = raw.hasOwner ? idOf(raw.owner) : AcDbObjectId::kNull;
    const ClassKind kind = kindOf(object);

    if (kind.table) {
        object->setOwnerIdDirect(owner);
        return;
    }
    if (kind.record) {
        // A record is filed by where it stands: in the table it appears in
        // when that is of its kind, else in the table of its kind; whatever
        // its owner pointer says. Records read before their table are
        // filed once every table is known.
        const int index = dxfTableIndexOf(type);
        // With the LTYPE table open (index 1), a LAYER record (index 2) goes to m_tables[2] and is
        // reported.
        const bool inItsTable = !m_currentTable.isNull() && index == m_currentTableIndex;
        AcDbObjectId table = inItsTable ? m_currentTable : index >= 0 ? m_tables[index] : AcDbObjectId::kNull;
        if (!m_currentTable.isNull() && !inItsTable)
            warn(raw.handle, ("table record " + std::string(type) + " in another table; filed in its own").c_str());
        else if (m_currentTable.isNull())
            warn(raw.handle, ("table record " + std::string(type) + " outside its table; filed in its table").c_str());
        else if (raw.hasOwner && owner != table)
            warn(raw.handle, "table record's owner is not the table it stands in; owner set to its table");
        auto* symbols = dxfPeek<AcDbSymbolTable>(table);
        if (!symbols) {
            // The table has not been read yet, so the owner is provisional and finish() files the
            // record.
            object->setOwnerIdDirect(owner);
            m_strayRecords.push_back({id, index});
            return;
        }
        object->setOwnerIdDirect(table);
        symbols->addRecordDirect(id);
        return;
    }
    if (type == "BLOCK" || type == "ENDBLK") {
        // A sequence left open must not reach across the edge of a block.
        endSequence();
        AcDbObjectId block = owner;
        if (type == "BLOCK" && (block.isNull() || !dxfPeek<AcDbBlockTableRecord>(block))) {
            // Drawings without block records name the block in its BLOCK entity
            // (in its 3 when its 2 is missing, as the block begin reads it).
            const DxfTag* name = raw.find(2);
            if (!name) name = raw.find(3);
            block = dxfBlockRecordFor(m_db.get(), m_tables[kDxfBlockTable],
                                      name ? std::string(name->text) : std::string());
        }
        // An ENDBLK ends the block it stands in when its pointer names no block.
        if (type == "ENDBLK" && !dxfPeek<AcDbBlockTableRecord>(block)) block = m_currentBlock;
        auto* btr = dxfPeek<AcDbBlockTableRecord>(block);
        object->setOwnerIdDirect(block);
        if (!btr) {
            warn(raw.handle, "block entity without its block");
            return;
        }
        if (type == "BLOCK") {
            btr->setBlockBeginDirect(id);
            // Matters for a record that has no name yet; a named one is left as it is.
            dxfApplyBlockEntity(btr, raw);
            // Entities of the BLOCKS section whose owner is not usable go to this block until its
            // ENDBLK.
            m_currentBlock = block;
        } else {
            btr->setBlockEndDirect(id);
            m_currentBlock.setNull();
        }
        return;
    }
    if (!kind.entity) {
        object->setOwnerIdDirect(owner);
        return;
    }
    // An ATTRIB outside an open sequence is handled as an ordinary entity, while VERTEX and SEQEND
    // are sub-entities anywhere.
    bool subEntity = type == "VERTEX" || type == "SEQEND" || (type == "ATTRIB" && !m_currentComplex.isNull());
    if (subEntity) {
        // The entity they follow owns them, whatever their 330 says (writers differ).
        if (m_currentComplex.isNull())
            warn(raw.handle, (std::string(type) + " without its polyline or insert").c_str());
        else
            owner = m_currentComplex;
        object->setOwnerIdDirect(owner);
        // Without an open sequence the record's own owner pointer is tried, so a vertex that names
        // its polyline still joins it.
        attachSubEntity(owner, id, type == "SEQEND");
        if (type == "SEQEND") m_currentComplex.setNull();
        return;
    }
    // Any entity that is not part of the sequence ends it, so a missing SEQEND is made before this
    // one is filed.
    endSequence();
    AcDbBlockTableRecord* btr = blockRecordOf(owner);
    // Without a usable owner, an entity in BLOCKS belongs to the open block. Elsewhere group 67
    // decides: 1 puts it in paper space, 0 or no tag in model space.
    if (!btr) {
        if (section == kBlocksSection) owner = m_currentBlock;
        else owner = dxfBlockRecordFor(m_db.get(), m_tables[kDxfBlockTable],
                                       intTag(raw, 67) ? "*Paper_Space" : "*Model_Space");
        btr = blockRecordOf(owner);
    }
    object->setOwnerIdDirect(owner);
    if (btr) btr->appendEntityDirect(id);
    else warn(raw.handle, "entity owner is not a block");
    // Opens a sequence: a polyline always does, an insert only when its group 66 says that
    // attributes follow.
    if (type == "POLYLINE" || (type == "INSERT" && intTag(raw, 66))) m_currentComplex = id;
}

// A polyline, or a block reference with attributes, that the file did not
// close gets its SEQEND: written without one, a stray vertex or attribute
// after it would join it on the next load.
void DxfDatabaseReader::endSequence() {
    const AcDbObjectId complex = m_currentComplex;
    // Cleared before anything else, so the sequence is closed whichever way this call returns, and
    // a second call does nothing.
    m_currentComplex.setNull();
    AcDbStub* s = complex.isNull() ? nullptr : AcDbIdTable::instance().stub(complex);
    auto* owner = s ? AcDbEntity::cast(s->object) : nullptr;
    bool open = false;
    // An insert without attributes needs no SEQEND, whereas a polyline needs one even when it has
    // no vertices.
    if (auto* ref = AcDbBlockReference::cast(owner)) open = ref->sequenceEndId().isNull() && !ref->attributeIds().empty();
    else if (auto* p2 = AcDb2dPolyline::cast(owner)) open = p2->sequenceEndId().isNull();
    else if (auto* p3 = AcDb3dPolyline::cast(owner)) open = p3->sequenceEndId().isNull();
    else if (auto* faces = AcDbPolyFaceMesh::cast(owner)) open = faces->sequenceEndId().isNull();
    else if (auto* mesh = AcDbPolygonMesh::cast(owner)) open = mesh->sequenceEndId().isNull();
    if (!open) return;
    auto* end = new AcDbSequenceEnd();
    // The end takes its owner's layer. An owner known only by a layer name has a null id here, and
    // makeNamedLayers deals with such entities later.
    if (!owner->layerId().isNull()) end->setLayer(owner->layerId());
    AcDbObjectId id;
    if (m_db->addAcDbObject(id, end) != Acad::eOk) {
        delete end;
        return;
    }
    end->setOwnerIdDirect(complex);
    end->close();
    attachSubEntity(complex, id, true);
    warn(s->handle, (std::string(dxfTypeNameOf(owner)) + " without its SEQEND; one made").c_str());
}

// Vertices, attributes and the sequence end join the entity that owns them.
void DxfDatabaseReader::attachSubEntity(AcDbObjectId ownerId, AcDbObjectId id, bool isSequenceEnd) {
    AcDbStub* s = AcDbIdTable::instance().stub(ownerId);
    // A null owner falls through every cast below and nothing is attached or reported.
    AcDbObject* owner = s ? s->object : nullptr;
    if (auto* p2 = AcDb2dPolyline::cast(owner)) {
        if (isSequenceEnd) p2->setSequenceEndDirect(id);
        else p2->appendVertexDirect(id);
    } else if (auto* p3 = AcDb3dPolyline::cast(owner)) {
        if (isSequenceEnd) p3->setSequenceEndDirect(id);
        else p3->appendVertexDirect(id);
    } else if (auto* faces = AcDbPolyFaceMesh::cast(owner)) {
        if (isSequenceEnd) faces->setSequenceEndDirect(id);
        else faces->appendVertexDirect(id);
    } else if (auto* mesh = AcDbPolygonMesh::cast(owner)) {
        if (isSequenceEnd) mesh->setSequenceEndDirect(id);
        else mesh->appendVertexDirect(id);
    } else if (auto* ref = AcDbBlockReference::cast(owner)) {
        if (isSequenceEnd) ref->setSequenceEndDirect(id);
        else ref->appendAttributeDirect(id);
    } else if (owner) {
        // The object keeps the owner id it was given; it is only left out of that entity's lists.
        warn(s->handle, "sub-entity of an entity that takes none");
    }
}

void DxfDatabaseReader::readObject(const DxfRawObject& raw, Section section) {
    m_raw = &raw;
    m_givenNewHandle.setNull();
    // These sizes mark where the record's own entries begin. With 5 warnings before and 7 after,
    // warnings 5 and 6 are its own, and the end index 7 is exclusive.
    const std::size_t firstWarning = m_report.warnings.size(), firstReference = m_referenced.size();
    readRecord(raw, section);
    if (!m_givenNewHandle.isNull() && m_report.warnings.size() > firstWarning)
        m_warnedWithNewHandle.push_back({firstWarning, m_report.warnings.size(), m_givenNewHandle});
    if (!m_givenNewHandle.isNull())
        for (std::size_t i = firstReference; i < m_referenced.size(); ++i)
            if (m_referenced[i].second == 0) m_referencedByNew.push_back({i, m_givenNewHandle});
    // The raw record ends with this call, and later warnings must not name it.
    m_raw = nullptr;
}

// New handles are given once the whole file is read: the warnings of a
// record that came without a usable handle then name the one it was given.
void DxfDatabaseReader::nameNewHandles() {
    for (const WarnedWithNewHandle& w : m_warnedWithNewHandle) {
        const std::string handle = hex(w.id.handle().value());
        for (std::size_t i = w.firstWarning; i < w.endWarning; ++i) {
            std::string& text = m_report.warnings[i];
            for (const auto& [placeholder, named] :
                 {std::pair<std::string, std::string>{" without handle, line ", " " + handle + " (no handle in the file), line "},
                  {"given a new handle", "given the new handle " + handle}})
                if (std::size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), named);
        }
    }
    m_warnedWithNewHandle.clear();
}

// Takes one record from tags to a filed object: create, read the fields, add the common parts,
// place under an id, enter in the owner. Owner filing comes last because it needs the id.
void DxfDatabaseReader::readRecord(const DxfRawObject& raw, Section section) {
    if (section == kNoSection || section == kHeaderSection) return;
    if (raw.type == "ENDTAB") {
        m_currentTable.setNull();
        return;
    }
    bool inEntitySection = section == kEntitiesSection || section == kBlocksSection;
    // A table that was never closed by ENDTAB ends with its section.
    if (section != kTablesSection) m_currentTable.setNull();
    AcDbObject* object = createObject(raw, inEntitySection);
    if (!object) {
        warn(raw.handle, ("record " + std::string(raw.type) + " not understood, skipped").c_str());
        return;
    }
    std::span<const DxfTag> tags(raw.tags);
    // For a TABLE the tags before its handle, the table's name among them, are not passed to the
    // object. The minimum keeps the cut within the list: 2 tags before the handle out of 5 leave
    // 3.
    if (raw.type == "TABLE") tags = tags.subspan(std::min<std::size_t>(raw.tagsBeforeHandle, tags.size()));
    m_filer->setTags(tags, raw.markers == 0);
    Acad::ErrorStatus es = object->dxfInFields(m_filer.get());
    // The object is kept with whatever fields it took; only the warning tells of the trouble.
    if (es != Acad::eOk)
        warn(raw.handle, ("fields of a " + std::string(raw.type) + " not understood (" +
                          Acad::errorStatusName(es) + ")").c_str());
    applyCommonParts(raw, object);
    AcDbObjectId id = placeObject(raw, object);
    if (id.isNull()) {
        // Placing failed, so the object still belongs to this method.
        delete object;
        return;
    }
    if (raw.type == "TABLE") {
        const DxfTag* name = raw.find(2);
        int index = name ? dxfTableIndexOf(name->text) : -1;
        if (index >= 0) {
            // The first table of a kind keeps its slot, so ids entered in the database do not
            // change under records already read.
            if (!m_tables[index].isNull()) warn(raw.handle, "second table of one kind");
            else m_tables[index] = id;
        }
        m_currentTable = id;
        m_currentTableIndex = index;
        // Records read later look names up in the tables read so far.
        enterTables();
    }
    // In DXF the first dictionary of the OBJECTS section is the named-object dictionary.
    if (section == kObjectsSection && m_namedObjectsDictionary.isNull() && raw.type == "DICTIONARY")
        m_namedObjectsDictionary = id;
    enterInOwner(raw, id, object, section);
}

// The steps depend on each other: stray records need their tables, layers and header values need
// the containers, and the warnings about pointers need the final handles. Move one only after
// checking what the later ones read.
void DxfDatabaseReader::finish() {
    for (const StrayRecord& stray : m_strayRecords) {
        // A record whose type is not a table name has no table to go to and keeps the owner from
        // the file.
        if (stray.tableIndex < 0) continue;
        // Makes the table when the file had none, which also fills the m_tables slot used below.
        auto* symbols = dxfPeek<AcDbSymbolTable>(dxfTable(m_db.get(), m_tables, stray.tableIndex));
        AcDbStub* s = AcDbIdTable::instance().stub(stray.id);
        if (!symbols || !s || !s->object) continue;
        s->object->setOwnerIdDirect(m_tables[stray.tableIndex]);
        symbols->addRecordDirect(stray.id);
    }
    // Named once they have their handles: the load may have made the record.
    std::vector<AcDbObjectId> blocksWithoutEnd;
    // Must run before ensureContainers, which gives every block its missing end and would leave
    // nothing to find. Blocks without a begin object are not reported.
    if (auto* blocks = dxfPeek<AcDbSymbolTable>(m_tables[kDxfBlockTable]))
        for (AcDbObjectId id : blocks->recordIds())
            if (auto* btr = dxfPeek<AcDbBlockTableRecord>(id); btr && !btr->blockBeginId().isNull() &&
                                                               btr->blockEndId().isNull())
                blocksWithoutEnd.push_back(id);
    // Comes before the layers and the header, since both need the tables entered in the database.
    ensureContainers();
    makeNamedLayers();
    // Header variables name layers, styles and blocks: set them once those are read.
    for (auto& [name, value] : m_header) {
        bool kept = false;
        if (!dxfApplyHeaderVariable(m_db.get(), name.c_str(), value, kept))
            warn(0, ("header variable $" + name + " has a value of another kind or names something the drawing lacks; ignored").c_str());
        else if (kept)
            warn(0, ("header variable $" + name + " has the value " + std::to_string(value->resval.rint) +
                     ", which is none of its values; kept as read, the default used").c_str());
        acutRelRb(value);
        // Cleared with the release, so no entry is left holding a freed list.
        value = nullptr;
    }
    m_header.clear();
    // Looked at once more before the held handles are given, so that they start no lower than the
    // file's own seed.
    if (m_fileHandseed > m_db->handseed().value()) m_db->setHandseed(AcDbHandle(m_fileHandseed));
    // From here on new objects have real handles; the steps below read them through id.handle().
    m_db->giveHeldHandles();
    nameNewHandles();
    for (AcDbObjectId id : blocksWithoutEnd) {
        std::string name;
        if (auto* btr = dxfPeek<AcDbBlockTableRecord>(id)) btr->getName(name);
        warn(id.handle().value(), ("block " + name + " has no ENDBLK; one made").c_str());
    }
    AcDbIdTable& table = AcDbIdTable::instance();
    // The indexes refer to the list in reading order, so this has to be done before it is sorted.
    for (const auto& [index, id] : m_referencedByNew) m_referenced[index].second = id.handle().value();
    m_referencedByNew.clear();
    // Each record that points at nothing is named, once per missing object.
    std::sort(m_referenced.begin(), m_referenced.end());
    m_referenced.erase(std::unique(m_referenced.begin(), m_referenced.end()), m_referenced.end());
    for (const auto& [v, referrer] : m_referenced) {
        AcDbStub* s = table.stub(AcDbObjectId::fromValue(v));
        // An id that still has no object was pointed to, but its record never came.
        if (s && !s->object)
            warn(referrer, (referrer ? "pointer to " + hex(s->handle) + " reaches no object"
                                     : "header variable's pointer to " + hex(s->handle) + " reaches no object").c_str());
    }
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbStub* s = table.stub(m_db->idAt(i));
        if (!s || !s->object) continue;
        AcDbObjectId owner = s->object->ownerId();
        if (owner.isNull()) {
            // The named-object dictionary and the symbol tables stand at the top of a drawing and
            // rightly have no owner.
            if (m_db->idAt(i) != m_db->namedObjectsDictionaryId() && !AcDbSymbolTable::cast(s->object))
                warn(s->handle, "object without owner");
        } else if (AcDbStub* o = table.stub(owner); !o || !o->object) {
            warn(s->handle, "dangling owner");
        }
    }
    // Done last, so that objects made during finish() are counted too.
    countFileClasses();
    m_report.objectCount = m_db->numIds();
}

void DxfDatabaseReader::countFileClasses() {
    // Nothing is counted unless the file had class entries and its CLASSES section was kept.
    AcDbFileSection* classes = m_fileClasses.empty() ? nullptr : m_db->fileSection("CLASSES");
    if (!classes) return;
    DxfClassCensus census(m_db.get());
    // A class that has an entry but no objects is stored with the count 0.
    for (const auto& [name, appAndKind] : m_fileClasses) classes->classCounts.emplace_back(name, census.count(name));
}

void DxfDatabaseReader::enterTables() {
    // Called again after each table read; kinds not read yet are entered as null ids and replaced
    // by a later call.
    m_db->setContainerIds(m_tables[kDxfBlockTable], m_tables[kDxfLayerTable], m_tables[kDxfTextStyleTable],
                          m_tables[kDxfLinetypeTable], m_tables[kDxfViewTable], m_tables[kDxfUcsTable],
                          m_tables[kDxfViewportTable], m_tables[kDxfRegAppTable], m_tables[kDxfDimStyleTable],
                          m_namedObjectsDictionary);
}

// Entities read before the layer table, or from a file without one, name
// their layers only as text. Their layers are made now, as they are for
// entities read after the table, so that what is written is what was read.
void DxfDatabaseReader::makeNamedLayers() {
    AcDbIdTable& table = AcDbIdTable::instance();
    const AcDbObjectId layers = m_db->layerTableId();
    // The number of ids grows as layers are added. The loop reaches those records too and passes
    // over them, since they are not entities.
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        AcDbStub* s = table.stub(m_db->idAt(i));
        auto* entity = s ? AcDbEntity::cast(s->object) : nullptr;
        // A proxy keeps its layer among its own tags, as read.
        if (!entity || !entity->layerId().isNull() || s->has(AcDbStub::kErased) || AcDbProxyEntity::cast(entity))
            continue;
        char* text = entity->layer();
        // An entity that gives no layer name goes to layer 0.
        const std::string name = text ? text : "0";
        acutDelString(text);
        AcDbObjectId layerId;
        AcDbSymbolTable* records = nullptr;
        // Without an open layer table no entity can be helped, so the whole pass ends.
        if (acdbOpenObject(records, layers, AcDb::kForWrite) != Acad::eOk) return;
        if (records->getAt(name.c_str(), layerId) != Acad::eOk) {
            auto* record = new AcDbLayerTableRecord();
            record->setName(name.c_str());
            if (records->add(layerId, record) == Acad::eOk) {
                record->close();
                // Reported once per layer, because the next entity with this name finds the
                // record.
                warn(0, ("layer " + name + " is not in the layer table; made").c_str());
            } else {
                delete record;
                layerId.setNull();
            }
        }
        // Closed before the entity is opened and given the layer, so the table is not held open
        // for writing during that step.
        records->close();
        AcDbEntity* writable = nullptr;
        if (!layerId.isNull() && acdbOpenObject(writable, m_db->idAt(i), AcDb::kForWrite) == Acad::eOk) {
            writable->setLayer(layerId);
            writable->close();
        }
    }
}

void DxfDatabaseReader::ensureContainers() {
    // The ids are passed by reference, so m_tables and the dictionary id also name whatever is
    // made here.
    dxfEnsureStandardContainers(m_db.get(), m_tables, m_namedObjectsDictionary);
}
