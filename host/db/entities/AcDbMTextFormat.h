#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The contents of a multiline text as paragraphs of runs, each run a piece
// of text in one format: the inline codes applied. \P (and \X, \N, ^J)
// break paragraphs, \N beginning its paragraph with a column break; \H height (absolute, or times the current one with an
// x), \W width factor, \Q oblique angle, \C colour index, \c true colour
// (blue, green, red from the high byte down), \L \O \K underline, overline
// and strike-through on (small letters off), \S a stack (a^b, a/b or a#b);
// braces keep a change within them. \f changes the typeface (with |b1 bold
// and |i1 italic), \F the font file. \p sets the paragraph's alignment
// and indents (see ParagraphFormat); alignment and tracking codes are read
// past. %%d, %%p and %%c are the degree,
// plus-minus and diameter signs.
class AcDbMTextFormat {
public:
    struct Style {
        double height = 1.0;
        double widthFactor = 1.0;
        double oblique = 0.0;  // radians
        bool hasColor = false;
        bool trueColor = false;
        std::int16_t colorIndex = 0;
        std::uint32_t rgb = 0;  // 0x00RRGGBB
        bool underline = false, overline = false, strike = false;
        // The font asked for: the text style's until a change.
        std::string fontFile, typeface;
        bool bold = false, italic = false;
    };
    struct Run {
        std::string text;    // a stack's upper part
        std::string bottom;  // a stack's lower part
        bool stacked = false;
        bool columnBreak = false;  // no text: the paragraph it begins starts the next column (\N)
        Style style;
    };
    using Paragraph = std::vector<Run>;
    // How a paragraph is set (\p): it holds from paragraph to paragraph
    // until changed. Indents are in the text's own heights.
    struct ParagraphFormat {
        enum Alignment { kOwn, kLeft, kCentre, kRight };  // kOwn: as the text is attached
        Alignment alignment = kOwn;
        double firstIndent = 0.0;  // the first line's, from the left indent; may be negative
        double leftIndent = 0.0, rightIndent = 0.0;
    };

    // `height` is the text's own height, where \H starts from.
    static std::vector<Paragraph> parse(std::string_view contents, double height);
    // From the text's own style: its height, width factor, slant and font.
    static std::vector<Paragraph> parse(std::string_view contents, const Style& base);
    // Also each paragraph's format, one per paragraph returned.
    static std::vector<Paragraph> parse(std::string_view contents, const Style& base,
                                        std::vector<ParagraphFormat>& formats);
    // A \p code's value ("xi-3,l4t4", "qc", "q*") applied to `format`.
    static void applyParagraphCode(std::string_view value, ParagraphFormat& format);
};
