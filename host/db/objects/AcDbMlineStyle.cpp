/*
 * Answers questions about a multiline style by searching its kept record on each call. Single
 * values are looked up by one field key; the element lists collect every tag found for a code,
 * with the element count field passed along as a second key.
 */
#include "host/db/objects/AcDbMlineStyle.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMlineStyle, AcDbObject, "MLINESTYLE")
ACDB_DEFINE_FIELD_TAGS(AcDbMlineStyle)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kStyleName{"AcDbMlineStyle", 2};
constexpr AcDbDxfField kDescription{"AcDbMlineStyle", 3};
constexpr AcDbDxfField kElementCount{"AcDbMlineStyle", 71};
constexpr AcDbDxfField kElementOffsets{"AcDbMlineStyle", 49};
// In a DXF MLINESTYLE, 62 is also the fill colour, filed before code 71, so the code alone does
// not identify an element's colour.
constexpr AcDbDxfField kElementColors{"AcDbMlineStyle", 62};
constexpr AcDbDxfField kElementLinetypes{"AcDbMlineStyle", 6};
}  // namespace

std::string AcDbMlineStyle::styleName() const {
    return m_fields.text(kStyleName);
}

std::string AcDbMlineStyle::description() const {
    return m_fields.text(kDescription);
}

Adesk::Int32 AcDbMlineStyle::elementCount() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kElementCount));
}

// The list's length comes from the tags found, not from the number elementCount returns.
std::vector<double> AcDbMlineStyle::elementOffsets() const {
    std::vector<double> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kElementOffsets, &kElementCount)) out.push_back(t.real);
    return out;
}

std::vector<Adesk::Int32> AcDbMlineStyle::elementColors() const {
    std::vector<Adesk::Int32> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kElementColors, &kElementCount))
        out.push_back(static_cast<Adesk::Int32>(t.integer));
    return out;
}

std::vector<std::string> AcDbMlineStyle::elementLinetypes() const {
    std::vector<std::string> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kElementLinetypes, &kElementCount)) out.push_back(std::string(t.text));
    return out;
}
