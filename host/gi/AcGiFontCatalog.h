#pragma once
#include <string>

class AcGiTextFont;

// What a text style asks for: its font file ("arial.ttf", "txt.shx") and,
// for a TrueType style, the typeface it names and its weight and slant.
struct AcGiFontRequest {
    std::string fileName;
    std::string typeface;
    bool bold = false;
    bool italic = false;
};

// Where fonts other than the built-in stroke font come from. The host
// installs one that finds the fonts of the system; with none installed, or
// when a font is not found, text draws in the stroke font. The request
// stays in the drawing either way: nothing of the text is lost.
class AcGiFontCatalog {
public:
    virtual ~AcGiFontCatalog() = default;
    // The font for a request, or null for the stroke font. The font lives
    // as long as the catalog.
    virtual const AcGiTextFont* font(const AcGiFontRequest& request) = 0;

    static AcGiFontCatalog* current();
    // The catalog text draws through from now on; null for the stroke font only.
    static void setCurrent(AcGiFontCatalog* catalog);
    // The current catalog's font for a request; null without a catalog.
    static const AcGiTextFont* find(const AcGiFontRequest& request);
};
