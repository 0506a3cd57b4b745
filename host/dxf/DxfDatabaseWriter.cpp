/*
 * Turns a drawing database into a DXF token stream, section by section, in the layout of the
 * version asked for. write() drives it: survey() first walks the database's ids, counting classes,
 * caching the kind of each class, grouping sub-entities under their owners and collecting the
 * records for OBJECTS, and the section writers then work from those results. Tables and blocks go
 * out record by record through the filer that m_filer points to during write(), while entities and
 * objects go through writeRecords(), which may format them in chunks on several threads. The
 * methods that format a record are const so that those chunks can share the one writer object.
 */
#include "host/dxf/DxfDatabaseWriter.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbSequenceEnd.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/rx/AcRxClass.h"
#include "host/dxf/DxfClassCensus.h"
#include "host/dxf/DxfClassEntry.h"
#include "host/dxf/DxfContainers.h"
#include "host/dxf/DxfFile.h"
#include "host/dxf/DxfFormatInOrder.h"
#include "host/dxf/DxfHeaderMapping.h"
#include "host/dxf/DxfOutFiler.h"
#include "host/dxf/DxfTagResbuf.h"
#include "host/dxf/DxfTokenWriter.h"
#include "host/dxf/DxfUsableProcessors.h"

namespace {
// Null for an id without a stub, for a stub that holds no object and for an erased object, so
// callers need just one test before they write.
AcDbObject* live(AcDbObjectId id) {
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    return (s && s->object && !s->has(AcDbStub::kErased)) ? s->object : nullptr;
}

// The order must match kDxfTables, because writeTables and writeObject use the same index for
// both: index 7 is the dimension style table here and must name DIMSTYLE there. Indexes 0 to 7 are
// the tables R12 has; 8 falls to the default, the block table.
AcDbObjectId tableId(AcDbDatabase* db, int index) {
    switch (index) {
        case 0: return db->viewportTableId();
        case 1: return db->linetypeTableId();
        case 2: return db->layerTableId();
        case 3: return db->textStyleTableId();
        case 4: return db->viewTableId();
        case 5: return db->UCSTableId();
        case 6: return db->regAppTableId();
        case 7: return db->dimStyleTableId();
        default: return db->blockTableId();
    }
}
}  // namespace

// A proxy answers with the name it carries. Otherwise the nearest class up the parent chain with a
// non-empty DXF name decides, so a class without a name of its own is written as its ancestor. An
// empty result makes survey() leave a non-entity object out of OBJECTS.
const char* dxfTypeNameOf(const AcDbObject* object) {
    if (const char* proxyName = acdbProxyDxfName(object)) return proxyName;
    for (const AcRxClass* cls = object->isA(); cls; cls = cls->myParent())
        if (*cls->dxfName()) return cls->dxfName();
    return "";
}

// At most 8 threads, however many processors there are. The count must be at least 1, since
// writeRecords uses it as the upper bound of a clamp that starts at 1.
DxfDatabaseWriter::DxfDatabaseWriter(AcDbDatabase* db, AcDb::AcDbDwgVersion version)
    : m_db(db), m_version(version), m_threads(std::min(dxfUsableProcessors(), 8u)) {}

// An explicit setting also turns off the scaling by record count in writeRecords, so even a short
// list gets the threads asked for. Zero is raised to 1 for both values, which keeps the chunk size
// usable as a divisor.
void DxfDatabaseWriter::setParallelism(unsigned threads, std::size_t chunkRecords) {
    m_parallelismSet = true;
    m_threads = std::max(threads, 1u);
    m_chunkRecords = std::max<std::size_t>(chunkRecords, 1);
}

DxfDatabaseWriter::~DxfDatabaseWriter() = default;

DxfDatabaseWriter::ClassKind DxfDatabaseWriter::kindOfClass(const AcDbObject* object) {
    ClassKind kind;
    kind.entity = AcDbEntity::cast(object) != nullptr;
    kind.symbolTable = AcDbSymbolTable::cast(object) != nullptr;
    kind.tableRecord = AcDbSymbolTableRecord::cast(object) != nullptr;
    kind.sequenceEnd = AcDbSequenceEnd::cast(object) != nullptr;
    // Proxies of one class can stand for different DXF types, so no name is cached for them;
    // typeNameOf then asks the object itself.
    if (!acdbProxyDxfName(object)) kind.typeName = dxfTypeNameOf(object);
    return kind;
}

// Fills the cache, and so belongs to the single-threaded survey; code that may run in chunks uses
// kindOf instead. Runs of objects of the same class skip the map lookup through m_lastClass.
const DxfDatabaseWriter::ClassKind& DxfDatabaseWriter::classify(const AcDbObject* object) {
    const AcRxClass* cls = object->isA();
    if (cls == m_lastClass) return *m_lastKind;
    auto [it, isNew] = m_kinds.try_emplace(cls);
    if (isNew) it->second = kindOfClass(object);
    m_lastClass = cls;
    m_lastKind = &it->second;
    return it->second;
}

// Looks up without inserting, which lets several threads call it at once. A class the survey did
// not meet is worked out afresh on each call.
DxfDatabaseWriter::ClassKind DxfDatabaseWriter::kindOf(const AcDbObject* object) const {
    auto it = m_kinds.find(object->isA());
    return it != m_kinds.end() ? it->second : kindOfClass(object);
}

const char* DxfDatabaseWriter::typeNameOf(const AcDbObject* object) const {
    const char* name = kindOf(object).typeName;
    return name ? name : dxfTypeNameOf(object);
}

// Must run before any section is written: writeClasses needs the census, writeEntityWithChildren
// the lists of sub-entities, and writeObjects the list m_objects.
void DxfDatabaseWriter::survey() {
    m_census = std::make_unique<DxfClassCensus>();
    const AcDbObjectId nod = m_db->namedObjectsDictionaryId();
    for (std::size_t i = 0; i < m_db->numIds(); ++i) {
        const AcDbObjectId id = m_db->idAt(i);
        AcDbObject* object = live(id);
        if (!object) continue;
        m_census->add(object);
        const ClassKind& kind = classify(object);
        if (kind.entity) {
            // Entities owned by entities (vertices, attributes, sequence ends) follow their owner.
            const AcDbObjectId ownerId = object->ownerId();
            AcDbObject* owner = live(ownerId);
            // An entity whose owner is not a live entity is not listed here; it is reached through
            // its block instead.
            if (!owner || !classify(owner).entity) continue;
            const std::uint32_t v = ownerId.asOldId();
            m_subEntities[v].push_back(id);
            // Grows to at least double, so rising ids do not cause a resize each time: with size
            // 101, id 101 needs 102 places and gets 202.
            if (v >= m_hasChildren.size()) m_hasChildren.resize(std::max<std::size_t>(v + 1, 2 * m_hasChildren.size()));
            m_hasChildren[v] = true;
        } else if (!kind.symbolTable && !kind.tableRecord && id != nod && *typeNameOf(object)) {
            m_objects.push_back(id);
        }
    }
}

void DxfDatabaseWriter::write(DxfTokenWriter& out) {
    DxfOutFiler filer(out, m_db, m_version);
    // Points at a local, so the methods that use m_filer work only while write() is running; it is
    // cleared before the local goes away.
    m_filer = &filer;
    survey();
    writeHeader(out);
    if (!isR12()) writeClasses(out);
    writeTables(out);
    writeBlocks(out);
    writeEntities(out);
    if (!isR12()) writeObjects(out);
    // Sections kept from the file follow the ones made here. CLASSES is merged by writeClasses and
    // HEADER is written anew, so a second copy of either is held back.
    for (const AcDbFileSection& section : m_db->fileSections())
        if (section.name != "CLASSES" && section.name != "HEADER") writeKeptSection(out, section.name.c_str());
    out.endOfFile();
    m_filer = nullptr;
}

void DxfDatabaseWriter::writeHeader(DxfTokenWriter& out) {
    out.beginSection("HEADER");
    out.headerVariable("$ACADVER");
    out.writeString(1, dxfVersionText(m_version));
    out.headerVariable("$HANDSEED");
    out.writeHandle(5, isR12() ? r12Handseed() : m_db->handseed().value());
    if (std::string page = dxfSavedCodePage(m_db, m_version); !page.empty()) {
        out.headerVariable("$DWGCODEPAGE");
        out.writeString(3, page);
    }
    dxfWriteHeaderVariables(m_db, out, m_version);
    out.endSection();
}

// R12 files carry no block records and no objects: the seed follows the
// objects written, so that a reader makes the rest with the handles they have now.
std::uint64_t DxfDatabaseWriter::r12Handseed() const {
    // One above the highest handle taken: if the highest is 0x2F, the seed is 0x30. With nothing
    // to take it stays 1.
    std::uint64_t seed = 1;
    auto take = [&seed](const AcDbObject* object) { seed = std::max(seed, object->objectId().handle().value() + 1); };
    for (std::size_t i = 0; i < m_db->numIds(); ++i)
        if (AcDbObject* object = live(m_db->idAt(i)); object && AcDbEntity::cast(object)) take(object);
    // The tables as writeTables writes them: a second table of a kind, read
    // from a damaged file, is not among them.
    for (int i = 0; i < 8; ++i) {
        auto* table = AcDbSymbolTable::cast(live(tableId(m_db, i)));
        if (!table) continue;
        take(table);
        for (AcDbObjectId id : table->recordIds())
            if (AcDbObject* record = live(id)) take(record);
    }
    return seed;
}

// The entries the file had, as it had them, with the instance count of a
// class whose objects changed in number written anew; then an entry for
// each class of the drawing's objects that needs one and had none.
void DxfDatabaseWriter::writeClasses(DxfTokenWriter& out) {
    const DxfClassCensus& census = *m_census;
    // DXF names already present in the kept entries, so that the second loop does not add an entry
    // for them again.
    std::set<std::string, std::less<>> listed;
    out.beginSection("CLASSES");
    if (const AcDbFileSection* kept = m_db->fileSection("CLASSES")) {
        std::string_view entry;  // the DXF name of the entry being written
        for (const auto& [code, text] : kept->tags) {
            // A new entry starts without a name, so a 91 that comes before its name is copied as
            // it stood and not matched against the previous class.
            if (code == 0) entry = {};
            if (code == 1) {
                entry = text;
                listed.insert(text);
            }
            if (code == 91 && !entry.empty()) {
                auto asRead = std::find_if(kept->classCounts.begin(), kept->classCounts.end(),
                                           [&](const auto& c) { return c.first == entry; });
                const std::int32_t now = census.count(entry);
                // The comparison is with the count taken at reading, not with the number in the
                // file. If the file said 12 while 3 objects were read, 12 is kept as long as there
                // are still 3; with 5 now, 5 is written.
                if (asRead != kept->classCounts.end() && asRead->second != now) {
                    out.writeInt(91, now);
                    continue;
                }
            }
            dxfWriteTagPair(out, code, text);
        }
    }
    for (const AcRxClass* cls : census.classesNeedingEntries()) {
        if (listed.count(cls->dxfName())) continue;
        DxfClassEntry entry;
        entry.dxfName = cls->dxfName();
        entry.cppName = cls->name();
        entry.appName = cls->appName();
        entry.proxyFlags = cls->proxyFlags();
        entry.hasInstanceCount = m_version >= AcDb::kDHL_1800;
        entry.instanceCount = census.count(entry.dxfName);
        entry.isEntity = cls->isDerivedFrom(AcDbEntity::desc());
        entry.write(out);
    }
    out.endSection();
}

void DxfDatabaseWriter::writeKeptSection(DxfTokenWriter& out, const char* name) {
    const AcDbFileSection* section = m_db->fileSection(name);
    if (!section) return;
    out.beginSection(name);
    dxfWriteTagList(out, section->tags);
    out.endSection();
}

// The filer must write to the same out, because the type, handle and owner go to out directly and
// the object's fields go through the filer; their order in the file depends on it.
void DxfDatabaseWriter::writeObject(DxfTokenWriter& out, DxfOutFiler* filer, const AcDbObject* object,
                                    const char* type) const {
    out.writeString(0, type);
    const ClassKind kind = kindOf(object);
    if (kind.symbolTable) {
        // A table names itself before its handle.
        int index = 0;
        // Comparing ids finds the table's place. If none of the first eight matches, index ends at
        // 8, the block table.
        for (; index < 8; ++index)
            if (tableId(m_db, index) == object->objectId()) break;
        out.writeString(2, kDxfTables[index].dxfName);
    }
    const bool dimStyle = std::strcmp(type, "DIMSTYLE") == 0;
    // In a DIMSTYLE record group 5 has served for a dimension variable, so the handle goes under
    // 105. The table that holds the styles is passed as "TABLE" and keeps 5.
    out.writeHandle(dimStyle ? 105 : 5, object->objectId().handle().value());
    if (!isR12()) {
        dxfWriteResbufChain(out, object->applicationGroups());
        if (const AcDbVoidPtrArray* reactors = object->reactors()) {
            bool any = false;
            // The array may hold only transient reactors, which have no handle to write; looking
            // first avoids an empty group.
            for (void* entry : *reactors) any = any || acdbIsPersistentReactor(entry);
            if (any) {
                out.writeString(102, "{ACAD_REACTORS");
                for (void* entry : *reactors)
                    if (acdbIsPersistentReactor(entry))
                        out.writeHandle(330, acdbPersistentReactorObjectId(entry).handle().value());
                out.writeString(102, "}");
            }
        }
        if (!object->extensionDictionary().isNull()) {
            out.writeString(102, "{ACAD_XDICTIONARY");
            out.writeHandle(360, object->extensionDictionary().handle().value());
            out.writeString(102, "}");
        }
        out.writeHandle(330, object->ownerId().handle().value());
    }
    object->dxfOutFields(filer);
    if (resbuf* xdata = object->xData()) {
        dxfWriteResbufChain(out, xdata);
        // The chain from xData() is the caller's to free, unlike the application groups above,
        // which are written and left alone.
        acutRelRb(xdata);
    }
}

// Calls itself for the children, so a child with sub-entities of its own brings them along. An
// erased entity is passed over together with what it owns.
void DxfDatabaseWriter::writeEntityWithChildren(DxfTokenWriter& out, DxfOutFiler* filer, AcDbObjectId id) const {
    AcDbObject* object = live(id);
    if (!object) return;
    writeObject(out, filer, object, typeNameOf(object));
    if (!hasChildren(id)) return;
    // The result of find is used unchecked, so hasChildren must be true only for ids that survey()
    // entered in m_subEntities.
    const std::vector<AcDbObjectId>& children = m_subEntities.find(id.asOldId())->second;
    // The sequence end closes the list, though it joined the database with
    // the first attribute or vertex and so stands before later ones.
    auto isSequenceEnd = [this](AcDbObjectId child) {
        const AcDbObject* o = live(child);
        // An erased child counts as no sequence end; the first loop takes it and the recursive
        // call drops it.
        return o && kindOf(o).sequenceEnd;
    };
    for (AcDbObjectId child : children)
        if (!isSequenceEnd(child)) writeEntityWithChildren(out, filer, child);
    for (AcDbObjectId child : children)
        if (isSequenceEnd(child)) writeEntityWithChildren(out, filer, child);
}

void DxfDatabaseWriter::writeRecords(DxfTokenWriter& out, const std::vector<AcDbObjectId>& ids, bool withChildren) {
    // Text in an older code page goes through converters of the codec that
    // are not made to be shared. A thread pays only for many chunks: each
    // starts by filling buffers of its own.
    unsigned threads = out.codec().isUtf8() ? m_threads : 1;
    if (!m_parallelismSet) {
        constexpr std::size_t kChunksPerThread = 32;
        // With chunks of 100 records, 10,000 ids give 10000 / 3200 = 3 threads, if that many are
        // allowed; fewer than 6,400 ids stay on one.
        threads = static_cast<unsigned>(std::clamp<std::size_t>(ids.size() / (kChunksPerThread * m_chunkRecords), 1, threads));
    }
    dxfFormatInOrder(out, ids.size(), m_chunkRecords, threads,
                     [&](DxfTokenWriter& chunk, std::size_t begin, std::size_t end) {
                         // Each chunk has its own filer bound to its own token writer; m_filer
                         // writes to the main stream and must not be used here.
                         DxfOutFiler filer(chunk, m_db, m_version);
                         for (std::size_t i = begin; i < end; ++i) {
                             if (withChildren) {
                                 writeEntityWithChildren(chunk, &filer, ids[i]);
                             } else if (AcDbObject* object = live(ids[i])) {
                                 writeObject(chunk, &filer, object, typeNameOf(object));
                             }
                         }
                     });
}

void DxfDatabaseWriter::writeTables(DxfTokenWriter& out) {
    out.beginSection("TABLES");
    // The ninth table, the block records, is left out for R12. r12Handseed walks the same first
    // eight, and the two must stay in step.
    int count = isR12() ? 8 : 9;
    for (int i = 0; i < count; ++i) {
        auto* table = AcDbSymbolTable::cast(live(tableId(m_db, i)));
        if (!table) continue;
        writeObject(out, m_filer, table, "TABLE");
        // Records are named after their table, not their class. The name must end in a null
        // character, since data() drops the length and writeObject compares it with strcmp.
        for (AcDbObjectId id : table->recordIds())
            if (AcDbObject* record = live(id)) writeObject(out, m_filer, record, kDxfTables[i].dxfName.data());
        out.writeString(0, "ENDTAB");
    }
    out.endSection();
}

namespace {
// A block's entities, erased ones among them: writing passes over those.
void appendBlockEntities(AcDbObjectId blockId, std::vector<AcDbObjectId>& ids) {
    if (auto* btr = AcDbBlockTableRecord::cast(live(blockId)))
        ids.insert(ids.end(), btr->entityIds().begin(), btr->entityIds().end());
}
}  // namespace

void DxfDatabaseWriter::writeBlockEntities(DxfTokenWriter& out, AcDbObjectId blockId) {
    std::vector<AcDbObjectId> ids;
    appendBlockEntities(blockId, ids);
    for (AcDbObjectId id : ids) writeEntityWithChildren(out, m_filer, id);
}

void DxfDatabaseWriter::writeBlocks(DxfTokenWriter& out) {
    out.beginSection("BLOCKS");
    auto* blocks = AcDbSymbolTable::cast(live(m_db->blockTableId()));
    if (blocks) {
        for (AcDbObjectId id : blocks->recordIds()) {
            auto* btr = AcDbBlockTableRecord::cast(live(id));
            if (!btr) continue;
            // Written by hand and not by writeObject, because a BLOCK record joins values of two
            // objects: the begin entity and the block table record, whose handle is also given as
            // owner.
            if (AcDbObject* begin = live(btr->blockBeginId())) {
                out.writeString(0, "BLOCK");
                out.writeHandle(5, begin->objectId().handle().value());
                if (!isR12()) {
                    dxfWriteResbufChain(out, begin->applicationGroups());
                    out.writeHandle(330, id.handle().value());
                }
                // The begin object's entity part, then the block's own values.
                if (auto* entity = AcDbEntity::cast(begin)) entity->AcDbEntity::dxfOutFields(m_filer);
                m_filer->writeSubclassMarker("AcDbBlockBegin");
                btr->dxfOutBlockBegin(m_filer);
                if (resbuf* xdata = begin->xData()) {
                    dxfWriteResbufChain(out, xdata);
                    acutRelRb(xdata);
                }
            }
            // The entities of these two blocks go in the ENTITIES section, so here their BLOCK and
            // ENDBLK stand with nothing between. Other blocks keep their entities inside.
            bool space = id == m_db->modelSpaceId() || id == m_db->paperSpaceId();
            if (!space) writeBlockEntities(out, id);
            if (AcDbObject* end = live(btr->blockEndId())) writeObject(out, m_filer, end, "ENDBLK");
        }
    }
    out.endSection();
}

void DxfDatabaseWriter::writeEntities(DxfTokenWriter& out) {
    out.beginSection("ENTITIES");
    std::vector<AcDbObjectId> ids;
    // Both spaces go into one list, model space first, so that it can be cut into chunks as a
    // whole.
    appendBlockEntities(m_db->modelSpaceId(), ids);
    appendBlockEntities(m_db->paperSpaceId(), ids);
    writeRecords(out, ids, true);
    out.endSection();
}

void DxfDatabaseWriter::writeObjects(DxfTokenWriter& out) {
    out.beginSection("OBJECTS");
    AcDbObjectId nod = m_db->namedObjectsDictionaryId();
    // Readers expect the named objects dictionary as the first record of OBJECTS, and the rest of
    // the drawing's dictionaries are found from it.
    if (AcDbObject* root = live(nod)) writeObject(out, m_filer, root, typeNameOf(root));
    writeRecords(out, m_objects, false);
    out.endSection();
}
