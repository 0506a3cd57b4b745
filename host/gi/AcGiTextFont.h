#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A font text is drawn in besides the built-in stroke font: filled glyph
// outlines, scaled so that the capital height is 1 (a text's height is its
// capitals' height, as with the stroke font).
class AcGiTextFont {
public:
    struct Glyph {
        std::vector<float> xy;                // the outlines' points, x and y interleaved
        std::vector<std::uint32_t> loopSizes;  // points per closed outline, one after the other
        double advance = 0.0;                  // to the next glyph's origin
    };

    virtual ~AcGiTextFont() = default;
    // Null when the font has no glyph for the code point.
    virtual const Glyph* glyph(char32_t codePoint) const = 0;
    // What the font is, as a user would name it ("DejaVu Sans").
    virtual std::string name() const = 0;

    // The advance of a UTF-8 text for a capital height of 1 and width
    // factor 1; a character the font lacks takes the stroke font's advance.
    double textWidth(std::string_view text) const;
};
