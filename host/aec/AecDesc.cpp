/*
 * Turns typed values into text and passes each as a labelled line to the one slot a concrete
 * description must supply. A typed stream slot calls the matching textOf service, which first
 * settles the unit and precision through resolve and then leaves the formatting to AecUnitFormat.
 * Object references take a similar path through descriptiveText. The text services write into a
 * string the caller provides and return a pointer into it, so the result lasts only as long as
 * that string is left unchanged.
 */
#include "host/aec/AecDesc.h"

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeScale3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecDbEntity.h"
#include "host/aec/AecDbNamedObject.h"

ACRX_DEFINE_MEMBERS(AecDesc, AcRxObject)

AecDesc::~AecDesc() = default;

namespace {
// What a new drawing has.
constexpr int kDefaultLinearUnit = Aec::kLinearDecimal;
constexpr int kDefaultLinearPrecision = 4;
constexpr int kDefaultAngularUnit = Aec::kAngularDegrees;
constexpr int kDefaultAngularPrecision = 0;

// Null when there are no host services as well as when they have no drawing; resolve uses the
// defaults above in both cases.
AcDbDatabase* workingDatabase() {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    return services ? services->workingDatabase() : nullptr;
}
}  // namespace

// Unit and precision are settled separately, and precision is changed in place. Decimal with -1
// stays decimal and takes LUPREC; with both left open and no working drawing, the result is
// decimal with 4 places.
Aec::LinearUnit AecDesc::resolve(Aec::LinearUnit unit, int& precision) {
    AcDbDatabase* db = workingDatabase();
    if (unit == Aec::kLinearCurrent)
        unit = static_cast<Aec::LinearUnit>(db ? db->lunits() : kDefaultLinearUnit);
    // Any negative precision counts as unset, while 0 is a real value and is kept.
    if (precision < 0) precision = db ? db->luprec() : kDefaultLinearPrecision;
    return unit;
}

// Works as for lengths but with AUNITS and AUPREC; without a working drawing, open values become
// degrees with 0 places.
Aec::AngularUnit AecDesc::resolve(Aec::AngularUnit unit, int& precision) {
    AcDbDatabase* db = workingDatabase();
    if (unit == Aec::kAngularCurrent)
        unit = static_cast<Aec::AngularUnit>(db ? db->aunits() : kDefaultAngularUnit);
    if (precision < 0) precision = db ? db->auprec() : kDefaultAngularPrecision;
    return unit;
}

const char* AecDesc::textOfInt(int value, AecRmCString& out) {
    out = AecUnitFormat::integer(value);
    return out.GetString();
}

const char* AecDesc::textOfDistance(double value, Aec::LinearUnit unit, int precision, AecRmCString& out) {
    unit = resolve(unit, precision);
    out = AecUnitFormat::distance(value, unit, precision);
    return out.GetString();
}

const char* AecDesc::textOfAngle(double radians, Aec::AngularUnit unit, int precision, AecRmCString& out) {
    unit = resolve(unit, precision);
    out = AecUnitFormat::angle(radians, unit, precision);
    return out.GetString();
}

const char* AecDesc::textOfPoint(const AcGePoint2d& point, Aec::LinearUnit unit, int precision,
                                 AecRmCString& out) {
    unit = resolve(unit, precision);
    // appendPoint adds to what the string holds, so old text has to go first. The vector versions
    // assign their result and need no such step.
    out.Empty();
    AecUnitFormat::appendPoint(out, point, unit, precision);
    return out.GetString();
}

const char* AecDesc::textOfPoint(const AcGePoint3d& point, Aec::LinearUnit unit, int precision,
                                 AecRmCString& out) {
    unit = resolve(unit, precision);
    out.Empty();
    AecUnitFormat::appendPoint(out, point, unit, precision);
    return out.GetString();
}

const char* AecDesc::textOfVector(const AcGeVector2d& vector, Aec::LinearUnit unit, int precision,
                                  AecRmCString& out) {
    unit = resolve(unit, precision);
    out = AecUnitFormat::vector(vector, unit, precision);
    return out.GetString();
}

const char* AecDesc::textOfVector(const AcGeVector3d& vector, Aec::LinearUnit unit, int precision,
                                  AecRmCString& out) {
    unit = resolve(unit, precision);
    out = AecUnitFormat::vector(vector, unit, precision);
    return out.GetString();
}

const char* AecDesc::shortText(const AcRxObject* object, AecRmCString& out) {
    if (!object) {
        out = "(null)";
    } else {
        AcRxClass* cls = object->isA();
        // A class with an empty name is reported like a missing one, so the text is never blank.
        out = (cls && *cls->name()) ? cls->name() : "(unknown class)";
    }
    return out.GetString();
}

// A framework entity's own text wins, but only if it is not empty; otherwise the class name is
// used, followed by a quoted name where the object is a symbol table record or an
// AecDbNamedObject.
const char* AecDesc::descriptiveText(const AcRxObject* object, AecRmCString& out) {
    if (const AecDbEntity* entity = AecDbEntity::cast(object)) {
        entity->getDescriptiveText(out);
        if (!out.IsEmpty()) return out.GetString();
    }
    // Written before the name is looked up, because the name is appended to it; an object without
    // a name keeps just the class name.
    shortText(object, out);
    std::string name;
    if (const AcDbSymbolTableRecord* record = AcDbSymbolTableRecord::cast(object))
        record->getName(name);
    else if (const AecDbNamedObject* named = AecDbNamedObject::cast(object))
        name = named->name();
    if (!name.empty()) out.AppendFormat(" \"%s\"", name.c_str());
    return out.GetString();
}

const char* AecDesc::errorText(Acad::ErrorStatus es, AecRmCString& out) {
    out = Acad::errorStatusName(es);
    return out.GetString();
}

void AecDesc::errorReport(Acad::ErrorStatus es, const char* context) {
    // Callers can pass on any status without testing it first, since success prints nothing.
    if (es == Acad::eOk) return;
    acutPrintf("%s: %s\n", (context && *context) ? context : "Error", Acad::errorStatusName(es));
}

void AecDesc::stream(const char* label, const AcGeScale3d& scale, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    // An empty value makes this line a heading for the three factors below it.
    stream(label, "");
    // The string is reused for each factor and ends with this call, so a concrete stream slot that
    // keeps the text must copy it.
    stream("X", textOfDistance(scale.sx, unit, precision, text));
    stream("Y", textOfDistance(scale.sy, unit, precision, text));
    stream("Z", textOfDistance(scale.sz, unit, precision, text));
}

void AecDesc::stream(const char* label, const AcGeVector3d& vector, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfVector(vector, unit, precision, text));
}

void AecDesc::stream(const char* label, const AcGeVector2d& vector, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfVector(vector, unit, precision, text));
}

void AecDesc::stream(const char* label, const AcGePoint3d& point, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfPoint(point, unit, precision, text));
}

void AecDesc::stream(const char* label, const AcGePoint2d& point, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfPoint(point, unit, precision, text));
}

void AecDesc::streamDouble(const char* label, double value, Aec::LinearUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfDistance(value, unit, precision, text));
}

// The value is in radians, whatever unit it is shown in.
void AecDesc::streamAngle(const char* label, double value, Aec::AngularUnit unit, int precision) {
    AecRmCString text;
    stream(label, textOfAngle(value, unit, precision, text));
}

void AecDesc::streamInt(const char* label, int value) {
    AecRmCString text;
    stream(label, textOfInt(value, text));
}

void AecDesc::streamBool(const char* label, bool value) { stream(label, value ? "Yes" : "No"); }

void AecDesc::streamHandle(const char* label, const AcDbHandle& handle) {
    // A 64-bit handle takes at most 16 hexadecimal digits, plus one place for the terminating
    // zero.
    char buffer[17];
    handle.getIntoAsciiBuffer(buffer, sizeof buffer);
    stream(label, buffer);
}

void AecDesc::streamEntRef(const char* label, const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    // A failed open leaves out the whole line, label included.
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return;
    AecRmCString text;
    descriptiveText(object, text);
    // The text has been copied out by now, so the object is closed before the line is handed on
    // and the concrete slot runs without it being held open here.
    object->close();
    stream(label, text.GetString());
}

// Needs no code of its own, as descriptiveText already handles named records; a class overriding
// streamEntRef changes this slot as well.
void AecDesc::streamDictRecordRef(const char* label, const AcDbObjectId& id) { streamEntRef(label, id); }
