/*
 * Measures a text by summing its glyphs' advances, one decoded code point at a time.
 */
#include "host/gi/AcGiTextFont.h"

#include "host/gi/AcGiStrokeFont.h"

double AcGiTextFont::textWidth(std::string_view text) const {
    double width = 0.0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Glyph* g = glyph(AcGiStrokeFont::nextCodePoint(text, pos));
        // A missing glyph advances 6 / 6 = 1.
        width += g ? g->advance : AcGiStrokeFont::kAdvance / AcGiStrokeFont::kCapHeight;
    }
    return width;
}
