/*
 * Holds one line of text with its placement, draws it, and files it in DWG and DXF. Drawing first
 * expands the %% codes, then works out height, width, direction and origin from the two points and
 * the justification. Points are kept in world coordinates, while DXF carries them in those of the
 * text's plane; reading therefore collects raw tags, and dxfInTextDone converts them once the
 * normal is known. DWG reading and writing share one list of fields.
 */
#include "host/db/entities/AcDbText.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/db/tables/AcDbTextStyleFont.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbText, AcDbEntity, "TEXT")

namespace {
// How far down the next character of vertical text goes, of the text's height.
constexpr double kVerticalStep = 5.0 / 3.0;
}  // namespace

namespace {
// Appends a code point as UTF-8.
void appendUtf8(std::string& out, char32_t c) {
    // The size of c picks one to four bytes: the lead byte takes the top bits, each byte after it
    // six more. 0xB0 gives C2 B0, from 0xC0 | 2 and 0x80 | 0x30.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isStandardStyle(AcDbObjectId style) {
    std::string name = AcDbSymbolTableRecord::nameOf(style);
    // A style without a name counts as Standard, so DXF output can leave its group 7 out.
    return name.empty() || strcasecmp(name.c_str(), "Standard") == 0;
}
}  // namespace

AcDbText::AcDbText() = default;
// The alignment point starts on the position, so a justification set later without a point of its
// own still has a sensible anchor.
AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style, double height, double rotation)
    : m_text(text ? text : ""), m_position(position), m_alignment(position), m_height(height), m_rotation(rotation),
      m_style(style) {}

#define RIX_SETTER(NAME, TYPE, MEMBER)                                           \
    Acad::ErrorStatus AcDbText::NAME(TYPE value) {                              \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;    \
        MEMBER = value;                                                          \
        return Acad::eOk;                                                        \
    }
// Moving the position leaves the alignment point where it is, and centred or right text written
// horizontally is drawn from that one.
RIX_SETTER(setPosition, const AcGePoint3d&, m_position)
RIX_SETTER(setRotation, double, m_rotation)
RIX_SETTER(setOblique, double, m_oblique)
RIX_SETTER(setTextStyle, AcDbObjectId, m_style)
#undef RIX_SETTER

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_alignment = point;
    // The flag makes DXF output write group 11 even for left text on the baseline, where the point
    // has no effect on the drawing.
    m_given |= kAlignmentGiven;
    return Acad::eOk;
}

bool AcDbText::isDefaultAlignment() const { return m_horizontalMode == AcDb::kTextLeft && m_verticalMode == AcDb::kTextBase; }

Acad::ErrorStatus AcDbText::setHeight(double height) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with zero and negative heights.
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!(factor > 0.0) || !std::isfinite(factor)) return Acad::eInvalidInput;
    m_widthFactor = factor;
    return Acad::eOk;
}

// The caller owns the new copy and has to free it.
char* AcDbText::textString() const { return acutNewString(m_text.c_str()); }

Acad::ErrorStatus AcDbText::setTextString(const char* text) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_text = text ? text : "";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
    m_horizontalMode = static_cast<Adesk::Int16>(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
    m_verticalMode = static_cast<Adesk::Int16>(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::mirrorInX(bool mirror) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The value 2 marks backward text and 4 upside-down text; the other bits are kept. From 4,
    // mirroring in x gives 6, and taking it back gives 4 again.
    m_generation = mirror ? Adesk::Int16(m_generation | 2) : Adesk::Int16(m_generation & ~2);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::mirrorInY(bool mirror) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_generation = mirror ? Adesk::Int16(m_generation | 4) : Adesk::Int16(m_generation & ~4);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeThickness(thickness);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

// Asks for no write access itself, so the caller must have checked it. A field added to the class
// has to be added here and in fileFields as well.
void AcDbText::copyTextFrom(const AcDbText& o) {
    m_text = o.m_text;
    m_position = o.m_position;
    m_alignment = o.m_alignment;
    m_height = o.m_height;
    m_widthFactor = o.m_widthFactor;
    m_rotation = o.m_rotation;
    m_oblique = o.m_oblique;
    m_style = o.m_style;
    m_generation = o.m_generation;
    m_horizontalMode = o.m_horizontalMode;
    m_verticalMode = o.m_verticalMode;
    m_given = o.m_given;
    storeThickness(o.thickness());
    storeNormal(o.normal());
}

std::string AcDbText::displayString() const {
    if (m_text.find("%%") == std::string::npos) return m_text;
    std::string out;
    const std::string& s = m_text;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A code needs two percent signs and a character after them, so a single sign, or a pair
        // at the very end, is copied as it stands.
        if (s[i] != '%' || i + 2 >= s.size() || s[i + 1] != '%') {
            out += s[i];
            continue;
        }
        char code = s[i + 2];
        switch (code) {
            // Skipping two here and one in the loop passes the whole code: 45%%d becomes 45 and a
            // degree sign.
            case 'd': case 'D': appendUtf8(out, 0xB0); i += 2; continue;
            case 'p': case 'P': appendUtf8(out, 0xB1); i += 2; continue;
            case 'c': case 'C': appendUtf8(out, 0x2300); i += 2; continue;
            case '%': out += '%'; i += 2; continue;
            // The underline and overline switches are dropped from the shown text.
            case 'u': case 'U': case 'o': case 'O': i += 2; continue;
            default: break;
        }
        if (code >= '0' && code <= '9') {
            // Up to three digits name a code point: %%065 gives an A, and %%1234 gives code point
            // 123 followed by a 4. Afterwards i is left on the last digit used, because the loop
            // still adds one.
            std::size_t end = i + 2;
            int value = 0;
            while (end < s.size() && end < i + 5 && s[end] >= '0' && s[end] <= '9') value = value * 10 + (s[end++] - '0');
            appendUtf8(out, static_cast<char32_t>(value));
            i = end - 1;
            continue;
        }
        // For an unknown code only the first sign is copied; the rest is looked at again from the
        // next character, so nothing is lost.
        out += s[i];
    }
    return out;
}

// The text moves with its points; the rotation follows the transformed
// baseline, the height the transformed capital height, the width factor and
// slant what a non-uniform scale does to the glyphs.
Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& transform) {
    // The baseline and up directions are sent through the transform, and the new height, width
    // factor and slant are read off the results. All the checks come before the first member
    // changes, so a transform that flattens the text returns eNotApplicable and leaves it as it
    // was.
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal()), x, y;
    AcDbPlanar::axes(n, x, y);
    AcGeVector3d direction = x * std::cos(m_rotation) + y * std::sin(m_rotation);
    AcGeVector3d up = n.crossProduct(direction);
    direction.transformBy(transform);
    up.transformBy(transform);
    AcGeVector3d moved = AcDbPlanar::transformedNormal(transform, n);
    // The direction had length 1, so its new length is the scale along the baseline.
    double along = direction.length();
    if (!(along > 0.0) || !std::isfinite(along)) return Acad::eNotApplicable;
    AcGeVector3d unitDirection = direction / along;
    // Splits the transformed up vector into its part along the baseline and the part square to it.
    // For unrotated text in the world plane scaled by 2 in x and 3 in y, along is 2, slant 0 and
    // rise 3: the height grows threefold and the width factor is multiplied by 2/3.
    double slant = up.dotProduct(unitDirection);
    double rise = (up - unitDirection * slant).length();
    if (!(rise > 0.0)) return Acad::eNotApplicable;
    AcGeVector3d extrusion = n * thickness();
    extrusion.transformBy(transform);
    m_position.transformBy(transform);
    m_alignment.transformBy(transform);
    m_height *= rise;
    m_widthFactor *= along / rise;
    // The tolerance keeps rounding from giving a tiny slant to text that was only moved or turned.
    // A slant equal to the rise adds 45 degrees.
    if (std::fabs(slant) > 1e-12 * rise) m_oblique += std::atan2(slant, rise);
    storeNormal(moved);
    // Measured along the new normal, so the thickness turns negative when the extrusion ends up on
    // the other side.
    if (thickness() != 0.0) storeThickness(extrusion.dotProduct(moved));
    // The new plane may have other axes, so the angle is measured afresh against them; adding the
    // transform's own angle to the old rotation would be wrong there.
    AcDbPlanar::axes(moved, x, y);
    m_rotation = AcDbPlanar::normalizeAngle(std::atan2(direction.dotProduct(y), direction.dotProduct(x)));
    // A mirror leaves the glyphs' up against the plane's: upside down about the baseline.
    if (transform.det() < 0.0) m_generation ^= 4;
    return Acad::eOk;
}

void AcDbText::drawString(AcGiWorldDraw* wd, const std::string& shown) const {
    // DXF input stores its numbers unchecked, so unusable ones are dealt with here: a bad height
    // draws nothing, while a bad width factor becomes 1 and a bad rotation 0.
    if (shown.empty() || !(m_height > 0.0) || !std::isfinite(m_height)) return;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal()), x, y;
    AcDbPlanar::axes(n, x, y);
    double height = m_height;
    double width = m_widthFactor > 0.0 && std::isfinite(m_widthFactor) ? m_widthFactor : 1.0;
    double rotation = std::isfinite(m_rotation) ? m_rotation : 0.0;
    const AcDbTextStyleFont look = AcDbTextStyleFont::of(m_style, database());
    const double unitWidth = look.textWidth(shown);  // for height 1, width factor 1
    AcGePoint3d origin = m_position;
    const int horizontal = m_horizontalMode;
    if ((horizontal == AcDb::kTextAlign || horizontal == AcDb::kTextFit) && unitWidth > 0.0) {
        // Between the two points: aligned keeps the proportions, fit the height.
        AcGeVector3d along = m_alignment - m_position;
        // The part along the normal is taken out, so points at different elevations are measured
        // within the text's plane.
        AcGeVector3d inPlane = along - n * along.dotProduct(n);
        double length = inPlane.length();
        if (length > 0.0 && std::isfinite(length)) {
            rotation = std::atan2(inPlane.dotProduct(y), inPlane.dotProduct(x));
            // With a unit width of 4, a width factor of 1 and points 8 apart, aligned text gets
            // height 2; fit text of height 1 keeps its height and gets width factor 2.
            if (horizontal == AcDb::kTextAlign) height = length / (unitWidth * width);
            else width = length / (unitWidth * height);
        }
    }
    AcGeVector3d dir = rotation == 0.0 ? x : x * std::cos(rotation) + y * std::sin(rotation);
    AcGeVector3d up = n.crossProduct(dir);
    const double textWidth = unitWidth * height * width;
    // These modes are anchored at the alignment point and set back along the baseline: for a width
    // of 10, right text starts 10 before the point, centred and middle text 5.
    if (horizontal != AcDb::kTextLeft && horizontal != AcDb::kTextAlign && horizontal != AcDb::kTextFit) {
        double shift = (horizontal == AcDb::kTextRight) ? textWidth : 0.5 * textWidth;
        origin = m_alignment - dir * shift;
    }
    double lift = 0.0;
    // Middle text is centred on its height whatever the vertical mode says, so it is tested first.
    // The bottom mode shifts by the font's descent, scaled from the font's capital height to the
    // text's.
    if (horizontal == AcDb::kTextMid) lift = -0.5 * height;
    else if (m_verticalMode == AcDb::kTextBottom) lift = height * AcGiStrokeFont::kDescent / AcGiStrokeFont::kCapHeight;
    else if (m_verticalMode == AcDb::kTextVertMid) lift = -0.5 * height;
    else if (m_verticalMode == AcDb::kTextTop) lift = -height;
    // Left text off the baseline hangs from the alignment point too; left text on the baseline,
    // aligned and fit text start at the position. This has to come before the lift is added, since
    // it replaces the origin.
    if (horizontal == AcDb::kTextLeft && m_verticalMode != AcDb::kTextBase) origin = m_alignment;
    origin += up * lift;

    AcGiWorldGeometry& g = wd->geometry();
    const bool mirrored = (m_generation & 6) != 0;
    if (look.vertical && !mirrored) {
        // A vertical style writes the characters one below the other down
        // from the insertion point, each centred on it.
        const double step = height * kVerticalStep;
        std::string_view all(shown);
        int row = 0;
        for (std::size_t pos = 0; pos < all.size(); ++row) {
            const std::size_t start = pos;
            // Moves pos past one whole character, so the bytes of a longer UTF-8 sequence stay
            // together in the glyph.
            AcGiStrokeFont::nextCodePoint(all, pos);
            const std::string glyph(all.substr(start, pos - start));
            const double w = look.textWidth(glyph) * height * width;
            g.text(m_position - up * (step * (row + 1)) - dir * (0.5 * w), n, dir, height, width, m_oblique,
                   glyph.c_str(), look.font);
        }
        return;
    }
    if (mirrored) {
        // Backward text is mirrored about the vertical through its start,
        // upside-down text about its baseline.
        const AcGePoint3d middle = origin;
        // The reflection across the plane through middle that v is the normal of.
        auto reflection = [&](const AcGeVector3d& v) {
            AcGeMatrix3d m;
            // A point p goes to p - 2((p - middle)·v)v, which needs v to have length 1. The last
            // column keeps middle in place: with middle at x = 5 and v along x, 7 goes to -7 + 10
            // = 3.
            double d = 2.0 * middle.asVector().dotProduct(v);
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) m.entry[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * v[r] * v[c];
                m.entry[r][3] = d * v[r];
            }
            return m;
        };
        AcGeMatrix3d mirror;
        // With both bits set the two reflections together make a half turn about the origin of the
        // text.
        if (m_generation & 2) mirror = reflection(dir);
        if (m_generation & 4) mirror = mirror * reflection(up);
        g.pushModelTransform(mirror);
    }
    g.text(origin, n, dir, height, width, m_oblique, shown.c_str(), look.font);
    // Thickness is shown by a second copy of the text moved along the normal. It is drawn before
    // the transform is popped, so that it is mirrored like the first.
    if (thickness() != 0.0 && std::isfinite(thickness()))
        g.text(origin + n * thickness(), n, dir, height, width, m_oblique, shown.c_str(), look.font);
    if (mirrored) g.popModelTransform();
}

bool AcDbText::subWorldDraw(AcGiWorldDraw* wd) {
    drawString(wd, displayString());
    return true;
}

// One list serves both directions, so fields are read in the order they were written. Moving or
// adding a field changes the filed format.
template <class F>
void AcDbText::fileFields(F& f) {
    double t = thickness();
    AcGeVector3d n = normal();
    f.string(m_text);
    f.point(m_position);
    f.point(m_alignment);
    f.real(m_height);
    f.real(m_widthFactor);
    f.real(m_rotation);
    f.real(m_oblique);
    f.hardPointer(m_style);
    f.int16(m_generation);
    f.int16(m_horizontalMode);
    f.int16(m_verticalMode);
    f.real(t);
    f.vector(n);
    f.uint8(m_given);
    // Thickness and normal pass through locals, because they are set by store calls and not as
    // plain members; only reading has to put them back.
    if constexpr (F::kReading) {
        storeThickness(t);
        storeNormal(n);
    }
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The list also serves reading and so cannot be const; the cast lets a const entity be written
    // with it.
    const_cast<AcDbText*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

void AcDbText::dxfOutTextSection(AcDbDxfFiler* filer) const {
    // Fields at their plain value, such as rotation 0 or width factor 1, are left out. Points are
    // turned into the plane's coordinates, and the normal that defines these goes last, only when
    // it is not the world's z axis.
    AcGeVector3d n = normal();
    filer->writeSubclassMarker("AcDbText");
    if (thickness() != 0.0) filer->writeDouble(39, thickness());
    filer->writePoint3d(10, AcDbPlanar::toOcs(m_position, n));
    filer->writeDouble(40, m_height);
    filer->writeString(1, m_text);
    if (m_rotation != 0.0) filer->writeDouble(50, acdbDxfRadiansToDegrees(m_rotation));
    if (m_widthFactor != 1.0) filer->writeDouble(41, m_widthFactor);
    if (m_oblique != 0.0) filer->writeDouble(51, acdbDxfRadiansToDegrees(m_oblique));
    // A style that the input named is written again even when it is Standard, so the group
    // survives a round trip.
    if ((m_given & kStyleGiven) || !isStandardStyle(m_style)) {
        std::string style = AcDbSymbolTableRecord::nameOf(m_style);
        filer->writeString(7, style.empty() ? "Standard" : style);
    }
    if (m_generation != 0) filer->writeInt16(71, m_generation);
    if (m_horizontalMode != 0) filer->writeInt16(72, m_horizontalMode);
    if ((m_given & kAlignmentGiven) || !isDefaultAlignment()) filer->writePoint3d(11, AcDbPlanar::toOcs(m_alignment, n));
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
}

bool AcDbText::dxfInTextField(AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    auto* t = static_cast<AcDbText*>(e);
    // Values are stored raw: points stay in plane coordinates and modes go unchecked until
    // dxfInTextDone. They cannot be converted here, as the normal in group 210 may follow them.
    switch (tag.code) {
        case 1: t->m_text.assign(tag.text); return true;
        case 10: t->m_position = tag.point; return true;
        case 11: t->m_alignment = tag.point; t->m_given |= kAlignmentGiven; return true;
        case 39: t->storeThickness(tag.real); return true;
        case 40: t->m_height = tag.real; return true;
        case 41: t->m_widthFactor = tag.real; return true;
        case 50: t->m_rotation = acdbDxfDegreesToRadians(tag.real); return true;
        case 51: t->m_oblique = acdbDxfDegreesToRadians(tag.real); return true;
        case 7: {
            AcDbDatabase* db = filer->database();
            t->m_style = db ? dxfLookUp(filer, db->textStyleTableId(), tag.text) : AcDbObjectId::kNull;
            // An unknown style does not stop the reading: the text keeps a null style and the
            // filer gets a warning.
            if (t->m_style.isNull()) {
                std::string message = "text style " + std::string(tag.text) + " is not in the style table";
                filer->warn(message.c_str());
            }
            t->m_given |= kStyleGiven;
            return true;
        }
        case 71: t->m_generation = static_cast<Adesk::Int16>(tag.integer); return true;
        case 72: t->m_horizontalMode = static_cast<Adesk::Int16>(tag.integer); return true;
        case 73:
            // In attributes 73 is the field length; their own section reads it.
            if (t->isA() != AcDbText::desc()) return false;
            t->m_verticalMode = static_cast<Adesk::Int16>(tag.integer);
            return true;
        case 210: t->storeNormal(tag.point.asVector()); return true;
        default: return false;
    }
}

void AcDbText::dxfInTextDone() {
    // Has to run once, after the last tag, since a second run would convert the points again. The
    // position is converted first because a text without group 11 takes it over as its alignment
    // point.
    AcGeVector3d n = normal();
    m_position = AcDbPlanar::toWorld(m_position, n);
    m_alignment = (m_given & kAlignmentGiven) ? AcDbPlanar::toWorld(m_alignment, n) : m_position;
    // Modes outside the enumerations fall back to left and baseline.
    if (m_horizontalMode < 0 || m_horizontalMode > 5) m_horizontalMode = 0;
    if (m_verticalMode < 0 || m_verticalMode > 3) m_verticalMode = 0;
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    dxfOutTextSection(filer);
    // The vertical mode has a second section under the same marker. The shared text section leaves
    // it out, because group 73 means something else in attributes.
    filer->writeSubclassMarker("AcDbText");
    if (m_verticalMode != 0) filer->writeInt16(73, m_verticalMode);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The marker is listed twice, once for each of the two sections that dxfOutFields writes.
    es = dxfInSections(filer, {{"AcDbText", dxfInTextField}, {"AcDbText", dxfInTextField}});
    // Runs even when the sections report an error, so the points end up in world coordinates
    // either way.
    dxfInTextDone();
    return es;
}
