#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The host's built-in single-stroke font: the printable ASCII characters
// and the degree, plus-minus and diameter signs. Glyphs stand on a grid
// whose capital height is 6 units; every character advances 6 units, its
// strokes lie between x 0 and 4 and y -2 and 7.
class AcGiStrokeFont {
public:
    static constexpr double kCapHeight = 6.0;
    static constexpr double kAdvance = 6.0;
    static constexpr double kGlyphWidth = 4.0;
    static constexpr double kDescent = 2.0;

    // One pen-down run of a glyph: count points, x and y interleaved.
    struct Stroke {
        const float* xy;
        std::uint32_t count;
    };

    static const AcGiStrokeFont& instance();

    // The strokes of a code point; false when the font has none (such a
    // character is drawn as its cell's box).
    bool glyph(char32_t codePoint, const Stroke*& strokes, std::uint32_t& strokeCount) const;
    // The number of characters of a UTF-8 text.
    static std::size_t characterCount(std::string_view text);
    // From the left of the first glyph to the right of the last, for a
    // capital height of 1 and width factor 1; 0 for an empty text.
    static double textWidth(std::string_view text);
    // The next code point of UTF-8 text from pos, advancing pos; malformed
    // bytes come out one by one as U+FFFD.
    static char32_t nextCodePoint(std::string_view text, std::size_t& pos);

private:
    AcGiStrokeFont();
    struct Glyph {
        std::uint32_t firstStroke = 0;
        std::uint32_t strokeCount = 0;
    };
    void add(char32_t codePoint, const char* definition);
    const Glyph* find(char32_t codePoint) const;

    std::vector<float> m_points;
    std::vector<Stroke> m_strokes;
    Glyph m_ascii[95];
    Glyph m_degree, m_plusMinus, m_diameter;
};
