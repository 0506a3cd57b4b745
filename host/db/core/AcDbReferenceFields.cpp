/*
 * Finds the DXF fields through which one object names another. A collector lists the object's
 * references, a recording filer notes the ids and texts its dxfOutFields writes, and the two lists
 * are then matched in order. Owner, reactors and extension dictionary get fixed labels because
 * they are filed outside dxfOutFields, and extended-data handles are paired with their
 * applications by position.
 */
#include "host/db/core/AcDbReferenceFields.h"

#include <strings.h>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbReferenceCollector.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"

namespace {
// What a DXF filing names: ids and handles as ids, texts as texts, each
// with its group code and the subclass marker it follows.
struct Named {
    int code;
    std::string subclass;
    AcDbObjectId id;
    std::string text;
    // Set once a reference has claimed this entry, so that a second reference to the same object
    // gets the next one.
    bool taken = false;
};

// Stores no drawing data: numbers, points and binary chunks are accepted with eOk and dropped, so
// that filing runs on to the end, while strings, ids and handles are noted. The reading calls
// answer eIsWriting.
class NamingDxfFiler : public AcDbDxfFiler {
public:
    explicit NamingDxfFiler(AcDbDatabase* db) : m_db(db) {}
    std::vector<Named> named;

    Acad::ErrorStatus readItem(AcDbDxfTag&) override { return Acad::eIsWriting; }
    Acad::ErrorStatus pushBackItem() override { return Acad::eIsWriting; }
    bool atSubclassData(const char*) override { return false; }
    AcDbObjectId idFromHandle(std::uint64_t) override { return AcDbObjectId::kNull; }
    void warn(const char*) override {}

    Acad::ErrorStatus writeString(int code, std::string_view value) override {
        // Group 100 is the subclass marker; it isn't recorded itself but labels the entries that
        // follow, up to the next marker.
        if (code == 100) m_subclass = value;
        else named.push_back({code, m_subclass, AcDbObjectId::kNull, std::string(value)});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeInt16(int, int) override { return Acad::eOk; }
    Acad::ErrorStatus writeInt32(int, std::int32_t) override { return Acad::eOk; }
    Acad::ErrorStatus writeInt64(int, std::int64_t) override { return Acad::eOk; }
    Acad::ErrorStatus writeBool(int, bool) override { return Acad::eOk; }
    Acad::ErrorStatus writeDouble(int, double) override { return Acad::eOk; }
    Acad::ErrorStatus writePoint3d(int, const AcGePoint3d&, bool) override { return Acad::eOk; }
    Acad::ErrorStatus writeHandle(int code, AcDbHandle handle) override {
        AcDbObjectId id;
        // A handle that leads to no object in the database is left out.
        if (m_db && m_db->getAcDbObjectId(id, false, handle) == Acad::eOk) named.push_back({code, m_subclass, id, {}});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeObjectId(int code, AcDbObjectId id) override {
        // Null ids must stay out, because classField takes an entry with a null id for a text.
        if (!id.isNull()) named.push_back({code, m_subclass, id, {}});
        return Acad::eOk;
    }
    Acad::ErrorStatus writeBinaryChunk(int, const unsigned char*, std::size_t) override { return Acad::eOk; }
    AcDb::AcDbDwgVersion dwgVersion() const override { return AcDb::kDHL_CURRENT; }
    AcDbDatabase* database() const override { return m_db; }

private:
    AcDbDatabase* m_db;
    std::string m_subclass;
};

// For example, 330 and "owner" give "330 (owner)".
std::string fieldText(int code, const std::string& where) {
    return std::to_string(code) + " (" + where + ")";
}

// The field of a class's own reference: its id where filed by handle, else
// the record's name where filed by name; the first one not taken.
std::string classField(std::vector<Named>& named, AcDbObjectId target) {
    for (Named& n : named)
        if (!n.taken && n.id == target) {
            n.taken = true;
            return fieldText(n.code, n.subclass);
        }
    // A plain handle kept as text names the target by its digits.
    char digits[17];
    // A 64-bit handle has at most 16 hexadecimal digits, which with the terminator fills the 17
    // characters.
    target.handle().getIntoAsciiBuffer(digits);
    const std::string name = AcDbSymbolTableRecord::nameOf(target);
    for (Named& n : named) {
        if (n.taken || !n.id.isNull()) continue;
        // A target without a name is matched by its digits alone; without the empty check, any
        // empty text would count as its name.
        if ((!name.empty() && strcasecmp(n.text.c_str(), name.c_str()) == 0) || strcasecmp(n.text.c_str(), digits) == 0) {
            n.taken = true;
            return fieldText(n.code, n.subclass);
        }
    }
    return "(no DXF field)";
}

// The applications of the extended-data handles that name an object, in order.
std::vector<std::string> xdataApplications(const AcDbObject* object, AcDbDatabase* db) {
    std::vector<std::string> apps;
    if (!object->hasXData() || !db) return apps;
    resbuf* xdata = object->xData();
    std::string app;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
        // A 1001 buffer opens an application's section, so its name holds for the handles after it
        // until the next 1001.
        if (rb->restype == 1001 && rb->resval.rstring) app = rb->resval.rstring;
        if (rb->restype != 1005 || !rb->resval.rstring) continue;
        AcDbObjectId id;
        // Callers pair this list by position with the collector's kXDataHandle targets, so both
        // must hold the same handles in the same order.
        if (db->getAcDbObjectId(id, false, AcDbHandle(rb->resval.rstring)) == Acad::eOk) apps.push_back(app);
    }
    // The names were copied into strings, so the chain can go.
    acutRelRb(xdata);
    return apps;
}
}  // namespace

std::vector<std::string> acdbReferenceFields(const AcDbObject* referrer, AcDbObjectId target) {
    std::vector<std::string> fields;
    if (!referrer) return fields;
    AcDbDatabase* db = referrer->database();
    AcDbReferenceCollector collector;
    const auto& targets = collector.collect(referrer);
    NamingDxfFiler filer(db);
    referrer->dxfOutFields(&filer);
    const std::vector<std::string> apps = xdataApplications(referrer, db);
    std::size_t xdataSeen = 0;
    // Every reference takes its field in turn, so that two references named
    // alike (a layer and a style both "Standard") get a field each.
    for (const AcDbReferenceCollector::Target& t : targets) {
        std::string field;
        switch (t.kind) {
            case AcDbReferenceKind::kOwner: field = fieldText(330, "owner"); break;
            case AcDbReferenceKind::kReactor: field = fieldText(330, "{ACAD_REACTORS"); break;
            case AcDbReferenceKind::kExtensionDictionary: field = fieldText(360, "{ACAD_XDICTIONARY"); break;
            case AcDbReferenceKind::kXDataHandle: {
                // The counter advances for handles of other objects too, which keeps the pairing
                // in step; past the end of the list the application name is empty.
                const std::string app = xdataSeen < apps.size() ? apps[xdataSeen] : std::string();
                ++xdataSeen;
                field = fieldText(1005, "extended data of " + app);
                break;
            }
            default: field = classField(filer.named, t.id); break;
        }
        // Fields of other targets are claimed above but dropped here. If a layer and then a style
        // are both "Standard" and the style is asked for, the layer takes the first such text and
        // the style gets the second. A target referred to several times gives one field per
        // reference.
        if (t.id == target) fields.push_back(std::move(field));
    }
    return fields;
}
