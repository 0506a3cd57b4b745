/*
 * Keeps a multiline text as its raw contents with formatting codes plus placement values, and
 * measures, draws and files it. Lines are broken in two places: layout() wraps the plain text in
 * the stroke font for sizes, extents and the box position, while subWorldDraw wraps the parsed
 * runs in their real fonts and places them in that box. m_given records which optional groups a
 * file gave; readers and setters update it and dxfOutFields consults it. Readers store numbers
 * largely as found, so the code that uses them guards against zero and non-finite values itself.
 */
#include "host/db/entities/AcDbMText.h"

#include <algorithm>
#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbMTextFormat.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/db/tables/AcDbTextStyleFont.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMText, AcDbEntity, "MTEXT")

namespace {
// Bits of m_given. fileFields files the byte as it is, so renumbering them would change the
// meaning of records already saved, and the eight flags fill the byte. kWidthLeftOut works the
// other way round from the rest: it is set while a group is missing.
enum Given : Adesk::UInt8 {
    kDirectionGiven = 1,
    kRotationGiven = 2,
    kStyleGiven = 4,
    kFlowGiven = 8,
    kSpacingGiven = 16,
    kDefinedHeightGiven = 32,
    kActualSizeGiven = 64,
    kWidthLeftOut = 128,  // a file gave no width (41): none is written back
};
// Lines are 5/3 of the text height apart at a spacing factor of 1.
constexpr double kLineSpacing = 5.0 / 3.0;
constexpr double kStackScale = 0.6;  // a stack's parts, of the line's height
// Counted in bytes of UTF-8, not in characters; dxfOutFields puts at most this many into one
// value.
constexpr std::size_t kChunk = 250;

// Covers code points up to 0xFFFF, enough for the three signs plainText passes in. 0xB0 becomes
// the bytes C2 B0, and 0x2300 becomes E2 8C 80.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

AcDbMText::AcDbMText() = default;

// Makes a new copy on each call, which the caller owns and must release.
char* AcDbMText::contents() const { return acutNewString(m_contents.c_str()); }

// Clearing kActualSizeGiven stops dxfOutFields from writing groups 42 and 43 for a text whose size
// has changed. setTextHeight, setWidth and transformBy clear it for the same reason.
Acad::ErrorStatus AcDbMText::setContents(const char* contents) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_contents = contents ? contents : "";
    m_given &= Adesk::UInt8(~kActualSizeGiven);
    return Acad::eOk;
}

// Formatting codes: \P ends a paragraph; \~ is a hard space; \\, \{ and \}
// are themselves; \A, \C, \c, \F, \f, \H, \Q, \T, \W, \p take a value up to
// ';'; \S stacks up to ';' (read as a/b); \L \l \O \o \K \k \X \N switch;
// braces group. %%d, %%p and %%c are the degree, plus-minus and diameter signs.
std::string AcDbMText::plainText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Escaped braces do not get here, as the backslash before them consumes both characters
        // further down.
        if (c == '{' || c == '}') continue;
        // Needs the two percent signs and a letter, so "45%%d" gives the degree sign after 45 and
        // "%%%" gives one percent sign. With another letter nothing is consumed and the characters
        // are copied as they stand.
        if (c == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            char k = s[i + 2];
            if (k == 'd' || k == 'D') { appendUtf8(out, 0xB0); i += 2; continue; }
            if (k == 'p' || k == 'P') { appendUtf8(out, 0xB1); i += 2; continue; }
            if (k == 'c' || k == 'C') { appendUtf8(out, 0x2300); i += 2; continue; }
            if (k == '%') { out += '%'; i += 2; continue; }
        }
        // The caret forms of control characters: ^I, a tab, becomes a blank, and ^J or ^M a line
        // end. A caret before another character is ordinary text.
        if (c == '^' && i + 1 < s.size()) {
            char k = s[i + 1];
            if (k == 'I') { out += ' '; ++i; continue; }
            if (k == 'J' || k == 'M') { out += '\n'; ++i; continue; }
        }
        // A backslash at the very end has no code letter after it and is copied like other text.
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        char k = s[++i];
        switch (k) {
            // \X breaks the line here just as \P does, so layout() starts a new line for both.
            case 'P': case 'X': out += '\n'; break;
            case '~': out += ' '; break;
            case '\\': case '{': case '}': out += k; break;
            case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N': break;
            // Both parts of the stack are kept on one line: "\S1#2; in" reads as "1/2 in". Without
            // a closing ';' the stack takes the rest of the text, and setting i to the size ends
            // the loop.
            case 'S': {
                std::size_t end = s.find(';', i + 1);
                std::string_view stack = s.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
                for (char sc : stack) out += (sc == '^' || sc == '#') ? '/' : sc;
                i = end == std::string_view::npos ? s.size() : end;
                break;
            }
            // The value goes with its code, so "\H2.5;Big" leaves "Big". If the ';' is missing,
            // the rest of the text is taken as the value and dropped.
            case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'Q': case 'T': case 'W': case 'p': {
                std::size_t end = s.find(';', i + 1);
                i = end == std::string_view::npos ? s.size() : end;
                break;
            }
            // Unknown codes stay visible with their backslash instead of vanishing.
            default: out += '\\'; out += k; break;
        }
    }
    return out;
}

std::string AcDbMText::text() const { return plainText(m_contents); }

// Contains a return, so it must stand first in a setter, before a member changes, and suits only
// functions that return an ErrorStatus.
#define RIX_CHECK() \
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es

// Takes the point unchecked; subWorldDraw and getGeomExtents test it for finite values before they
// use it.
Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location) {
    RIX_CHECK();
    m_location = location;
    return Acad::eOk;
}

// Leaves m_direction alone even if it no longer lies in the new plane, since direction() projects
// it on reading.
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal) {
    RIX_CHECK();
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

// Takes out the part of m_direction along the normal and normalises the rest: with normal Z, a
// stored (3,0,4) gives (1,0,0). If nothing usable is left, for instance when the direction runs
// along the normal, the plane's own x axis stands in, so callers get a unit vector lying in the
// plane.
AcGeVector3d AcDbMText::direction() const {
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    AcGeVector3d d = m_direction - n * m_direction.dotProduct(n);
    if (!AcDbPlanar::isFinite(d) || d.isZeroLength()) {
        AcGeVector3d y;
        AcDbPlanar::axes(n, d, y);
    }
    return d.normal();
}

// Direction and rotation are two ways to file the same thing. Setting one here marks the direction
// as given and drops the rotation flag, so that a save does not write the old angle in group 50
// beside the new vector.
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
    RIX_CHECK();
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    m_direction = direction.normal();
    m_given |= kDirectionGiven;
    m_given &= Adesk::UInt8(~kRotationGiven);
    return Acad::eOk;
}

// Measured from the plane's x axis towards its y axis, in radians: a direction along y has the
// parts 0 and 1, and atan2(1, 0) gives a quarter turn.
double AcDbMText::rotation() const {
    AcGeVector3d x, y, d = direction();
    AcDbPlanar::axes(normal(), x, y);
    return AcDbPlanar::normalizeAngle(std::atan2(d.dotProduct(y), d.dotProduct(x)));
}

// Takes radians and stores just the resulting direction. m_rotationRead holds the degrees of a
// file's group 50 and is left as it is, which is why its flag must be cleared.
Acad::ErrorStatus AcDbMText::setRotation(double rotation) {
    RIX_CHECK();
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    m_direction = x * std::cos(rotation) + y * std::sin(rotation);
    m_given |= kDirectionGiven;
    m_given &= Adesk::UInt8(~kRotationGiven);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
    RIX_CHECK();
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    m_textHeight = height;
    m_given &= Adesk::UInt8(~kActualSizeGiven);
    return Acad::eOk;
}

// Zero is allowed and means no wrapping. A width set here must be written back even if the file
// had none, so kWidthLeftOut is cleared too.
Acad::ErrorStatus AcDbMText::setWidth(double width) {
    RIX_CHECK();
    if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
    m_width = width;
    m_given &= Adesk::UInt8(~(kActualSizeGiven | kWidthLeftOut));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
    RIX_CHECK();
    // placement() works out the column and row from this number, so a value outside the range must
    // not be stored.
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    m_attachment = static_cast<Adesk::Int16>(attachment);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setFlowDirection(FlowDirection direction) {
    RIX_CHECK();
    if (direction < kLtoR || direction > kByStyle) return Acad::eInvalidInput;
    m_flowDirection = static_cast<Adesk::Int16>(direction);
    m_given |= kFlowGiven;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
    RIX_CHECK();
    // NaN fails both comparisons and is turned away as well. A factor read from a file does not
    // pass this check, so layout() and subWorldDraw test it again.
    if (!(factor >= 0.25 && factor <= 4.0)) return Acad::eInvalidInput;
    m_lineSpacingFactor = factor;
    m_given |= kSpacingGiven;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style) {
    RIX_CHECK();
    // Null is accepted. kStyleGiven need not be set, as dxfOutFields also writes the style when
    // the id is not null.
    m_style = style;
    return Acad::eOk;
}
#undef RIX_CHECK

// Paragraphs wrap at the width, between words where they can.
AcDbMText::Layout AcDbMText::layout() const {
    Layout l;
    // An unusable height counts as 0, which makes the widths and the spacing 0 and turns wrapping
    // off below.
    const double h = (m_textHeight > 0.0 && std::isfinite(m_textHeight)) ? m_textHeight : 0.0;
    const double factor = (m_lineSpacingFactor > 0.0 && std::isfinite(m_lineSpacingFactor)) ? m_lineSpacingFactor : 1.0;
    l.lineSpacing = kLineSpacing * h * factor;
    const double wrap = (m_width > 0.0 && std::isfinite(m_width)) ? m_width : 0.0;
    std::string plain = text();
    // In the stroke font whatever fonts the host has: the actual size a save writes stays the same
    // wherever the drawing is saved.
    auto widthOf = [&](std::string_view line) { return AcGiStrokeFont::textWidth(line) * h; };
    std::size_t start = 0;
    // The comparison includes the size so that an empty text still gives one empty line, and a
    // text ending in a line break gives an empty last one: "a\n" becomes "a" and "".
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        std::string paragraph = plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrap > 0.0 && h > 0.0) {
            std::string line;
            std::size_t pos = 0;
            while (pos < paragraph.size()) {
                std::size_t next = paragraph.find(' ', pos);
                std::string word = paragraph.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                // Greedy wrapping: with a width of 10, if "aa bb" measures 8 and "aa bb cc" 12,
                // the lines are "aa bb" and "cc". A word that is too wide on its own is not split;
                // the test for an empty line keeps it from leaving a blank line before it.
                if (!line.empty() && widthOf(candidate) > wrap) {
                    l.lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (next == std::string::npos) break;
                pos = next + 1;
            }
            l.lines.push_back(line);
        } else {
            l.lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (const std::string& line : l.lines) {
        l.widths.push_back(widthOf(line));
        l.width = std::max(l.width, l.widths.back());
    }
    // From the top of the first line to the baseline of the last. With height 3 and factor 1 the
    // spacing is 5, so three lines give 3 + 2 * 5 = 13.
    l.height = l.lines.empty() ? 0.0 : h + l.lineSpacing * static_cast<double>(l.lines.size() - 1);
    return l;
}

// Read from the embedded object the file gave, which is kept as it stands.
AcDbMText::Columns AcDbMText::columns() const {
    // Codes such as 71, 73, 44 and 46 mean other things among the text's own fields, so nothing is
    // read until the 101 marker is found. Without a marker the loop has nothing to visit and the
    // kind ends up as kNone.
    Columns c;
    const resbuf* rb = keptClassTags();
    while (rb && !(rb->restype == 101 && rb->resval.rstring && std::string(rb->resval.rstring) == "Embedded Object"))
        rb = rb->rbnext;
    for (rb = rb ? rb->rbnext : nullptr; rb; rb = rb->rbnext) {
        switch (rb->restype) {
            case 71: c.kind = rb->resval.rint; break;
            case 72: c.count = rb->resval.rint; break;
            case 44: c.width = rb->resval.rreal; break;
            case 45: c.gutter = rb->resval.rreal; break;
            case 73: c.autoHeight = rb->resval.rint != 0; break;
            case 74: c.flowReversed = rb->resval.rint != 0; break;
            case 46: c.heights.push_back(rb->resval.rreal); break;
            default: break;
        }
    }
    // Checked after the loop, since the tags may come in any order. subWorldDraw wraps at the
    // column width and steps sideways by it, so columns without a positive finite width are
    // treated as no columns.
    if (c.kind != Columns::kStatic && c.kind != Columns::kDynamic) c.kind = Columns::kNone;
    if (!(c.width > 0.0) || !std::isfinite(c.width)) c.kind = Columns::kNone;
    if (!std::isfinite(c.gutter) || c.gutter < 0.0) c.gutter = 0.0;
    return c;
}

// This and actualHeight lay out the whole text again on each call; a caller that needs both does
// better with one layout().
double AcDbMText::actualWidth() const { return layout().width; }
double AcDbMText::actualHeight() const { return layout().height; }

// The box is as wide as the wrapping width (or the widest line) and as high as the lines.
void AcDbMText::placement(const Layout& l, double& left, double& top) const {
    const double boxWidth = m_width > 0.0 && std::isfinite(m_width) ? m_width : l.width;
    // The points run 1 to 9, row by row from the top left. For 5, column and row are both 1, so a
    // box 20 wide and 6 high gives left -10 and top 3; for 9 they are -20 and 6. Both are offsets
    // from m_location along the text's x and y directions.
    const int column = (m_attachment - 1) % 3, row = (m_attachment - 1) / 3;
    left = column == 0 ? 0.0 : column == 1 ? -0.5 * boxWidth : -boxWidth;
    top = row == 0 ? 0.0 : row == 1 ? 0.5 * l.height : l.height;
}

// The corners come in the order top left, top right, bottom left, bottom right, not around the
// outline. The y direction is the normal crossed with the text direction, so the box turns with
// the text.
void AcDbMText::getBoundingPoints(AcGePoint3d points[4]) const {
    Layout l = layout();
    double left = 0, top = 0;
    placement(l, left, top);
    const double boxWidth = m_width > 0.0 && std::isfinite(m_width) ? m_width : l.width;
    AcGeVector3d x = direction(), y = AcDbPlanar::unitNormal(normal()).crossProduct(x);
    AcGePoint3d topLeft = m_location + x * left + y * top;
    points[0] = topLeft;
    points[1] = topLeft + x * boxWidth;
    points[2] = topLeft - y * l.height;
    points[3] = points[1] - y * l.height;
}

// The result is written only on success; on failure the caller's extents keep their old value.
// Corners that are not finite are left out of the box.
Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& extents) const {
    if (!AcDbPlanar::isFinite(m_location)) return Acad::eInvalidExtents;
    AcGePoint3d p[4];
    getBoundingPoints(p);
    AcDbExtents box;
    for (const AcGePoint3d& q : p)
        if (AcDbPlanar::isFinite(q)) box.addPoint(q);
    if (box.isEmpty()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // Decided before anything changes, so a refused transform leaves the text untouched: one
    // height and one width cannot express unequal scaling.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    // Read before the normal is replaced, because direction() projects onto the plane of the
    // current normal.
    AcGeVector3d d = direction();
    d.transformBy(transform);
    m_location.transformBy(transform);
    storeNormal(AcDbPlanar::transformedNormal(transform, normal()));
    m_direction = d.normal();
    m_textHeight *= scale;
    m_width *= scale;
    m_given |= kDirectionGiven;
    m_given &= Adesk::UInt8(~(kRotationGiven | kActualSizeGiven));
    return Acad::eOk;
}

// The contents drawn with their inline formats: paragraphs wrapped at the
// width between words, each line as high as its highest run.
bool AcDbMText::subWorldDraw(AcGiWorldDraw* wd) {
    if (!(m_textHeight > 0.0) || !std::isfinite(m_textHeight) || !AcDbPlanar::isFinite(m_location)) return true;
    using Format = AcDbMTextFormat;
    // Points into the parsed paragraphs, so these must not change while pieces are in use. Its
    // width is the one measured while wrapping, and drawing advances by it.
    struct Piece {
        const Format::Run* run;
        std::string text;
        double width;
    };
    // The style's font, width factor and slant until the contents change them.
    const AcDbTextStyleFont look = AcDbTextStyleFont::of(m_style, database());
    Format::Style base;
    base.height = m_textHeight;
    base.widthFactor = look.widthFactor;
    base.oblique = look.oblique;
    base.fontFile = look.request.fileName;
    base.typeface = look.request.typeface;
    base.bold = look.request.bold;
    base.italic = look.request.italic;
    struct FontUse {
        AcGiFontRequest request;
        const AcGiTextFont* font;
    };
    // Starts with the style's font and grows as runs ask for others. The answer of a lookup is
    // kept whatever it was, so a font is searched for once in a draw and not once for each word.
    std::vector<FontUse> fonts{{look.request, look.font}};
    auto fontOf = [&fonts](const Format::Style& st) {
        for (const FontUse& f : fonts)
            if (f.request.fileName == st.fontFile && f.request.typeface == st.typeface && f.request.bold == st.bold &&
                f.request.italic == st.italic)
                return f.font;
        AcGiFontRequest request{st.fontFile, st.typeface, st.bold, st.italic};
        fonts.push_back({request, AcDbTextStyleFont::find(request)});
        return fonts.back().font;
    };
    // Text widths are measured for a height of 1 and then scaled. A stack is as wide as its wider
    // part at 0.6: parts of 4 and 6 give 3.6.
    auto widthOf = [&](const Format::Run& run, std::string_view text) {
        const AcGiTextFont* font = fontOf(run.style);
        const double scale = run.style.height * run.style.widthFactor;
        const double w = AcDbTextStyleFont::textWidth(font, text) * scale;
        return run.stacked ? kStackScale * std::max(w, AcDbTextStyleFont::textWidth(font, run.bottom) * scale) : w;
    };
    std::vector<Format::ParagraphFormat> formats;
    // parse fills formats alongside the paragraphs; the loop below reads both with the same index
    // and keeps pointers into formats, so neither may be resized afterwards.
    const std::vector<Format::Paragraph> paragraphs = Format::parse(m_contents, base, formats);
    const Columns cols = columns();
    const bool columned = cols.kind != Columns::kNone;
    // Written top to bottom (or by a style that does): lines are not wrapped.
    const bool vertical = m_flowDirection == kTtoB || (m_flowDirection == kByStyle && look.vertical);
    const double wrap = vertical ? 0.0 : columned ? cols.width : (m_width > 0.0 && std::isfinite(m_width)) ? m_width : 0.0;
    // How far down a column's lines may reach; 0 for no limit.
    auto columnHeight = [&](std::size_t index) {
        // Static columns, and dynamic ones without automatic height, use the heights listed for
        // them. A column without a usable entry falls back to the defined height.
        if (!cols.autoHeight || cols.kind == Columns::kStatic)
            if (index < cols.heights.size() && cols.heights[index] > 0.0 && std::isfinite(cols.heights[index]))
                return cols.heights[index];
        return m_definedHeight > 0.0 && std::isfinite(m_definedHeight) ? m_definedHeight : 0.0;
    };
    std::vector<std::vector<Piece>> lines;
    std::vector<std::size_t> breakLines;  // the lines that start a column
    // Each line's paragraph format and how far in from the box's left it starts.
    std::vector<const Format::ParagraphFormat*> lineFormats;
    std::vector<double> lineIndents;
    for (std::size_t index = 0; index < paragraphs.size(); ++index) {
        const Format::Paragraph& paragraph = paragraphs[index];
        const Format::ParagraphFormat& format = formats[index];
        // Indents narrow the width the paragraph wraps at.
        auto startLine = [&](bool first) {
            lines.emplace_back();
            lineFormats.push_back(&format);
            // Indents are multiples of the text height. With height 3, a left indent of 2 and a
            // first indent of -2, the first line starts at 0 and the following ones at 6.
            lineIndents.push_back((format.leftIndent + (first ? format.firstIndent : 0.0)) * m_textHeight);
        };
        auto room = [&]() { return wrap - lineIndents.back() - format.rightIndent * m_textHeight; };
        startLine(true);
        double used = 0.0;
        for (const Format::Run& run : paragraph) {
            if (run.columnBreak) {
                // A break opens no new line. It marks the line being filled, and that whole line
                // later moves to the next column.
                breakLines.push_back(lines.size() - 1);
                continue;
            }
            if (run.stacked) {
                double w = widthOf(run, run.text);
                // A stack moves to the next line as a whole. Asking for used > 0 keeps one that is
                // too wide from leaving an empty line behind it and then still not fitting.
                if (wrap > 0.0 && used > 0.0 && used + w > room()) {
                    startLine(false);
                    used = 0.0;
                }
                lines.back().push_back({&run, run.text, w});
                used += w;
                continue;
            }
            // Word by word, each word with the blank after it.
            std::size_t pos = 0;
            while (pos < run.text.size()) {
                std::size_t blank = run.text.find(' ', pos);
                std::size_t end = blank == std::string::npos ? run.text.size() : blank + 1;
                std::string word = run.text.substr(pos, end - pos);
                double w = widthOf(run, word);
                // The word is measured without the blank after it, so a word that just fits is not
                // pushed down by its blank. For a lone blank find_last_not_of gives npos, npos + 1
                // is 0, and the empty string measures 0.
                if (wrap > 0.0 && used > 0.0 && used + widthOf(run, word.substr(0, word.find_last_not_of(' ') + 1)) > room()) {
                    startLine(false);
                    used = 0.0;
                }
                // Words of the same run are joined into one piece, which is drawn with one call
                // and gets an unbroken underline.
                if (!lines.back().empty() && lines.back().back().run == &run) {
                    lines.back().back().text += word;
                    lines.back().back().width += w;
                } else {
                    lines.back().push_back({&run, word, w});
                }
                used += w;
                pos = end;
            }
        }
    }
    std::vector<bool> columnBreaks(lines.size(), false);
    for (std::size_t i : breakLines) columnBreaks[i] = true;
    // The box comes from the plain stroke-font layout, not from the lines just built, so the drawn
    // text starts at the same corner that getBoundingPoints reports.
    Layout l = layout();
    double left = 0, top = 0;
    placement(l, left, top);
    const double boxWidth = columned ? cols.width : m_width > 0.0 && std::isfinite(m_width) ? m_width : l.width;
    const int column = (m_attachment - 1) % 3;
    const double factor = (m_lineSpacingFactor > 0.0 && std::isfinite(m_lineSpacingFactor)) ? m_lineSpacingFactor : 1.0;
    AcGeVector3d n = AcDbPlanar::unitNormal(normal());
    AcGeVector3d x = direction(), y = n.crossProduct(x);
    AcGiWorldGeometry& g = wd->geometry();
    AcGiSubEntityTraits& traits = wd->subEntityTraits();
    const AcCmEntityColor own = traits.trueColor();
    bool recoloured = false;
    // The flag remembers whether the traits still hold a run's colour. A run without a colour then
    // gets the text's own back, and nothing is set when nothing had changed.
    auto colour = [&](const Format::Style& st) {
        if (st.hasColor) {
            if (st.trueColor)
                traits.setTrueColor(AcCmEntityColor(std::uint8_t(st.rgb >> 16), std::uint8_t(st.rgb >> 8), std::uint8_t(st.rgb)));
            else traits.setColor(static_cast<std::uint16_t>(st.colorIndex));
            recoloured = true;
        } else if (recoloured) {
            traits.setTrueColor(own);
            recoloured = false;
        }
    };
    if (vertical) {
        // Each line a column of characters one below the other, each centred
        // on the column's middle; the columns follow from left to right.
        double middle = left + 0.5 * m_textHeight;
        for (const std::vector<Piece>& line : lines) {
            double lineHeight = m_textHeight, down = top;
            for (const Piece& p : line) {
                const Format::Style& st = p.run->style;
                lineHeight = std::max(lineHeight, st.height);
                colour(st);
                const AcGiTextFont* font = fontOf(st);
                const std::string_view all = p.run->stacked ? std::string_view(p.run->text) : std::string_view(p.text);
                for (std::size_t pos = 0; pos < all.size();) {
                    const std::size_t start = pos;
                    AcGiStrokeFont::nextCodePoint(all, pos);
                    const std::string glyph(all.substr(start, pos - start));
                    const double w = AcDbTextStyleFont::textWidth(font, glyph) * st.height * st.widthFactor;
                    // Moves down before drawing, as text is placed by its baseline. At height 3
                    // the first character stands 5 below the top and the next one 10.
                    down -= kLineSpacing * st.height;
                    g.text(m_location + x * (middle - 0.5 * w) + y * down, n, x, st.height, st.widthFactor, st.oblique,
                           glyph.c_str(), font);
                }
            }
            middle += kLineSpacing * factor * lineHeight;
        }
        if (recoloured) traits.setTrueColor(own);
        return true;
    }
    double baseline = top;
    std::size_t columnIndex = 0;
    double columnLeft = 0.0;
    bool firstInColumn = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double lineHeight = 0.0, lineWidth = 0.0;
        for (const Piece& p : lines[i]) {
            lineHeight = std::max(lineHeight, p.run->style.height);
            lineWidth += p.width;
        }
        // A line without runs has no height of its own and takes the text height, so empty
        // paragraphs still use up space.
        if (lineHeight == 0.0) lineHeight = m_textHeight;
        // The first line hangs its full height below the top; later ones step down from the
        // previous baseline by their own height. With height 3, factor 1 and top 0 the baselines
        // are -3, -8 and -13, matching the 13 that layout() gives.
        double next = firstInColumn ? top - lineHeight : baseline - kLineSpacing * factor * lineHeight;
        const double limit = columned ? columnHeight(columnIndex) : 0.0;
        // The small tolerance keeps a line that exactly fills the column from being moved by
        // rounding: with a limit of 13 the line at -13 stays and the one at -18 moves. A line
        // moves on by one column at most, so a limit lower than a line still leaves one line in
        // each column.
        if (!firstInColumn && ((limit > 0.0 && top - next > limit * (1.0 + 1e-9)) || (columned && columnBreaks[i]))) {
            // The column is full, or broken off: the line starts the next one.
            ++columnIndex;
            columnLeft += cols.width + cols.gutter;
            next = top - lineHeight;
        }
        baseline = next;
        firstInColumn = false;
        // Aligned between the paragraph's indents, as the text is attached unless the paragraph says.
        const Format::ParagraphFormat& format = *lineFormats[i];
        const int align = format.alignment == Format::ParagraphFormat::kOwn ? column
                        : format.alignment == Format::ParagraphFormat::kLeft ? 0
                        : format.alignment == Format::ParagraphFormat::kCentre ? 1
                                                                               : 2;
        // The room left over beside the line. In a box 20 wide without indents, a line of 12
        // leaves 8: it starts at 0 when aligned left, at 4 when centred and at 8 when aligned
        // right.
        const double spare = boxWidth - lineIndents[i] - format.rightIndent * m_textHeight - lineWidth;
        double at = left + columnLeft + lineIndents[i] + (align == 0 ? 0.0 : align == 1 ? 0.5 * spare : spare);
        for (const Piece& p : lines[i]) {
            const Format::Style& st = p.run->style;
            colour(st);
            const AcGePoint3d origin = m_location + x * at + y * baseline;
            const AcGiTextFont* font = fontOf(st);
            if (p.run->stacked) {
                // The upper part above the middle of the line, the lower one below it.
                const double h = kStackScale * st.height;
                if (!p.run->text.empty())
                    g.text(origin + y * (st.height - h), n, x, h, st.widthFactor, st.oblique, p.run->text.c_str(), font);
                if (!p.run->bottom.empty())
                    g.text(origin - y * (0.25 * st.height), n, x, h, st.widthFactor, st.oblique, p.run->bottom.c_str(),
                           font);
            } else {
                g.text(origin, n, x, st.height, st.widthFactor, st.oblique, p.text.c_str(), font);
                // The descent for this height, taken from the stroke font's proportions whatever
                // font draws the text. The underline lies half of it below the baseline, the
                // overline as far above the text height.
                const double below = st.height * AcGiStrokeFont::kDescent / AcGiStrokeFont::kCapHeight;
                auto rule = [&](double lift) {
                    AcGePoint3d ends[2] = {origin + y * lift, origin + y * lift + x * p.width};
                    g.polyline(2, ends);
                };
                if (st.underline) rule(-0.5 * below);
                if (st.overline) rule(st.height + 0.5 * below);
                if (st.strike) rule(0.5 * st.height);
            }
            at += p.width;
        }
    }
    // The last run may have had a colour of its own, so the entity's colour is put back for
    // whatever is drawn next.
    if (recoloured) traits.setTrueColor(own);
    return true;
}

// One function for both directions, so that writing and reading cannot drift apart. The order of
// the calls is the layout of the record: moving, adding or dropping one makes saved records
// unreadable.
template <class F>
void AcDbMText::fileFields(F& f) {
    AcGeVector3d n = normal();
    f.string(m_contents);
    f.point(m_location);
    f.vector(m_direction);
    f.vector(n);
    f.real(m_textHeight);
    f.real(m_width);
    f.real(m_definedHeight);
    f.int16(m_attachment);
    f.int16(m_flowDirection);
    f.int16(m_lineSpacingStyle);
    f.real(m_lineSpacingFactor);
    f.hardPointer(m_style);
    f.real(m_rotationRead);
    f.uint8(m_given);
    // The normal is passed through a local copy, so after reading it has to be stored; when
    // writing, this line is not compiled in.
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields is not const because reading fills the members through it. With a writing filer
    // the normal is not stored back.
    const_cast<AcDbMText*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbMText");
    filer->writePoint3d(10, m_location);
    filer->writeDouble(40, m_textHeight);
    if (!(m_given & kWidthLeftOut)) filer->writeDouble(41, m_width);
    if ((m_given & kDefinedHeightGiven) && !filer->isR12()) filer->writeDouble(46, m_definedHeight);
    filer->writeInt16(71, m_attachment);
    if (m_given & kFlowGiven) filer->writeInt16(72, m_flowDirection);
    // Text longer than one value goes out in pieces: 3 for all but the last, 1 for that.
    std::size_t pos = 0;
    // Leaves at least one byte for the closing group 1: 600 plain letters go out as 250 and 250 in
    // group 3 and 100 in group 1. An empty text still writes one empty group 1.
    while (m_contents.size() - pos > kChunk) {
        // The cut may fall inside a multi-byte character, so the next line moves it back past
        // UTF-8 continuation bytes. If a two-byte character starts at byte 249, the piece ends
        // after 249 bytes.
        std::size_t end = pos + kChunk;
        while (end > pos && (static_cast<unsigned char>(m_contents[end]) & 0xC0) == 0x80) --end;
        filer->writeString(3, std::string_view(m_contents).substr(pos, end - pos));
        pos = end;
    }
    filer->writeString(1, std::string_view(m_contents).substr(pos));
    if ((m_given & kStyleGiven) || !m_style.isNull()) {
        std::string style = AcDbSymbolTableRecord::nameOf(m_style);
        if (!style.empty()) filer->writeString(7, style);
    }
    AcGeVector3d n = normal();
    // The Z axis is what a reader assumes when group 210 is missing, so only another normal is
    // written.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    if (m_given & kDirectionGiven) filer->writePoint3d(11, AcGePoint3d(m_direction.x, m_direction.y, m_direction.z));
    // The file's own sizes were not kept, just the fact that it had them. They are worked out
    // afresh, in the stroke font, so the result does not depend on the fonts present.
    if (m_given & kActualSizeGiven) {
        Layout l = layout();
        filer->writeDouble(42, l.width);
        filer->writeDouble(43, l.height);
    }
    if (m_given & kRotationGiven) filer->writeDouble(50, m_rotationRead);
    if (m_given & kSpacingGiven) {
        filer->writeInt16(73, m_lineSpacingStyle);
        filer->writeDouble(44, m_lineSpacingFactor);
    }
    // Must stay last: dxfInFields takes everything from an embedded object's 101 tag to the next
    // subclass marker as part of that object, so a field written after it would be lost to the
    // text.
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The pieces in groups 3 and 1 are appended, so the old contents must go first. The width
    // likewise counts as left out until a group 41 turns up.
    m_contents.clear();
    m_given |= kWidthLeftOut;
    es = dxfInSections(filer, {{"AcDbMText", [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                    auto* m = static_cast<AcDbMText*>(e);
                                    switch (tag.code) {
                                        case 10: m->m_location = tag.point; return true;
                                        case 40: m->m_textHeight = tag.real; return true;
                                        case 41:
                                            m->m_width = tag.real;
                                            m->m_given &= Adesk::UInt8(~kWidthLeftOut);
                                            return true;
                                        case 46: m->m_definedHeight = tag.real; m->m_given |= kDefinedHeightGiven; return true;
                                        case 71: m->m_attachment = static_cast<Adesk::Int16>(tag.integer); return true;
                                        case 72: m->m_flowDirection = static_cast<Adesk::Int16>(tag.integer); m->m_given |= kFlowGiven; return true;
                                        // The pieces (3) come before the last part (1): in file order.
                                        case 3: case 1: m->m_contents.append(tag.text); return true;
                                        // An embedded object (columns, later releases) reuses the
                                        // codes above for its own values: kept whole as it stands.
                                        case 101: {
                                            // The 101 marker is kept along with what follows,
                                            // because columns() searches for it.
                                            m->dxfInKeep(filer, tag);
                                            AcDbDxfTag rest;
                                            while (filer->readItem(rest) == Acad::eOk) {
                                                if (rest.code == 100) {
                                                    // The marker belongs to the next part of the record,
                                                    // so it is handed back for the section reader to
                                                    // see.
                                                    filer->pushBackItem();
                                                    break;
                                                }
                                                m->dxfInKeep(filer, rest);
                                            }
                                            return true;
                                        }
                                        case 7: {
                                            AcDbDatabase* db = filer->database();
                                            // Files name the style, while the text holds an id, so
                                            // the name is looked up in the style table. Without a
                                            // database the id stays null.
                                            m->m_style = db ? dxfLookUp(filer, db->textStyleTableId(), tag.text) : AcDbObjectId::kNull;
                                            m->m_given |= kStyleGiven;
                                            return true;
                                        }
                                        case 210: m->storeNormal(tag.point.asVector()); return true;
                                        case 11: m->m_direction = tag.point.asVector(); m->m_given |= kDirectionGiven; return true;
                                        case 42: case 43: m->m_given |= kActualSizeGiven; return true;
                                        case 50: m->m_rotationRead = tag.real; m->m_given |= kRotationGiven; return true;
                                        case 73: m->m_lineSpacingStyle = static_cast<Adesk::Int16>(tag.integer); m->m_given |= kSpacingGiven; return true;
                                        case 44: m->m_lineSpacingFactor = tag.real; m->m_given |= kSpacingGiven; return true;
                                        // Background fill and columns: kept as they are.
                                        case 90: case 63: case 45: case 441: case 75: case 76: case 78: case 79: case 48: case 49:
                                            m->dxfInKeep(filer, tag);
                                            return true;
                                        default:
                                            if ((tag.code >= 420 && tag.code <= 439)) {
                                                m->dxfInKeep(filer, tag);
                                                return true;
                                            }
                                            return false;
                                    }
                                }}});
    // placement() divides this number into column and row, so a value a file got wrong is replaced
    // here, with a warning, and the read goes on.
    if (m_attachment < kTopLeft || m_attachment > kBottomRight) {
        filer->warn("multiline text attachment out of range; top left taken");
        m_attachment = kTopLeft;
    }
    // Without a direction, the rotation (degrees, as files write it) turns the lines in the plane.
    if (!(m_given & kDirectionGiven) && (m_given & kRotationGiven)) {
        // Done after the tags are read, as the normal that fixes the plane may come after the
        // angle. kDirectionGiven stays clear on purpose: the next save then writes group 50 as it
        // was read and adds no group 11.
        AcGeVector3d x, y;
        double r = acdbDxfDegreesToRadians(m_rotationRead);
        AcDbPlanar::axes(normal(), x, y);
        m_direction = x * std::cos(r) + y * std::sin(r);
    } else if (!(m_given & kDirectionGiven)) {
        // With neither given, the lines run along the plane's x axis. No flag is set, so a save
        // leaves both groups out again.
        AcGeVector3d y;
        AcDbPlanar::axes(normal(), m_direction, y);
    }
    return es;
}
