/*
 * Looks up declared fields by scanning the stored tag list from its start on each call. A code 100
 * tag switches a flag that says whether the tags after it belong to the wanted subclass, so the
 * same code under another marker is passed over. dxfIn fills the list; the single-value getters go
 * through find and take its first match.
 */
#include "host/db/filers/AcDbFieldTags.h"

#include <cstring>

#include "host/db/filers/AcDbDxfFiler.h"

Acad::ErrorStatus AcDbFieldTags::dxfIn(AcDbDxfFiler* filer) {
    // Reading replaces the old content, since readRest only appends.
    m_tags.clear();
    m_tags.readRest(filer);
    return Acad::eOk;
}

bool AcDbFieldTags::find(const AcDbDxfField& field, AcDbTagList::Tag& tag, std::size_t nth) const {
    bool inPart = false;
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        AcDbTagList::Tag t = m_tags.at(i);
        if (t.code == 100) {
            inPart = t.text == field.subclass;
            continue;
        }
        // nth drops only on a matching tag: with nth 1 the first match takes it to 0 and the
        // second is returned.
        if (inPart && t.code == field.code && nth-- == 0) {
            tag = t;
            return true;
        }
    }
    return false;
}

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
        // The first tag with after's code is used up here, even when both fields share a code; if
        // there is none, the result stays empty.
        if (!started) {
            started = t.code == after->code;
            continue;
        }
        if (t.code == field.code) out.push_back(t);
    }
    return out;
}

std::string AcDbFieldTags::text(const AcDbDxfField& field, const char* fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? std::string(t.text) : std::string(fallback);
}

double AcDbFieldTags::real(const AcDbDxfField& field, double fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.real : fallback;
}

std::int64_t AcDbFieldTags::integer(const AcDbDxfField& field, std::int64_t fallback) const {
    AcDbTagList::Tag t;
    return find(field, t) ? t.integer : fallback;
}
