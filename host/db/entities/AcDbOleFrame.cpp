/*
 * Gives access to the saved document's bytes and draws the frame from its saved graphics, without
 * decoding the document.
 */
#include "host/db/entities/AcDbOleFrame.h"

#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbOleFrame, AcDbFrame, "OLEFRAME")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbOleFrame, AcDbFrame, "AcDbOleFrame")

std::string AcDbOleFrame::data() const {
    std::string bytes;
    // The block is split over several 310 tags, joined here in record order.
    for (const AcDbTagList::Tag& t : m_fields.all(AcDbDxfField{ownPart(), 310})) bytes += t.text;
    return bytes;
}

bool AcDbOleFrame::subWorldDraw(AcGiWorldDraw* wd) {
    AcDbProxyGraphics(savedGraphics()).draw(wd);
    return true;
}
