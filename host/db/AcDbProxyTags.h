#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AcadErrorStatus.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

// The group codes of a class this host does not know, kept as the file had
// them: each code with its value text (hexadecimal for binary chunks).
class AcDbProxyTags {
public:
    struct Tag {
        std::int16_t code;
        std::string text;
    };

    // Reads every tag left in the record.
    Acad::ErrorStatus readAll(AcDbDxfFiler* filer);
    Acad::ErrorStatus writeAll(AcDbDxfFiler* filer) const;
    // Each value with the filer operation of its type.
    void dwgOut(AcDbDwgFiler* filer) const;
    const std::vector<Tag>& tags() const { return m_tags; }

private:
    std::vector<Tag> m_tags;
};
