/*
 * Finds and edits values in a flat list of DXF tags, where a 100 tag opens a subclass part that
 * runs to the next 100. The single-value getters go through find() to indexOf() and give their
 * fallback when the tag is absent, while all() walks the list itself for repeated fields. The
 * setters take an index, copy the tag out, change one value if its kind fits and put the tag back.
 * Indexes are plain positions, so a range replace() that changes the number of tags makes later
 * ones stale.
 */
#include "host/db/filers/AcDbFieldTags.h"

#include <cstring>

#include "host/db/filers/AcDbDxfFiler.h"

Acad::ErrorStatus AcDbFieldTags::dxfIn(AcDbDxfFiler* filer) {
    m_tags.clear();
    // Takes what the filer has left. In an entity class the parent's part filer has pushed its end
    // marker back, so the list starts with that 100 tag, without which the lookups would find
    // nothing in the part.
    m_tags.readRest(filer);
    return Acad::eOk;
}

// nth counts from zero. With codes 100 (A), 70, 40, 100 (B), 40, 40, field 40 of part B with nth 1
// gives index 5; the 40 in part A is not counted.
std::size_t AcDbFieldTags::indexOf(const AcDbDxfField& field, std::size_t nth) const {
    bool inPart = false;
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        AcDbTagList::Tag t = m_tags.at(i);
        if (t.code == 100) {
            inPart = t.text == field.subclass;
            continue;
        }
        // The order of the tests matters: nth goes down only for a tag of the right part and code.
        if (inPart && t.code == field.code && nth-- == 0) return i;
    }
    return npos;
}

// The caller's tag is left untouched when nothing is found.
bool AcDbFieldTags::find(const AcDbDxfField& field, AcDbTagList::Tag& tag, std::size_t nth) const {
    const std::size_t i = indexOf(field, nth);
    if (i == npos) return false;
    tag = m_tags.at(i);
    return true;
}

namespace {
using Kind = AcDbGroupValueKind;
// These kinds share the tag's integer member, which is why setInteger() accepts them all. The tag
// keeps its kind, so the caller has to stay within that kind's range.
bool isInteger(Kind k) { return k == Kind::kInt16 || k == Kind::kInt32 || k == Kind::kInt64 || k == Kind::kBool; }
}  // namespace

bool AcDbFieldTags::setText(std::size_t index, std::string_view value) {
    if (index >= m_tags.size()) return false;
    AcDbTagList::Tag t = m_tags.at(index);
    if (t.kind != Kind::kString) return false;
    const std::string copy(value);  // the value may be a view into these tags
    t.text = copy;
    m_tags.replace(index, t);
    return true;
}

// The tag at last is not taken out: replace(2, 5, ...) with two new tags removes 2, 3 and 4 and
// leaves the list one shorter. Both ends equal to size() append.
bool AcDbFieldTags::replace(std::size_t first, std::size_t last, const std::vector<AcDbTagList::Tag>& tags) {
    if (first > last || last > m_tags.size()) return false;
    m_tags.replace(first, last, tags);
    return true;
}

bool AcDbFieldTags::setReal(std::size_t index, double value) {
    if (index >= m_tags.size()) return false;
    AcDbTagList::Tag t = m_tags.at(index);
    if (t.kind != Kind::kReal) return false;
    t.real = value;
    m_tags.replace(index, t);
    return true;
}

bool AcDbFieldTags::setInteger(std::size_t index, std::int64_t value) {
    if (index >= m_tags.size()) return false;
    AcDbTagList::Tag t = m_tags.at(index);
    if (!isInteger(t.kind)) return false;
    t.integer = value;
    m_tags.replace(index, t);
    return true;
}

bool AcDbFieldTags::setPoint(std::size_t index, const AcGePoint3d& value) {
    if (index >= m_tags.size()) return false;
    AcDbTagList::Tag t = m_tags.at(index);
    if (t.kind != Kind::kPoint) return false;
    t.point = value;
    m_tags.replace(index, t);
    return true;
}

bool AcDbFieldTags::setId(std::size_t index, AcDbObjectId value) {
    if (index >= m_tags.size()) return false;
    AcDbTagList::Tag t = m_tags.at(index);
    if (!t.isReference()) return false;
    t.id = value;
    m_tags.replace(index, t);
    return true;
}

// With codes 90, 10, 93, 10, 10 in the part, field 10 after field 93 gives the last two tags. Only
// the code of after is compared, within the part of field; if that code never occurs there, the
// result is empty.
std::vector<AcDbTagList::Tag> AcDbFieldTags::all(const AcDbDxfField& field, const AcDbDxfField* after) const {
    std::vector<AcDbTagList::Tag> out;
    bool inPart = false, started = after == nullptr;
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        AcDbTagList::Tag t = m_tags.at(i);
        if (t.code == 100) {
            inPart = t.text == field.subclass;
            continue;
        }
        if (!inPart) continue;
        if (!started) {
            started = t.code == after->code;
            continue;
        }
        if (t.code == field.code) out.push_back(t);
    }
    return out;
}

// The fallback must not be null, as a std::string is built from it.
std::string AcDbFieldTags::text(const AcDbDxfField& field, const char* fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? std::string(t.text) : std::string(fallback);
}

// The tag's kind is not looked at, so the field must be one whose code carries a real; the other
// typed getters rely on the same.
double AcDbFieldTags::real(const AcDbDxfField& field, double fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.real : fallback;
}

std::int64_t AcDbFieldTags::integer(const AcDbDxfField& field, std::int64_t fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.integer : fallback;
}

AcGePoint3d AcDbFieldTags::point(const AcDbDxfField& field, const AcGePoint3d& fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.point : fallback;
}

// A null id can mean an absent tag or a null reference; find() tells them apart.
AcDbObjectId AcDbFieldTags::id(const AcDbDxfField& field) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.id : AcDbObjectId::kNull;
}
