#pragma once
#include <string>
#include <string_view>

#include "host/db/types/AcDbObjectId.h"
#include "host/gi/AcGiFontCatalog.h"

class AcDbDatabase;
class AcGiTextFont;

// What a text style gives the texts drawn in it: the font (from the font
// catalog, or the stroke font), the width factor and slant it starts
// multiline text with, and whether it writes downward.
struct AcDbTextStyleFont {
    AcGiFontRequest request;
    const AcGiTextFont* font = nullptr;  // null: the stroke font
    double height = 0.0;  // the style's fixed height; 0 when each text gives its own
    double widthFactor = 1.0;
    double oblique = 0.0;  // radians
    bool vertical = false;

    // A text's width for a capital height of 1 and width factor 1, in this
    // style's font or in the one given (null: the stroke font).
    double textWidth(std::string_view text) const { return textWidth(font, text); }
    static double textWidth(const AcGiTextFont* font, std::string_view text);

    // A null style is the drawing's "Standard", as files leave it out; an
    // unreadable one gives the stroke font and no changes.
    static AcDbTextStyleFont of(AcDbObjectId styleId, const AcDbDatabase* db = nullptr);
    // The font a request names ("\\f" and "\\F" changes of multiline text).
    static const AcGiTextFont* find(const AcGiFontRequest& request) { return AcGiFontCatalog::find(request); }
};
