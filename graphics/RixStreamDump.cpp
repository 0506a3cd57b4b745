/*
 * Records what a drawing draws as a dump file of opcodes and payloads. The caller opens the file
 * with openDumpFile, runs captureDrawing, and finishes with closeDumpFile. The capture goes entity
 * by entity: a begin record, whatever drawEntity sends through the overrides below, then an end
 * record. The state overrides pass the call to AecStreamAcad first and then write the matching
 * record, so the stream's own state and the file change in step. Pop records carry the opcode
 * alone, so pushes and pops must stay paired for a reader to know which value is in effect.
 */
#include "graphics/RixStreamDump.h"

#include "host/db/core/AcArray.h"
#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ap/AcEdPrompts.h"
#include "host/aec/AecDbDispConfig.h"
#include "host/aec/AecDbDispSet.h"
#include "host/aec/AecDbDwgData.h"
#include "host/aec/AecDbNamedObject.h"
#include "host/aec/AecDbUtil.h"
#include "host/aec/AecDesc.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/rx/AcRxClass.h"

AEC_RX_DEFINE_MEMBERS(RixStreamDump, AecStreamAcad)

namespace {
// Stands in the file for a layer or linetype whose id does not open or whose object yields no
// name. The push record is written all the same, so the later pop still has its partner.
const char kUnknownName[] = "*???*";

// A display object's name, as its own name operation gives it.
AecRmCString displayName(const AcRxObject* displayObject) {
    // Stays empty for an object that is no AecDbNamedObject; the push record is then written with
    // an empty name.
    AecRmCString name;
    if (const AecDbNamedObject* named = AecDbNamedObject::cast(displayObject)) named->getName(name);
    return name;
}
}  // namespace

// The drawing is held by the base class; captureDrawing asks for it again through database().
RixStreamDump::RixStreamDump(AcDbDatabase* db) : AecStreamAcad(db) {}

RixStreamDump::~RixStreamDump() = default;

// Must succeed before anything is captured, since every record goes straight to m_dumpFile. The
// text form can be written but not read back, so a dump meant for comparison needs text to be
// false.
bool RixStreamDump::openDumpFile(const char* name, bool text) {
    const UINT flags = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive |
                       (text ? CFile::typeText : CFile::typeBinary);
    if (!m_dumpFile.Open(name, flags)) {
        acutPrintf("Failed to create file '%s'\n", name ? name : "");
        return false;
    }
    return true;
}

// Closing is what moves a new dump to its final name. Until then an earlier file of that name is
// still in place, and a dump that is never closed is discarded.
bool RixStreamDump::closeDumpFile() {
    m_dumpFile.Close();
    return true;
}

namespace {
// The entity's run-time class name and its handle text.
const char* namesOf(const AcDbEntity* entity, char (&handle)[17]) {
    handle[0] = '\0';
    if (!entity) return "";
    entity->objectId().handle().getIntoAsciiBuffer(handle, sizeof handle);
    const AcRxClass* cls = entity->isA();
    return cls ? cls->name() : "";
}
}  // namespace

void RixStreamDump::beginEntity(const AcDbEntity* entity) {
    char handle[17];
    const char* className = namesOf(entity, handle);
    m_dumpFile.writeEntityBegin(className, handle);
}

// Works out class name and handle afresh, so the end record repeats the pair of the begin record
// and a reader can match the two.
void RixStreamDump::endEntity(const AcDbEntity* entity) {
    char handle[17];
    const char* className = namesOf(entity, handle);
    m_dumpFile.writeEntityEnd(className, handle);
}

void RixStreamDump::captureDrawing() {
    // Without this data there is neither a display configuration nor an object graph, so nothing
    // is recorded and the dump holds only its header.
    AecDbDwgData* data = AecDbDwgData::forDatabase(database());
    if (!data) return;
    // Objects stay open while the capture writes them, and close also when
    // a write error is thrown out of it.
    AecDbDispSet* displaySet = nullptr;
    {
        AecDbDispConfig* config = nullptr;
        // The configuration is needed only to find the display set for the current view direction
        // and closes at the end of this block. The set is declared outside because it stays open
        // until the capture ends. If either fails to open, the entities are still captured, just
        // without the view set records around them.
        if (AecDbUtil::openObject(config, data->currentDisplayConfigId(), AcDb::kForRead) == Acad::eOk) {
            AcDbObjectCloser closesConfig(config);
            if (AecDbUtil::openObject(displaySet, config->displaySetFor(aecCurrentViewDirection()),
                                      AcDb::kForRead) != Acad::eOk)
                displaySet = nullptr;
        }
    }
    AcDbObjectCloser closesSet(displaySet);
    if (displaySet) pushViewSet(displaySet);
    AcDbObjectIdArray ids(0, 8);
    data->objectGraph()->getObjectIds(ids, AcDbEntity::desc());
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        // An entity that does not open is skipped before beginEntity, so it leaves no begin record
        // without an end.
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbObjectCloser closes(entity);
        beginEntity(entity);
        drawEntity(entity, kDrawWithTraits);
        endEntity(entity);
    }
    if (displaySet) popViewSet();
}

// Writes a push record whose payload is the name of the object behind the id. For example,
// kPushLayer with a layer named Walls gives opcode 30, the text Walls and the end mark. Names are
// written instead of ids so that dumps of different drawings can be compared.
void RixStreamDump::writeRecordName(int code, AcDbObjectId id) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) {
        m_dumpFile.writeOpcode(code);
        m_dumpFile.writeText(kUnknownName);
        m_dumpFile.endRecord();
        return;
    }
    AcDbObjectCloser closes(object);
    const char* name = kUnknownName;
    if (!object->isA() || AcDbSymbolTableRecord::cast(object)) {
        const char* recordName = nullptr;
        if (static_cast<AcDbSymbolTableRecord*>(object)->getName(recordName) == Acad::eOk && recordName)
            name = recordName;
    }
    // Written while the object is still open, because the name may point into the object's own
    // memory.
    m_dumpFile.writeOpcode(code);
    m_dumpFile.writeText(name);
    m_dumpFile.endRecord();
}

// The record that carries geometry; the layer, colour and linetype of the line are not in it but
// follow from the pushes still in effect.
void RixStreamDump::wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) { m_dumpFile.writeWcsLine(start, end); }

void RixStreamDump::pushLayer(AcDbObjectId layerId) {
    AecStreamAcad::pushLayer(layerId);
    writeRecordName(kPushLayer, layerId);
}

// After pushes of layers A and B, this record puts A back in effect; the file does not repeat the
// name, so a reader has to keep its own stack.
void RixStreamDump::popLayer() {
    AecStreamAcad::popLayer();
    m_dumpFile.writeBareRecord(kPopLayer);
}

bool RixStreamDump::drawsEntityTraits() const { return true; }
bool RixStreamDump::drawsDisplayContext() const { return true; }
bool RixStreamDump::isForSelection() const { return false; }

void RixStreamDump::pushColor(int colorIndex) {
    AecStreamAcad::pushColor(colorIndex);
    m_dumpFile.writePushColor(colorIndex);
}

void RixStreamDump::popColor() {
    AecStreamAcad::popColor();
    m_dumpFile.writeBareRecord(kPopColor);
}

void RixStreamDump::pushLinetype(AcDbObjectId linetypeId) {
    AecStreamAcad::pushLinetype(linetypeId);
    writeRecordName(kPushLinetype, linetypeId);
}

void RixStreamDump::popLinetype() {
    AecStreamAcad::popLinetype();
    m_dumpFile.writeBareRecord(kPopLinetype);
}

void RixStreamDump::pushFillType(int fillType) {
    AecStreamAcad::pushFillType(fillType);
    m_dumpFile.writePushFillType(fillType);
}

void RixStreamDump::popFillType() {
    AecStreamAcad::popFillType();
    m_dumpFile.writeBareRecord(kPopFillType);
}

void RixStreamDump::pushRenderMode(int renderMode) {
    AecStreamAcad::pushRenderMode(renderMode);
    m_dumpFile.writePushRenderMode(renderMode);
}

void RixStreamDump::popRenderMode() {
    AecStreamAcad::popRenderMode();
    m_dumpFile.writeBareRecord(kPopRenderMode);
}

void RixStreamDump::pushBodyEdgeColorMode(int mode) {
    AecStreamAcad::pushBodyEdgeColorMode(mode);
    m_dumpFile.writePushBodyEdgeColorMode(mode);
}

void RixStreamDump::popBodyEdgeColorMode() {
    AecStreamAcad::popBodyEdgeColorMode();
    m_dumpFile.writeBareRecord(kPopBodyEdgeColorMode);
}

void RixStreamDump::pushBodyFaceColorMode(int mode) {
    AecStreamAcad::pushBodyFaceColorMode(mode);
    m_dumpFile.writePushBodyFaceColorMode(mode);
}

void RixStreamDump::popBodyFaceColorMode() {
    AecStreamAcad::popBodyFaceColorMode();
    m_dumpFile.writeBareRecord(kPopBodyFaceColorMode);
}

void RixStreamDump::pushGsMarker(int marker) {
    AecStreamAcad::pushGsMarker(marker);
    m_dumpFile.writePushGsMarker(marker);
}

void RixStreamDump::popGsMarker() {
    AecStreamAcad::popGsMarker();
    m_dumpFile.writeBareRecord(kPopGsMarker);
}

// The payload is a descriptive text, not a handle. A null entity gives an empty text, and the
// record is still written to match popEnt.
void RixStreamDump::pushEnt(const AcGiDrawable* entity) {
    AecStreamAcad::pushEnt(entity);
    AecRmCString text;
    if (entity) AecDesc::descriptiveText(entity, text);
    m_dumpFile.writePushEnt(text);
}

void RixStreamDump::popEnt() {
    AecStreamAcad::popEnt();
    m_dumpFile.writeBareRecord(kPopEnt);
}

// The profile itself goes only to the base class; the record merely marks that a mask begins. Clip
// boundaries are recorded the same way.
void RixStreamDump::pushMaskProfile(const AcRxObject* profile) {
    AecStreamAcad::pushMaskProfile(profile);
    m_dumpFile.writePushMaskProfile();
}

void RixStreamDump::popMaskProfile() {
    AecStreamAcad::popMaskProfile();
    m_dumpFile.writeBareRecord(kPopMaskProfile);
}

void RixStreamDump::pushViewParams(const AcRxObject* displayObject) {
    AecStreamAcad::pushViewParams(displayObject);
    m_dumpFile.writePushViewParams(displayName(displayObject));
}

void RixStreamDump::popViewParams() {
    AecStreamAcad::popViewParams();
    m_dumpFile.writeBareRecord(kPopViewParams);
}

void RixStreamDump::pushViewConfig(const AcRxObject* displayObject) {
    AecStreamAcad::pushViewConfig(displayObject);
    m_dumpFile.writePushViewConfig(displayName(displayObject));
}

void RixStreamDump::popViewConfig() {
    AecStreamAcad::popViewConfig();
    m_dumpFile.writeBareRecord(kPopViewConfig);
}

void RixStreamDump::pushViewSet(const AcRxObject* displayObject) {
    AecStreamAcad::pushViewSet(displayObject);
    m_dumpFile.writePushViewSet(displayName(displayObject));
}

void RixStreamDump::popViewSet() {
    AecStreamAcad::popViewSet();
    m_dumpFile.writeBareRecord(kPopViewSet);
}

void RixStreamDump::pushViewRep(const AcRxObject* displayObject) {
    AecStreamAcad::pushViewRep(displayObject);
    m_dumpFile.writePushViewRep(displayName(displayObject));
}

void RixStreamDump::popViewRep() {
    AecStreamAcad::popViewRep();
    m_dumpFile.writeBareRecord(kPopViewRep);
}

void RixStreamDump::pushViewDir(const AcGeVector3d& direction) {
    AecStreamAcad::pushViewDir(direction);
    m_dumpFile.writePushViewDir(direction);
}

void RixStreamDump::popViewDir() {
    AecStreamAcad::popViewDir();
    m_dumpFile.writeBareRecord(kPopViewDir);
}

// Both bits count: a stream that is drawing but has been aborted is no longer active.
bool RixStreamDump::isActive() const {
    const unsigned state = stateFlags();
    return (state & kDrawing) && !(state & kAborted);
}

// The matrix is recorded as it was passed, not combined with those pushed before it; a reader that
// wants the total has to multiply them in order.
void RixStreamDump::pushXform(const AcGeMatrix3d& transform) {
    AecStreamAcad::pushXform(transform);
    m_dumpFile.writePushXform(transform);
}

void RixStreamDump::popXform() {
    AecStreamAcad::popXform();
    m_dumpFile.writeBareRecord(kPopXform);
}

void RixStreamDump::pushLineWeight(int lineWeight) {
    AecStreamAcad::pushLineWeight(lineWeight);
    m_dumpFile.writePushLineWeight(lineWeight);
}

void RixStreamDump::popLineWeight() {
    AecStreamAcad::popLineWeight();
    m_dumpFile.writeBareRecord(kPopLineWeight);
}

void RixStreamDump::pushLineTypeScale(double scale) {
    AecStreamAcad::pushLineTypeScale(scale);
    m_dumpFile.writePushLineTypeScale(scale);
}

void RixStreamDump::popLineTypeScale() {
    AecStreamAcad::popLineTypeScale();
    m_dumpFile.writeBareRecord(kPopLineTypeScale);
}

void RixStreamDump::pushPlotStyle(int nameType, AcDbObjectId plotStyleId) {
    AecStreamAcad::pushPlotStyle(nameType, plotStyleId);
    // The id's run-time value: only meaningful while the drawing stays loaded.
    m_dumpFile.writePushPlotStyle(nameType, static_cast<std::int32_t>(plotStyleId.asOldId()));
}

void RixStreamDump::popPlotStyle() {
    AecStreamAcad::popPlotStyle();
    m_dumpFile.writeBareRecord(kPopPlotStyle);
}

// Null even between pushViewSet and popViewSet; the view set in effect shows only in the records.
const AcRxObject* RixStreamDump::currentViewRep() const { return nullptr; }
const AcRxObject* RixStreamDump::currentViewSet() const { return nullptr; }
// A constant for every deviation type, so the answer does not vary with view or zoom. The linetype
// factor likewise ignores its argument.
double RixStreamDump::deviation(AcGiDeviationType) const { return 0.5; }
double RixStreamDump::linetypeScaleFactor(double) const { return 1.0; }

void RixStreamDump::pushClipBoundary(const AcGiClipBoundary* boundary) {
    AecStreamAcad::pushClipBoundary(boundary);
    m_dumpFile.writePushClipBoundary();
}

void RixStreamDump::popClipBoundary() {
    AecStreamAcad::popClipBoundary();
    m_dumpFile.writeBareRecord(kPopClipBoundary);
}

bool RixStreamDump::drawsProxyGraphics() const { return true; }
bool RixStreamDump::isHideOrShade() const { return false; }
bool RixStreamDump::isRender() const { return false; }
