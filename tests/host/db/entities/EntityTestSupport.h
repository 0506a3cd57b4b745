/*
 * Declares what the entity tests share: a drawing that can be filled in one call per item, a sink
 * that records what an entity draws, and a filer that records what an object writes. For drawing,
 * a test adds an entity, opens it and passes it to drawEntity. For filing, it writes an object to
 * a TestDwgFiler, calls rewind and reads it back, or compares the value lists of two filers. The
 * add functions close what they create and return its id, so a test opens the object itself before
 * using it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/gi/AcGiEffectiveTraits.h"
#include "host/gi/AcGiStreamSink.h"
#include "tests/support/db/TestDxfFiler.h"

// A forward declaration is enough because the sink only holds a pointer to the stream.
class AcGiLineStream;

// One world line with the traits it was drawn in.
struct DrawnLine {
    // Ends in world coordinates, after any block transforms have been applied.
    AcGePoint3d a, b;
    int color = 0;
    // This and the other traits keep their defaults if the sink had no stream when the line
    // arrived.
    std::int16_t lineWeight = 0;
    AcDbObjectId layer, linetype;
    int depth = 0;
};

// Keeps the lines (with the stream's resolved traits) and the push/pop records.
class RecordingSink : public AcGiStreamSink {
public:
    // Not owned. drawEntity sets it for the length of one drawing and clears it afterwards.
    const AcGiLineStream* stream = nullptr;
    std::vector<DrawnLine> lines;
    // Pushes and pops in the order they came; a pop carries a slash, so "layer", "ent", "/ent",
    // "/layer" shows the nesting.
    std::vector<std::string> events;
    // Counts pushes only, so it is a running total and not the current nesting depth.
    int entities = 0;

    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override;
    void pushEnt(const AcGiDrawable*) override;
    void popEnt() override { events.push_back("/ent"); }
    void pushLayer(AcDbObjectId) override { events.push_back("layer"); }
    void popLayer() override { events.push_back("/layer"); }
    // The only event that carries its value, as in "color 1"; layers and transforms are recorded
    // without theirs.
    void pushColor(int c) override { events.push_back("color " + std::to_string(c)); }
    void popColor() override { events.push_back("/color"); }
    void pushXform(const AcGeMatrix3d&) override { events.push_back("xform"); }
    void popXform() override { events.push_back("/xform"); }
};

// Draws an entity as the drawing view does (traits pushed, layers resolved) into a RecordingSink.
std::vector<DrawnLine> drawEntity(AcDbEntity* entity, RecordingSink* sink = nullptr);

// A database with the standard contents and model space at hand.
struct TestDrawing {
    AcDbDatabase db{true};
    AcDbObjectId modelSpace() const { return db.modelSpaceId(); }
    // Adds an entity to a block (model space when null) and closes it; returns its id.
    AcDbObjectId add(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId::kNull);
    // The three flags are independent of each other and off by default, so a plain call gives a
    // layer that is unlocked, thawed and on.
    AcDbObjectId addLayer(const char* name, int color, bool locked = false, bool frozen = false, bool off = false);
    AcDbObjectId addBlock(const char* name, const AcGePoint3d& origin = AcGePoint3d());
    AcDbObjectId layerZero() const;
    AcDbObjectId linetype(const char* name) const;
};

// Records every value filed, with the operation that filed it, and plays
// them back for reading.
class TestDwgFiler : public AcDbDwgFiler {
public:
    // One written item. The operation decides which field carries the data: real for doubles,
    // integer for whole numbers, ids, handles and addresses, text for strings and raw bytes, point
    // for coordinates.
    struct Value {
        std::string op;  // "double", "int16", "string", "hardPointer", ...
        double real = 0.0;
        std::int64_t integer = 0;
        std::string text;
        AcGePoint3d point;
        bool operator==(const Value& o) const;
    };
    // Public so that tests can inspect or compare a recording directly; writing only ever appends
    // to it.
    std::vector<Value> values;
    // Restarts reading at the first value. The status is not touched, so after a failed read
    // resetFilerStatus is needed as well.
    void rewind() { m_next = 0; }
    std::string dump() const;

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    // Objects that ask are told they are being copied, not saved to a file, and may choose what
    // they file accordingly.
    AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
    // An error set here makes the following reads fail without consuming anything.
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    // The four kinds of reference share one path and differ only in the operation name, so reading
    // a hard pointer where a soft one was written is an error.
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override { return readId("hardOwner", id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return writeId("hardOwner", id); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override { return readId("softOwner", id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override { return writeId("softOwner", id); }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override { return readId("hardPointer", id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return writeId("hardPointer", id); }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override { return readId("softPointer", id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return writeId("softPointer", id); }
    Acad::ErrorStatus readChar(char* v) override;
    Acad::ErrorStatus writeChar(char v) override;
    Acad::ErrorStatus readString(char** v) override;
    Acad::ErrorStatus writeString(const char* v) override;
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* h) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& h) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* v) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* v) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) override;
    Acad::ErrorStatus readBoolean(Adesk::Boolean* v) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean v) override;
    Acad::ErrorStatus readBool(bool* v) override;
    Acad::ErrorStatus writeBool(bool v) override;
    Acad::ErrorStatus readDouble(double* v) override;
    Acad::ErrorStatus writeDouble(double v) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* v) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& v) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* v) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& v) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* v) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& v) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* v) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& v) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* v) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& v) override;
    Acad::ErrorStatus readBytes(void* buffer, std::size_t size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) override;
    Acad::ErrorStatus readAddress(void** v) override;
    Acad::ErrorStatus writeAddress(const void* v) override;
    // Reports success but does not move the read position; only rewind and reading do.
    Acad::ErrorStatus seek(long, int) override { return Acad::eOk; }
    // Counts values, not bytes, and follows reading alone: it stays the same while values are
    // written.
    long tell() const override { return static_cast<long>(m_next); }

private:
    Acad::ErrorStatus put(Value v);
    const Value* take(const char* op);
    Acad::ErrorStatus readId(const char* op, AcDbObjectId* id);
    Acad::ErrorStatus writeId(const char* op, const AcDbObjectId& id);
    // Index of the next value to read; it equals the size of the list once everything has been
    // read.
    std::size_t m_next = 0;
    // Shared by reading and writing: after a failed read, writes return the same error, although
    // their values are still recorded.
    Acad::ErrorStatus m_status = Acad::eOk;
};
