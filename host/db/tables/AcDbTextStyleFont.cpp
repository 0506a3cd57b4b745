/*
 * Turns a text style into the values needed to draw text by copying the record's usable settings
 * over the defaults, closing it and then looking up the font.
 */
#include "host/db/tables/AcDbTextStyleFont.h"

#include <cmath>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/tables/AcDbTextStyleTableRecord.h"
#include "host/gi/AcGiStrokeFont.h"
#include "host/gi/AcGiTextFont.h"

AcDbTextStyleFont AcDbTextStyleFont::of(AcDbObjectId styleId, const AcDbDatabase* db) {
    AcDbTextStyleFont look;
    // With neither a style nor a database there is nothing to look "Standard" up in, and the
    // defaults are returned.
    if (styleId.isNull() && db) styleId = AcDbSymbolTableRecord::idInTable(db->textStyleTableId(), "Standard");
    AcDbTextStyleTableRecord* style = nullptr;
    if (styleId.isNull() || acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return look;
    const char* file = nullptr;
    // The pointer leads into the open record, so the text is copied before the close.
    if (style->fileName(file) == Acad::eOk && file) look.request.fileName = file;
    style->font(look.request.typeface, look.request.bold, look.request.italic);
    if (style->textSize() > 0.0 && std::isfinite(style->textSize())) look.height = style->textSize();
    // A stored factor of 0, a negative one or a NaN leaves the default of 1.0.
    if (style->xScale() > 0.0 && std::isfinite(style->xScale())) look.widthFactor = style->xScale();
    if (std::isfinite(style->obliquingAngle())) look.oblique = style->obliquingAngle();
    look.vertical = style->isVertical();
    style->close();
    look.font = find(look.request);
    return look;
}

double AcDbTextStyleFont::textWidth(const AcGiTextFont* font, std::string_view text) {
    return font ? font->textWidth(text) : AcGiStrokeFont::textWidth(text);
}
