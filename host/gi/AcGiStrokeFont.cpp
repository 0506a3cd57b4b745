/*
 * Draws text as line strokes from built-in glyph tables and measures it, working on UTF-8 input.
 * The constructor parses the tables once into shared point and stroke arrays, and instance() hands
 * out the single font built that way. A caller steps through a string with nextCodePoint() and
 * passes each code point to glyph(), which looks it up with find() and returns a run of strokes.
 * characterCount() and textWidth() use the same decoder but not the glyphs, so characters without
 * a glyph take up width too.
 */
#include "host/gi/AcGiStrokeFont.h"

#include <cstdlib>

namespace {
// Each glyph: strokes separated by '|', each a list of x y pairs on the grid.
const char* const kAsciiGlyphs[95] = {
    "",                                                                   // space
    "2 6 2 2|2 0.5 2 0",                                                  // !
    "1 6 1 4.5|3 6 3 4.5",                                                // "
    "1 0 1 6|3 0 3 6|0 2 4 2|0 4 4 4",                                    // #
    "4 5 3 6 1 6 0 5 0 4 1 3 3 3 4 2 4 1 3 0 1 0 0 1|2 7 2 -1",           // $
    "0 0 4 6|0 6 0 5 1 5 1 6 0 6|3 0 3 1 4 1 4 0 3 0",                    // %
    "4 0 1 4 1 5 2 6 3 5 3 4 0 2 0 1 1 0 2 0 4 2",                        // &
    "2 6 2 4.5",                                                          // '
    "3 7 2 5.5 1.5 3 2 0.5 3 -1",                                         // (
    "1 7 2 5.5 2.5 3 2 0.5 1 -1",                                         // )
    "2 5 2 1|0 4 4 2|0 2 4 4",                                            // *
    "2 5 2 1|0 3 4 3",                                                    // +
    "2 0.5 2 0 1.5 -1",                                                   // ,
    "0 3 4 3",                                                            // -
    "2 0.5 2 0",                                                          // .
    "0 0 4 6",                                                            // /
    "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0",                                // 0
    "1 5 2 6 2 0|1 0 3 0",                                                // 1
    "0 5 1 6 3 6 4 5 4 4 0 0 4 0",                                        // 2
    "0 5 1 6 3 6 4 5 4 4 3 3 4 2 4 1 3 0 1 0 0 1|1 3 3 3",                // 3
    "3 0 3 6 0 2 4 2",                                                    // 4
    "4 6 0 6 0 3 3 3 4 2 4 1 3 0 1 0 0 1",                                // 5
    "4 5 3 6 1 6 0 5 0 1 1 0 3 0 4 1 4 2 3 3 0 3",                        // 6
    "0 6 4 6 1 0",                                                        // 7
    "1 3 0 4 0 5 1 6 3 6 4 5 4 4 3 3 1 3 0 2 0 1 1 0 3 0 4 1 4 2 3 3",    // 8
    "4 3 1 3 0 4 0 5 1 6 3 6 4 5 4 1 3 0 1 0 0 1",                        // 9
    "2 4 2 3.5|2 0.5 2 0",                                                // :
    "2 4 2 3.5|2 0.5 2 0 1.5 -1",                                         // ;
    "4 5 0 3 4 1",                                                        // <
    "0 4 4 4|0 2 4 2",                                                    // =
    "0 5 4 3 0 1",                                                        // >
    "0 5 1 6 3 6 4 5 4 4 2 3 2 2|2 0.5 2 0",                              // ?
    "3 2 3 4 2 4 1 3 1 2 2 1 3 1 4 2 4 5 3 6 1 6 0 5 0 1 1 0 4 0",        // @
    "0 0 2 6 4 0|1 3 3 3",                                                // A
    "0 0 0 6 3 6 4 5 4 4 3 3 0 3|3 3 4 2 4 1 3 0 0 0",                    // B
    "4 5 3 6 1 6 0 5 0 1 1 0 3 0 4 1",                                    // C
    "0 0 0 6 2 6 4 4 4 2 2 0 0 0",                                        // D
    "4 6 0 6 0 0 4 0|0 3 3 3",                                            // E
    "4 6 0 6 0 0|0 3 3 3",                                                // F
    "4 5 3 6 1 6 0 5 0 1 1 0 3 0 4 1 4 3 2 3",                            // G
    "0 0 0 6|4 0 4 6|0 3 4 3",                                            // H
    "1 6 3 6|2 6 2 0|1 0 3 0",                                            // I
    "4 6 4 1 3 0 1 0 0 1",                                                // J
    "0 0 0 6|4 6 0 2|1 3 4 0",                                            // K
    "0 6 0 0 4 0",                                                        // L
    "0 0 0 6 2 3 4 6 4 0",                                                // M
    "0 0 0 6 4 0 4 6",                                                    // N
    "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0",                                // O
    "0 0 0 6 3 6 4 5 4 4 3 3 0 3",                                        // P
    "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0|2 2 4 -0.5",                     // Q
    "0 0 0 6 3 6 4 5 4 4 3 3 0 3|2 3 4 0",                                // R
    "4 5 3 6 1 6 0 5 0 4 1 3 3 3 4 2 4 1 3 0 1 0 0 1",                    // S
    "0 6 4 6|2 6 2 0",                                                    // T
    "0 6 0 1 1 0 3 0 4 1 4 6",                                            // U
    "0 6 2 0 4 6",                                                        // V
    "0 6 1 0 2 4 3 0 4 6",                                                // W
    "0 0 4 6|0 6 4 0",                                                    // X
    "0 6 2 3 4 6|2 3 2 0",                                                // Y
    "0 6 4 6 0 0 4 0",                                                    // Z
    "3 7 2 7 2 -1 3 -1",                                                  // [
    "0 6 4 0",                                                            // backslash
    "1 7 2 7 2 -1 1 -1",                                                  // ]
    "1 4.5 2 6 3 4.5",                                                    // ^
    "0 -1 4 -1",                                                          // _
    "1.5 6 2.5 5",                                                        // `
    "1 4 3 4 4 3 4 0|4 2.5 1 2.5 0 2 0 1 1 0 3 0 4 1",                    // a
    "0 6 0 0|0 3 1 4 3 4 4 3 4 1 3 0 1 0 0 1",                            // b
    "4 3 3 4 1 4 0 3 0 1 1 0 3 0 4 1",                                    // c
    "4 6 4 0|4 3 3 4 1 4 0 3 0 1 1 0 3 0 4 1",                            // d
    "0 2 4 2 4 3 3 4 1 4 0 3 0 1 1 0 3 0 4 1",                            // e
    "3.5 6 2.5 6 1.5 5 1.5 0|0 4 3 4",                                    // f
    "4 4 4 -1 3 -2 1 -2 0 -1|4 3 3 4 1 4 0 3 0 1 1 0 3 0 4 1",            // g
    "0 6 0 0|0 3 1 4 3 4 4 3 4 0",                                        // h
    "1 4 2 4 2 0|1 0 3 0|2 5.5 2 5",                                      // i
    "2 4 3 4 3 -1 2 -2 1 -2|3 5.5 3 5",                                   // j
    "0 6 0 0|4 4 0 1.5|1.5 2.5 4 0",                                      // k
    "1 6 2 6 2 0|1 0 3 0",                                                // l
    "0 0 0 4|0 3 1 4 2 3 2 0|2 3 3 4 4 3 4 0",                            // m
    "0 0 0 4|0 3 1 4 3 4 4 3 4 0",                                        // n
    "1 0 3 0 4 1 4 3 3 4 1 4 0 3 0 1 1 0",                                // o
    "0 4 0 -2|0 3 1 4 3 4 4 3 4 1 3 0 1 0 0 1",                           // p
    "4 4 4 -2|4 3 3 4 1 4 0 3 0 1 1 0 3 0 4 1",                           // q
    "0 0 0 4|0 2.5 1.5 4 3 4 4 3",                                        // r
    "4 3.5 3 4 1 4 0 3 1 2 3 2 4 1 3 0 1 0 0 0.5",                        // s
    "1.5 6 1.5 1 2.5 0 3.5 0|0 4 3 4",                                    // t
    "0 4 0 1 1 0 3 0 4 1|4 4 4 0",                                        // u
    "0 4 2 0 4 4",                                                        // v
    "0 4 1 0 2 3 3 0 4 4",                                                // w
    "0 0 4 4|0 4 4 0",                                                    // x
    "0 4 2 0|4 4 1 -2 0 -2",                                              // y
    "0 4 4 4 0 0 4 0",                                                    // z
    "3 7 2 6 2 4 1 3 2 2 2 0 3 -1",                                       // {
    "2 7 2 -1",                                                           // |
    "1 7 2 6 2 4 3 3 2 2 2 0 1 -1",                                       // }
    "0 3 1 4 3 3 4 4",                                                    // ~
};
// These three use the same stroke notation as the table above. The outline here repeats its first
// point at the end, because a stroke is an open polyline that does not close by itself.
const char* const kDegreeGlyph = "1.5 6 2.5 6 2.5 5 1.5 5 1.5 6";
const char* const kPlusMinusGlyph = "2 5 2 2|0 3.5 4 3.5|0 1 4 1";
// An eight-sided ring of nine points, the last equal to the first, followed by a slash as a second
// stroke.
const char* const kDiameterGlyph = "1 0.5 3 0.5 4 1.5 4 3.5 3 4.5 1 4.5 0 3.5 0 1.5 1 0.5|0 0 4 5";
}  // namespace

// The font is built on the first call, and the language makes that initialisation happen once even
// with several threads. Stroke pointers taken from it stay usable while the static object lives.
const AcGiStrokeFont& AcGiStrokeFont::instance() {
    static const AcGiStrokeFont s_font;
    return s_font;
}

// Works in two passes: the first parses text and notes offsets, the second turns the offsets into
// pointers. Taking pointers during the first pass would leave them dangling whenever m_points grew
// and moved its storage.
AcGiStrokeFont::AcGiStrokeFont() {
    // Strokes point into m_points, so all points are parsed before any stroke is made.
    struct Pending {
        // Points at a member of the font itself, which stays in place while the vectors grow.
        Glyph* glyph;
        // The two lists run in parallel, one entry per stroke, but differ in unit: firstPoint
        // counts floats in m_points, pointCount counts x y pairs.
        std::vector<std::uint32_t> firstPoint, pointCount;
    };
    std::vector<Pending> pending;
    // Reads one glyph text and appends its coordinates to m_points. For "2 6 2 2|2 0.5 2 0" on an
    // empty array, the first stroke starts at float 0 and the second at float 4, with two points
    // each.
    auto parse = [&](Glyph* glyph, const char* text) {
        Pending p{glyph, {}, {}};
        const char* s = text;
        std::uint32_t start = static_cast<std::uint32_t>(m_points.size());
        while (true) {
            char* end = nullptr;
            // strtod skips blanks and leaves end at s when no number follows, which is how the
            // loop notices a separator or the end of the text.
            double x = std::strtod(s, &end);
            if (end != s) {
                s = end;
                // Coordinates have to come in pairs: with no number left, strtod would return 0
                // and that would be stored as y.
                double y = std::strtod(s, &end);
                s = end;
                m_points.push_back(static_cast<float>(x));
                m_points.push_back(static_cast<float>(y));
                continue;
            }
            std::uint32_t now = static_cast<std::uint32_t>(m_points.size());
            // A run without coordinates makes no stroke, so each recorded stroke has at least one
            // point.
            if (now > start) {
                p.firstPoint.push_back(start);
                p.pointCount.push_back((now - start) / 2);
            }
            // The next stroke begins where this one stopped, whether or not one was recorded.
            start = now;
            if (*s == '|') {
                ++s;
                continue;
            }
            break;
        }
        pending.push_back(std::move(p));
    };
    // The table must stay in code point order without gaps, since find() computes the index from
    // the character: 0x20 to 0x7E makes 95 entries.
    for (int i = 0; i < 95; ++i) parse(&m_ascii[i], kAsciiGlyphs[i]);
    parse(&m_degree, kDegreeGlyph);
    parse(&m_plusMinus, kPlusMinusGlyph);
    parse(&m_diameter, kDiameterGlyph);
    for (const Pending& p : pending) {
        // A glyph keeps an index and not a pointer, because m_strokes is still growing in this
        // loop. Its strokes are added together, so a start and a count describe them fully.
        p.glyph->firstStroke = static_cast<std::uint32_t>(m_strokes.size());
        p.glyph->strokeCount = static_cast<std::uint32_t>(p.firstPoint.size());
        for (std::size_t k = 0; k < p.firstPoint.size(); ++k)
            m_strokes.push_back({m_points.data() + p.firstPoint[k], p.pointCount[k]});
    }
}

// Maps a code point to its glyph, or to null when the font has none. 'A' is 0x41, so it takes
// entry 0x41 - 0x20 = 33.
const AcGiStrokeFont::Glyph* AcGiStrokeFont::find(char32_t c) const {
    if (c >= 0x20 && c <= 0x7E) return &m_ascii[c - 0x20];
    if (c == 0xB0) return &m_degree;
    if (c == 0xB1) return &m_plusMinus;
    // The empty set sign, the diameter sign and the Scandinavian O with stroke in both cases share
    // one drawing, as they look alike in stroke lettering.
    if (c == 0x2205 || c == 0x2300 || c == 0xD8 || c == 0xF8) return &m_diameter;
    if (c == 0xA0) return &m_ascii[0];  // no-break space
    return nullptr;
}

// Both outputs are set on either result, so a caller may loop over count without testing the
// return value. The return value tells an unknown character from a known one that has nothing to
// draw. The strokes belong to the font and must not be freed.
bool AcGiStrokeFont::glyph(char32_t c, const Stroke*& strokes, std::uint32_t& count) const {
    const Glyph* g = find(c);
    if (!g) {
        strokes = nullptr;
        count = 0;
        return false;
    }
    strokes = m_strokes.data() + g->firstStroke;
    count = g->strokeCount;
    return true;
}

// Decodes one UTF-8 character at pos and moves pos past it. pos must be less than text.size(), as
// the first byte is read unchecked. Each call advances by at least one byte, even on malformed
// input, so loops over a string come to an end.
char32_t AcGiStrokeFont::nextCodePoint(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // The high bits of the first byte tell how many bytes follow: 110 means one, 1110 two and
    // 11110 three. Anything else, such as a stray continuation byte, cannot start a character.
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    // The sequence's last byte must lie inside the text, so a character cut off at the end is
    // reported as U+FFFD and not read past it.
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte: five, four or three for one, two or three
    // following bytes. For C2 B0, 0xC2 gives 2, and adding the six bits 0x30 of the second byte
    // makes 0x80 + 0x30 = 0xB0, the degree sign.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(pos + k);
        if ((b & 0xC0) != 0x80) {
            // Skips just the first byte, so that the byte that broke the sequence is decoded
            // afresh. C2 41 yields U+FFFD and then 'A', where skipping both would lose the letter.
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // pos moves over the whole sequence after all its bytes have passed the check.
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Counts what nextCodePoint() would return, not bytes: C2 B0 counts as one character, while the
// malformed C2 41 counts as two.
std::size_t AcGiStrokeFont::characterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) nextCodePoint(text, pos);
    return n;
}

// The width is a multiple of the text height, so the caller scales it by that height. All
// characters are equally wide, and the last contributes its glyph width instead of a full advance:
// three characters give (2 * kAdvance + kGlyphWidth) / kCapHeight.
double AcGiStrokeFont::textWidth(std::string_view text) {
    std::size_t n = characterCount(text);
    // Without this exit the formula would count minus one advance for an empty text.
    if (n == 0) return 0.0;
    return ((static_cast<double>(n) - 1.0) * kAdvance + kGlyphWidth) / kCapHeight;
}
