/*
 * Copies entities and the table records they need between databases: a drawing file into the
 * current drawing as a block or as its contents, or part of the current drawing out to a new file.
 * Each copy runs through a HostDeepClone and an id mapping from source to copy, with tables merged
 * before entities so that references to layers and blocks can be translated. Editor reactors are
 * told of each stage, and every begin notice is followed by its end or abort. The insert and
 * read-in paths erase what a failed copy left in the current drawing.
 */
#include "host/app/commands/HostBlockCommands.h"

#include <cmath>
#include <sys/stat.h>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDrawingIo.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/dxf/DxfFile.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/commands/HostDeepClone.h"
#include "host/app/commands/HostDrawCommands.h"
#include "host/app/commands/HostSelection.h"

namespace {
using S = HostCommandSupport;

// A directory or a missing path gives false, so neither is taken for a drawing.
bool isFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Answers may come quoted to keep their blanks.
std::string unquoted(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Only the last extension goes: "dir/a.b.dxf" gives "a.b". A name that starts with its only dot is
// kept whole.
std::string baseName(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The dot must come after the last slash: "v1.2/plan" has no extension although its folder has a
// dot.
bool hasExtension(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// Gives a null id for an empty name, an unknown block or a table that cannot be opened, so callers
// need only test isNull.
AcDbObjectId blockNamed(AcDbDatabase* db, const std::string& name) {
    AcDbObjectId id;
    AcDbBlockTable* table = nullptr;
    if (name.empty() || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name.c_str(), id);
    table->close();
    return id;
}

// A block can still list ids of erased entities. Opening each one for reading filters these out,
// and it is closed at once so that later code can open it again.
AcDbObjectIdArray liveEntitiesOf(AcDbObjectId blockId) {
    AcDbObjectIdArray ids;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        o->close();
        ids.append(id);
    }
    block->close();
    return ids;
}

// What a failed copy made is erased again, newest first.
void eraseCopies(const AcDbIdMapping& map) {
    const std::vector<AcDbIdPair>& pairs = map.pairs();
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        // A pair that is not marked cloned may lead to an object the drawing already had, which
        // must survive.
        if (!it->isCloned) continue;
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, it->value, AcDb::kForWrite) != Acad::eOk) continue;
        o->erase();
        o->close();
    }
}

void reportSkipped(const HostDeepClone& clone) {
    if (clone.skipped() == 0) return;
    S::print(std::to_string(clone.skipped()) + " object(s) could not be copied (" + clone.skippedClasses() + ").\n");
}

void listBlocks(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    S::print("Defined blocks.\n");
    int count = 0;
    AcDbBlockTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbBlockTableRecord* block = nullptr;
            if (it->getRecord(block, AcDb::kForRead) != Acad::eOk) continue;
            std::string name;
            block->getName(name);
            // Anonymous blocks, layouts and names that start with '*' are not the user's own, so
            // they are neither listed nor counted.
            bool user = !block->isAnonymous() && !block->isLayout() && name.rfind('*', 0) != 0;
            block->close();
            if (!user) continue;
            S::print("  \"" + name + "\"\n");
            ++count;
        }
        // The iterator belongs to the caller, and it is deleted before the table it walks is
        // closed.
        delete it;
    }
    table->close();
    S::print(std::to_string(count) + " user block(s).\n");
}

// Holds the definition's id and copied texts rather than an open object, so that nothing stays
// open while the user is being asked.
struct AttributePrompt {
    AcDbObjectId definition;
    std::string prompt;
    std::string value;
    bool preset = false;
};

// The values of the block's attributes, asked in definition order; preset
// ones take their default. False when a prompt was cancelled.
bool askAttributes(AcDbObjectId blockId, std::vector<AttributePrompt>& prompts) {
    for (const AcDbObjectId& id : liveEntitiesOf(blockId)) {
        AcDbAttributeDefinition* def = nullptr;
        if (acdbOpenObject(def, id, AcDb::kForRead) != Acad::eOk) continue;
        // Constant attributes are neither asked for nor added to the reference. Preset ones join
        // the list so that they get an attribute, but raise no question.
        if (!def->isConstant()) {
            // A definition without a prompt text is asked for by its tag.
            std::string prompt = *def->promptConst() ? def->promptConst() : def->tagConst();
            prompts.push_back(AttributePrompt{id, prompt, def->textStringConst(), def->isPreset()});
        }
        def->close();
    }
    bool asked = false;
    for (AttributePrompt& p : prompts) {
        if (p.preset) continue;
        if (!asked) S::print("Enter attribute values\n");
        asked = true;
        char value[1024];
        std::string text = p.prompt + (p.value.empty() ? "" : " <" + p.value + ">") + ": ";
        // The 1 lets the value contain blanks. A cancel here comes before the reference exists, so
        // the drawing stays unchanged.
        if (acedGetString(1, text.c_str(), value, sizeof value) != RTNORM) return false;
        // An empty answer keeps the definition's default, which the prompt showed in angle
        // brackets.
        if (*value) p.value = value;
    }
    return true;
}

void addAttributes(AcDbObjectId refId, const std::vector<AttributePrompt>& prompts) {
    AcDbBlockReference* ref = nullptr;
    if (prompts.empty() || acdbOpenObject(ref, refId, AcDb::kForWrite) != Acad::eOk) return;
    // Takes positions from the block's own coordinates to where this reference puts them, with its
    // scale and rotation. The reference must therefore have both set before its attributes are
    // made.
    AcGeMatrix3d xform = ref->blockTransform();
    for (const AttributePrompt& p : prompts) {
        AcDbAttributeDefinition* def = nullptr;
        if (acdbOpenObject(def, p.definition, AcDb::kForRead) != Acad::eOk) continue;
        auto* att = new AcDbAttribute();
        att->setAttributeFromBlock(def, xform);
        def->close();
        // Set after setAttributeFromBlock, so that the user's value replaces the text taken from
        // the definition.
        att->setTextString(p.value.c_str());
        // An attribute that was not appended has no owner yet and is deleted here. An appended one
        // belongs to the drawing and is only closed.
        if (ref->appendAttribute(att) != Acad::eOk) {
            delete att;
            continue;
        }
        att->close();
    }
    ref->close();
}

// Insertion point, scale and rotation, then the attributes, and the reference.
void placeBlock(AcDbObjectId blockId) {
    // Everything is asked before the reference is made, so a cancel at any prompt leaves nothing
    // to undo.
    ads_point p;
    if (acedGetPoint(nullptr, "Specify insertion point: ", p) != RTNORM) return;
    // A zero scale would flatten the block. The setting holds for the next input call only, which
    // is why it is repeated before the Y factor.
    acedInitGet(RSG_NOZERO, nullptr);
    double sx = 1.0;
    int st = acedGetReal("Enter X scale factor <1>: ", &sx);
    // RTNONE is an empty answer and stands for the default, while any other result but RTNORM
    // gives up the insertion.
    if (st == RTNONE) sx = 1.0;
    else if (st != RTNORM) return;
    acedInitGet(RSG_NOZERO, nullptr);
    double sy = sx;
    st = acedGetReal("Enter Y scale factor <use X scale factor>: ", &sy);
    if (st == RTNONE) sy = sx;
    else if (st != RTNORM) return;
    double degrees = 0.0;
    st = acedGetReal("Specify rotation angle <0>: ", &degrees);
    if (st == RTNONE) degrees = 0.0;
    else if (st != RTNORM) return;
    std::vector<AttributePrompt> prompts;
    if (!askAttributes(blockId, prompts)) return;
    auto* ref = new AcDbBlockReference(AcGePoint3d(p[0], p[1], p[2]), blockId);
    // Z takes the X factor: answers of 2 and 3 scale by 2, 3 and 2.
    ref->setScaleFactors(AcGeScale3d(sx, sy, sx));
    // The prompt takes degrees and the reference radians: 90 becomes about 1.5708.
    ref->setRotation(degrees * M_PI / 180.0);
    AcDbObjectId refId;
    if (!HostDrawCommands::addToCurrentSpace(ref, &refId)) return;
    addAttributes(refId, prompts);
}

// A block of the drawing by name, else a drawing file (the name as given, or
// with .dxf added) that becomes a block named after the file.
AcDbObjectId blockForInsert(AcDbDatabase* db, const std::string& answer) {
    // A block already in the drawing goes before a file of the same name.
    AcDbObjectId id = blockNamed(db, answer);
    if (!id.isNull()) return id;
    std::string path = answer;
    // The extension is added only when the name is no file as it stands and has no extension:
    // "plan" may become "plan.dxf", but "plan.old" is left as it is.
    if (!isFile(path) && !hasExtension(path) && isFile(path + ".dxf")) path += ".dxf";
    if (!isFile(path)) {
        AcEdCommandLine::instance().printError("Block \"" + answer + "\" is not defined and no drawing file of that name was found.\n");
        return id;
    }
    std::string name = baseName(path);
    // The second lookup uses the file's base name, as "parts/door.dxf" would define the block
    // "door". An existing definition is used unchanged.
    id = blockNamed(db, name);
    if (!id.isNull()) {
        S::print("Block " + name + " is already defined; the drawing file is not read again.\n");
        return id;
    }
    return HostBlockCommands::insertDrawingFile(db, path, name);
}

void insertCommand() {
    AcDbDatabase* db = S::database();
    if (!db) return;
    // Only "?" goes round again, after the list is printed. Every other answer ends the command.
    for (;;) {
        char answer[1024];
        if (acedGetString(0, "Enter block name or [?]: ", answer, sizeof answer) != RTNORM) return;
        std::string name = unquoted(answer);
        if (name.empty()) return;
        if (name == "?") {
            listBlocks(db);
            continue;
        }
        AcDbObjectId blockId = blockForInsert(db, name);
        if (!blockId.isNull()) placeBlock(blockId);
        return;
    }
}

// Both model space and paper space must be without live entities. Layers, blocks and other table
// records do not count.
bool drawingIsEmpty(AcDbDatabase* db) {
    return liveEntitiesOf(db->modelSpaceId()).isEmpty() && liveEntitiesOf(db->paperSpaceId()).isEmpty();
}

// A new drawing's contents straight into the current, empty one: its
// tables and blocks merged by name, its model space into model space.
bool readIntoEmptyDrawing(AcDbDatabase* db, AcDbDatabase* source) {
    AcDbIdMapping map;
    map.setOrigDb(source);
    map.setDestDb(db);
    HostDeepClone clone(source, db, map);
    std::string error;
    // The tables come first, so that the entities' layers and block definitions already have
    // counterparts when the entities are cloned. If either step fails, the copies made so far are
    // erased.
    if (!clone.mergeTables(error) || !clone.cloneEntities(liveEntitiesOf(source->modelSpaceId()), db->modelSpaceId(), error)) {
        eraseCopies(map);
        AcEdCommandLine::instance().printError("Cannot read the drawing in: " + error + "\n");
        return false;
    }
    // The insertion base is taken over only once everything is in, so a failed read leaves the
    // drawing's own.
    db->setInsbase(source->insbase());
    reportSkipped(clone);
    return true;
}

void dxfinCommand() {
    AcDbDatabase* db = S::database();
    if (!db) return;
    std::string path;
    if (!S::askFileName("Enter name of DXF file", "", "dxf", false, path)) return;
    path = unquoted(path);
    if (!isFile(path) && !hasExtension(path) && isFile(path + ".dxf")) path += ".dxf";
    // No path below returns before the closing notice, so reactors always hear either
    // dxfInComplete or abortDxfIn.
    acedEditor->send([&](AcEditorReactor* r) { r->beginDxfIn(db); });
    bool done = false;
    // An empty drawing takes the file's contents directly. Otherwise the file becomes a block,
    // which keeps it apart from what is already drawn.
    if (drawingIsEmpty(db)) {
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> source = dxfReadFile(path, report);
        if (!source) S::reportFailure("Cannot read", path, report.error);
        else done = readIntoEmptyDrawing(db, source.get());
    } else {
        S::print("The drawing is not empty: the file is inserted as a block.\n");
        std::string name = baseName(path);
        AcDbObjectId blockId = blockNamed(db, name);
        if (!blockId.isNull()) S::print("Block " + name + " is already defined; the drawing file is not read again.\n");
        else blockId = HostBlockCommands::insertDrawingFile(db, path, name);
        // The read counts as done once the definition exists, even if the user then cancels
        // placing it.
        done = !blockId.isNull();
        if (done) placeBlock(blockId);
    }
    acedEditor->send([&](AcEditorReactor* r) {
        if (done) r->dxfInComplete(db);
        else r->abortDxfIn(db);
    });
}

// Where the copied entities come from, which decides the form of beginWblock that reactors get.
enum class WblockSource { kObjects, kBlock, kDrawing };

void wblockCommand() {
    AcDbDatabase* db = S::database();
    if (!db) return;
    std::string path;
    if (!S::askFileName("Enter name of output file", "", "dxf", true, path)) return;
    path = unquoted(path);
    if (!hasExtension(path)) path += ".dxf";
    char answer[1024];
    if (acedGetString(0, "Enter name of existing block or\n[= (block=output file)/* (whole drawing)] <define new drawing>: ",
                      answer, sizeof answer) != RTNORM)
        return;
    std::string name = unquoted(answer);
    WblockSource kind = WblockSource::kObjects;
    AcDbObjectIdArray ids;
    AcDbObjectId blockId;
    // The base point becomes the new drawing's insertion base. The whole drawing keeps its own, a
    // block gives its origin, and picked objects use the point the user specifies.
    AcGePoint3d base = db->insbase();
    if (name == "*") {
        kind = WblockSource::kDrawing;
        ids = liveEntitiesOf(db->modelSpaceId());
    } else if (!name.empty()) {
        // "=" stands for the block named like the output file: for "out/door.dxf" it is "door".
        if (name == "=") name = baseName(path);
        blockId = blockNamed(db, name);
        if (blockId.isNull()) {
            AcEdCommandLine::instance().printError("Block \"" + name + "\" is not defined.\n");
            return;
        }
        kind = WblockSource::kBlock;
        ids = liveEntitiesOf(blockId);
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, blockId, AcDb::kForRead) == Acad::eOk) {
            base = block->origin();
            block->close();
        }
    } else {
        ads_point p;
        if (acedGetPoint(nullptr, "Specify insertion base point: ", p) != RTNORM) return;
        base = AcGePoint3d(p[0], p[1], p[2]);
        if (!HostSelection::select(ids, true)) return;
        if (ids.isEmpty()) {
            S::print("Nothing selected; no file written.\n");
            return;
        }
    }

    // The new database is held here for the whole command and freed on every return, so a failed
    // copy into it needs no erasing.
    auto dest = std::make_unique<AcDbDatabase>(true, true);
    AcDbDatabase* to = dest.get();
    to->setInsbase(base);
    AcDbIdMapping map;
    map.setOrigDb(db);
    map.setDestDb(to);
    // Reactors hear of the export first, then of the deep clone inside it. The notices after the
    // copy close them in reverse: the clone, then the export.
    acedEditor->send([&](AcEditorReactor* r) { r->wblockNotice(db); });
    const AcGePoint3d* point = &base;
    acedEditor->send([&](AcEditorReactor* r) {
        if (kind == WblockSource::kDrawing) r->beginWblock(to, db);
        else if (kind == WblockSource::kBlock) r->beginWblock(to, db, blockId);
        else r->beginWblock(to, db, point);
    });
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepClone(to, map); });
    acedEditor->send([&](AcEditorReactor* r) { r->beginWblockObjects(db, map); });
    HostDeepClone clone(db, to, map);
    // Must come before mergeTables, which would otherwise not know to leave out layers, styles and
    // blocks these entities do not use.
    clone.mergeOnlyWhatIsReferencedBy(ids);
    std::string error;
    if (!clone.mergeTables(error) || !clone.cloneEntities(ids, to->modelSpaceId(), error)) {
        // Both open stages are aborted, the inner one first. The file has not been written at this
        // point.
        acedEditor->send([&](AcEditorReactor* r) { r->abortDeepClone(map); });
        acedEditor->send([&](AcEditorReactor* r) { r->abortWblock(to); });
        AcEdCommandLine::instance().printError("Cannot write the block: " + error + "\n");
        return;
    }
    Acad::ErrorStatus status = Acad::eOk;
    // Sent after cloning, when the map holds the copies and reactors can look up the new id for an
    // old one.
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepCloneXlation(map, &status); });
    acedEditor->send([&](AcEditorReactor* r) { r->otherWblock(to, map, db); });
    acedEditor->send([&](AcEditorReactor* r) { r->endDeepClone(map); });
    reportSkipped(clone);
    // A drawing that came from a file is written in that file's version, a new one in the current
    // version.
    AcDb::AcDbDwgVersion version = db->originalFileName() ? db->originalFileVersion() : AcDb::kDHL_CURRENT;
    AcApDrawingIo* io = acapDrawingIo();
    // Without a drawing writer the status is eNotApplicable, which takes the same failure path as
    // a write error.
    Acad::ErrorStatus es = io ? io->writeDrawing(to, path.c_str(), version, error) : Acad::eNotApplicable;
    if (es != Acad::eOk) {
        // The clone stage has already ended, so only the export is aborted. The status name stands
        // in when the writer gave no text.
        acedEditor->send([&](AcEditorReactor* r) { r->abortWblock(to); });
        S::reportFailure("Cannot write", path, error.empty() ? std::string(Acad::errorStatusName(es)) : error);
        return;
    }
    acedEditor->send([&](AcEditorReactor* r) { r->endWblock(to); });
}
}  // namespace

// Makes the file's model space a new block of `db` and returns its id, or null with the reason
// reported. The caller must have checked that the name is free, as both callers here do.
AcDbObjectId HostBlockCommands::insertDrawingFile(AcDbDatabase* db, const std::string& path,
                                                  const std::string& blockName) {
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> source = dxfReadFile(path, report);
    if (!source) {
        S::reportFailure("Cannot read", path, report.error);
        return AcDbObjectId::kNull;
    }
    AcDbDatabase* from = source.get();
    AcDbIdMapping map;
    map.setOrigDb(from);
    map.setDestDb(db);
    // Sent only once the file has been read, so an unreadable file causes no notices at all.
    acedEditor->send([&](AcEditorReactor* r) { r->beginInsert(db, blockName.c_str(), from); });
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepClone(db, map); });
    HostDeepClone clone(from, db, map);
    std::string error;
    AcDbObjectId blockId;
    // From here `ok` carries the outcome through each step. Any failure ends in the one cleanup
    // below.
    bool ok = clone.mergeTables(error);
    if (ok) {
        AcDbBlockTable* table = nullptr;
        auto* block = new AcDbBlockTableRecord();
        block->setName(blockName.c_str());
        // The file's insertion base becomes the block's origin, the point that lands on the
        // insertion point when the block is placed.
        block->setOrigin(from->insbase());
        ok = db->getBlockTable(table, AcDb::kForWrite) == Acad::eOk;
        if (ok) {
            ok = table->add(blockId, block) == Acad::eOk;
            table->close();
        }
        if (ok) {
            // The table owns the record from now on. It is closed so that it can be opened again
            // by its id when the entities are added.
            block->close();
            // Entered before the entities are cloned, so that references to the source's model
            // space lead to the new block. The true marks the block as a copy, so eraseCopies
            // removes it too if cloning fails.
            map.assign(AcDbIdPair{from->modelSpaceId(), blockId, true});
            ok = clone.cloneEntities(liveEntitiesOf(from->modelSpaceId()), blockId, error);
        } else {
            // The record never got into the table, so it still belongs to this method.
            delete block;
            error = "block " + blockName + " cannot be made";
        }
    }
    if (!ok) {
        // The copies are erased before reactors hear of the abort, so they find the drawing
        // without them.
        eraseCopies(map);
        acedEditor->send([&](AcEditorReactor* r) { r->abortDeepClone(map); });
        acedEditor->send([&](AcEditorReactor* r) { r->abortInsert(db); });
        S::reportFailure("Cannot insert", path, error);
        return AcDbObjectId::kNull;
    }
    // The order mirrors the opening notices: translation, then the end of the clone, then the end
    // of the insertion.
    Acad::ErrorStatus status = Acad::eOk;
    acedEditor->send([&](AcEditorReactor* r) { r->beginDeepCloneXlation(map, &status); });
    acedEditor->send([&](AcEditorReactor* r) { r->otherInsert(db, map, from); });
    acedEditor->send([&](AcEditorReactor* r) { r->endDeepClone(map); });
    acedEditor->send([&](AcEditorReactor* r) { r->endInsert(db); });
    reportSkipped(clone);
    return blockId;
}

// All three commands are modal, as each works on the current drawing's database.
void HostBlockCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("INSERT", ACRX_CMD::kModal, insertCommand);
    p.addHostCommand("WBLOCK", ACRX_CMD::kModal, wblockCommand);
    p.addHostCommand("DXFIN", ACRX_CMD::kModal, dxfinCommand);
}
