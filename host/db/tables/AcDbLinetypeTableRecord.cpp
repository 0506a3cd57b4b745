/*
 * Holds a linetype's description and its pattern, a vector of dashes that may each carry a shape
 * or a text. The per-dash getters and setters find their element through the two dash overloads,
 * which answer null outside the pattern, and the setters for text and shape number also adjust the
 * kind bits. setNumDashes must make room before a dash can be set. Rotations are in radians in
 * memory and in DWG but in degrees in DXF, where a group 49 opens a dash and the groups after it
 * fill in the details.
 */
#include "host/db/tables/AcDbLinetypeTableRecord.h"

#include <cmath>
#include <numbers>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE")

namespace {
// Bits of Dash::kind. The setters make text and shape exclude each other, while absolute rotation
// combines with either.
constexpr Adesk::Int16 kAbsoluteRotation = 1, kIsText = 2, kIsShape = 4;
// dxfOutFields multiplies by this and dxfInFields divides, so a group 50 of 90 is held as about
// 1.5708.
constexpr double kDegrees = 180.0 / std::numbers::pi;
}  // namespace

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;

// The pointer leads into m_dashes and is good only until setNumDashes or a reader changes the
// vector.
const AcDbLinetypeTableRecord::Dash* AcDbLinetypeTableRecord::dash(int index) const {
    return index >= 0 && index < numDashes() ? &m_dashes[static_cast<std::size_t>(index)] : nullptr;
}

AcDbLinetypeTableRecord::Dash* AcDbLinetypeTableRecord::dash(int index) {
    return index >= 0 && index < numDashes() ? &m_dashes[static_cast<std::size_t>(index)] : nullptr;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(const char*& text) const {
    // Hands out the record's own buffer, which the caller must not free and which a later
    // setComments may invalidate.
    text = m_comments.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const char* text) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_comments = text ? text : "";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The negated test refuses NaN along with negative lengths. The length is stored as given and
    // is not checked against the sum of the dashes.
    if (!(length >= 0.0)) return Acad::eInvalidInput;
    m_patternLength = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setIsScaledToFit(bool scaledToFit) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_scaledToFit = scaledToFit;
    return Acad::eOk;
}

// A pattern has at most twelve elements.
Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (count < 0 || count > 12) return Acad::eInvalidInput;
    // Shrinking drops dashes from the end; growing appends default ones, which are dots of length
    // 0 with scale 1 and no shape or text.
    m_dashes.resize(static_cast<std::size_t>(count));
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    const Dash* d = dash(index);
    // An index outside the pattern reads as 0.0, the same as a dot, so a caller that must tell
    // them apart has to compare with numDashes first.
    return d ? d->length : 0.0;
}
AcDbObjectId AcDbLinetypeTableRecord::shapeStyleAt(int index) const {
    const Dash* d = dash(index);
    return d ? d->styleId : AcDbObjectId::kNull;
}
int AcDbLinetypeTableRecord::shapeNumberAt(int index) const {
    const Dash* d = dash(index);
    return d ? d->shapeNumber : 0;
}
AcGeVector2d AcDbLinetypeTableRecord::shapeOffsetAt(int index) const {
    const Dash* d = dash(index);
    return d ? d->offset : AcGeVector2d();
}
double AcDbLinetypeTableRecord::shapeScaleAt(int index) const {
    const Dash* d = dash(index);
    return d ? d->scale : 0.0;
}
double AcDbLinetypeTableRecord::shapeRotationAt(int index) const {
    const Dash* d = dash(index);
    return d ? d->rotation : 0.0;
}
bool AcDbLinetypeTableRecord::shapeIsUcsOrientedAt(int index) const {
    const Dash* d = dash(index);
    return d && (d->kind & kAbsoluteRotation) != 0;
}
Acad::ErrorStatus AcDbLinetypeTableRecord::textAt(int index, const char*& text) const {
    const Dash* d = dash(index);
    // On a bad index the caller's pointer is left as it was; otherwise it is borrowed from the
    // dash.
    if (!d) return Acad::eInvalidIndex;
    text = d->text.c_str();
    return Acad::eOk;
}

// Every per-dash setter: write check, index check, then the change.
#define RIX_SET_DASH(STATEMENT)                                              \
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;     \
    Dash* d = dash(index);                                                   \
    if (!d) return Acad::eInvalidIndex;                                      \
    STATEMENT;                                                               \
    return Acad::eOk

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    // The macro needs a parameter called index and offers the element as d. Its last return has no
    // semicolon, so the one here closes it.
    RIX_SET_DASH(d->length = length);
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeStyleAt(int index, AcDbObjectId styleId) {
    RIX_SET_DASH(d->styleId = styleId);
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeNumberAt(int index, int shapeNumber) {
    // A nonzero number turns the dash into a shape, so kind 3 (absolute, text) becomes 5; any text
    // stays stored but leaves the DXF output. Zero leaves the kind alone.
    RIX_SET_DASH(d->shapeNumber = static_cast<Adesk::Int16>(shapeNumber);
                 if (shapeNumber) d->kind = Adesk::Int16((d->kind | kIsShape) & ~kIsText));
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeOffsetAt(int index, const AcGeVector2d& offset) {
    RIX_SET_DASH(d->offset = offset);
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeScaleAt(int index, double scale) {
    RIX_SET_DASH(d->scale = scale);
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeRotationAt(int index, double rotation) {
    RIX_SET_DASH(d->rotation = rotation);
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeIsUcsOrientedAt(int index, bool ucsOriented) {
    RIX_SET_DASH(d->kind = ucsOriented ? Adesk::Int16(d->kind | kAbsoluteRotation)
                                       : Adesk::Int16(d->kind & ~kAbsoluteRotation));
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setTextAt(int index, const char* text) {
    // The text is stored first because the kind is chosen from it, which makes null and empty
    // alike. Kind 5 (absolute, shape) given a text becomes 3; clearing that text takes it to 1 and
    // does not bring the shape bit back.
    RIX_SET_DASH(d->text = text ? text : "";
                 d->kind = d->text.empty() ? Adesk::Int16(d->kind & ~kIsText)
                                           : Adesk::Int16((d->kind | kIsText) & ~kIsShape));
}
#undef RIX_SET_DASH

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_comments.c_str());
    filer->writeUInt8(static_cast<Adesk::UInt8>(m_alignment));
    filer->writeDouble(m_patternLength);
    filer->writeBool(m_scaledToFit);
    filer->writeUInt8(static_cast<Adesk::UInt8>(m_dashes.size()));
    // The order of these calls is the stored layout, so a change here needs the same change in
    // dwgInFields.
    for (const Dash& d : m_dashes) {
        filer->writeDouble(d.length);
        filer->writeInt16(d.kind);
        filer->writeInt16(d.shapeNumber);
        filer->writeHardPointerId(d.styleId);
        filer->writeVector2d(d.offset);
        filer->writeDouble(d.scale);
        filer->writeDouble(d.rotation);
        filer->writeString(d.text.c_str());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    char* text = nullptr;
    filer->readString(&text);
    m_comments = text ? text : "";
    // The string read is the caller's to free, so it is released once copied; the loop below does
    // the same for each dash.
    acutDelString(text);
    Adesk::UInt8 alignment = 'A', count = 0;
    filer->readUInt8(&alignment);
    m_alignment = alignment;
    filer->readDouble(&m_patternLength);
    filer->readBool(&m_scaledToFit);
    filer->readUInt8(&count);
    m_dashes.assign(count, Dash());
    for (Dash& d : m_dashes) {
        filer->readDouble(&d.length);
        filer->readInt16(&d.kind);
        filer->readInt16(&d.shapeNumber);
        filer->readHardPointerId(&d.styleId);
        filer->readVector2d(&d.offset);
        filer->readDouble(&d.scale);
        filer->readDouble(&d.rotation);
        filer->readString(&text);
        d.text = text ? text : "";
        acutDelString(text);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbLinetypeTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writeString(3, m_comments);
    filer->writeInt16(72, m_alignment);
    filer->writeInt16(73, numDashes());
    filer->writeDouble(40, m_patternLength);
    for (const Dash& d : m_dashes) {
        // The length must come first, since dxfInFields opens a new dash at a 49. For R12 it is
        // all that is written of a dash.
        filer->writeDouble(49, d.length);
        if (filer->isR12()) continue;
        filer->writeInt16(74, d.kind);
        // A plain dash ends with its kind; the details follow only for a text or a shape, and
        // group 9 only for a text.
        if (d.kind & (kIsText | kIsShape)) {
            filer->writeInt16(75, d.shapeNumber);
            filer->writeObjectId(340, d.styleId);
            filer->writeDouble(46, d.scale);
            filer->writeDouble(50, d.rotation * kDegrees);
            filer->writeDouble(44, d.offset.x);
            filer->writeDouble(45, d.offset.y);
            if (d.kind & kIsText) filer->writeString(9, d.text);
        }
    }
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbLinetypeTableRecord");
    // Group 49 appends, so dashes from before the read would otherwise stay in front of the new
    // ones.
    m_dashes.clear();
    AcDbDxfTag tag;
    // Gives the last dash so far, to which groups 74, 75, 340 and the like apply. Before the first
    // 49 it warns and returns null, and the cases below then drop the value.
    auto last = [&]() -> Dash* {
        if (m_dashes.empty()) {
            filer->warn("linetype dash value before its length");
            return nullptr;
        }
        return &m_dashes.back();
    };
    while (filer->readItem(tag) == Acad::eOk) {
        Dash* d = nullptr;
        switch (tag.code) {
            case 3: m_comments.assign(tag.text); break;
            case 72: m_alignment = static_cast<int>(tag.integer); break;
            case 73: break;  // the dash count; the dashes themselves count
            case 40: m_patternLength = tag.real; break;
            case 49:
                if (m_dashes.size() >= 12) {
                    filer->warn("linetype with more than twelve dashes");
                    break;
                }
                m_dashes.push_back(Dash());
                m_dashes.back().length = tag.real;
                break;
            case 74: if ((d = last())) d->kind = static_cast<Adesk::Int16>(tag.integer); break;
            case 75: if ((d = last())) d->shapeNumber = static_cast<Adesk::Int16>(tag.integer); break;
            case 340: if ((d = last())) d->styleId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); break;
            case 46: if ((d = last())) d->scale = tag.real; break;
            case 50: if ((d = last())) d->rotation = tag.real / kDegrees; break;
            case 44: if ((d = last())) d->offset.x = tag.real; break;
            case 45: if ((d = last())) d->offset.y = tag.real; break;
            case 9: if ((d = last())) d->text.assign(tag.text); break;
            default:
                if (!dxfInNameOrFlags(tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
