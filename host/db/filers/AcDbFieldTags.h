#pragma once
#include <cstddef>
#include <vector>

#include "host/db/filers/AcDbDxfPartFiler.h"
#include "host/db/filers/AcDbTagList.h"

// One DXF field a class declares: the subclass part it stands in (its
// marker) and its group code.
struct AcDbDxfField {
    const char* subclass;
    int code;
};

// The fields of an object of a standard class, kept as its record had them:
// every tag from the first subclass marker on, in its place, written back as
// read (references follow their objects as ids). The class's table of fields
// tells which tags its getters read; codes it does not name stay as they are.
class AcDbFieldTags {
public:
    const AcDbTagList& tags() const { return m_tags; }

    // The nth tag of a field within its subclass part; false when absent.
    bool find(const AcDbDxfField& field, AcDbTagList::Tag& tag, std::size_t nth = 0) const;
    // Every tag of a field, in order; with after, only those that follow the
    // first tag of that field (a list after its count).
    std::vector<AcDbTagList::Tag> all(const AcDbDxfField& field, const AcDbDxfField* after = nullptr) const;
    // Values of fields, or the fallback when absent.
    std::string text(const AcDbDxfField& field, const char* fallback = "") const;
    double real(const AcDbDxfField& field, double fallback = 0.0) const;
    std::int64_t integer(const AcDbDxfField& field, std::int64_t fallback = 0) const;
    AcGePoint3d point(const AcDbDxfField& field, const AcGePoint3d& fallback = AcGePoint3d::kOrigin) const;
    AcDbObjectId id(const AcDbDxfField& field) const;

    // The index of the nth tag of a field; npos when absent.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t indexOf(const AcDbDxfField& field, std::size_t nth = 0) const;
    // New values in place of the tag at index, which keeps its code; false
    // (nothing changed) when there is no such tag or its value is of another kind.
    bool setText(std::size_t index, std::string_view value);
    bool setReal(std::size_t index, double value);
    bool setInteger(std::size_t index, std::int64_t value);
    bool setPoint(std::size_t index, const AcGePoint3d& value);
    bool setId(std::size_t index, AcDbObjectId value);
    // Tags in the place of those from first up to last (an insert when the
    // two are equal); false (nothing changed) when the range is not there.
    bool replace(std::size_t first, std::size_t last, const std::vector<AcDbTagList::Tag>& tags);

    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const { return m_tags.dxfOut(filer); }
    void dwgOut(AcDbDwgFiler* filer) const { m_tags.dwgOut(filer); }
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer) { return m_tags.dwgIn(filer); }

private:
    AcDbTagList m_tags;
};

// The filing members of a class whose fields are AcDbFieldTags m_fields.
#define ACDB_DECLARE_FIELD_TAGS()                                                 \
public:                                                                           \
    const AcDbTagList& tags() const { return m_fields.tags(); }                   \
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;           \
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;                  \
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;           \
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;                  \
                                                                                  \
private:                                                                          \
    AcDbFieldTags m_fields;

#define ACDB_DEFINE_FIELD_TAGS(CLASS)                                                           \
    Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                          \
        Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);                                 \
        if (es != Acad::eOk) return es;                                                         \
        m_fields.dwgOut(filer);                                                                 \
        return filer->filerStatus();                                                            \
    }                                                                                           \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                 \
        Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);                                  \
        return es != Acad::eOk ? es : m_fields.dwgIn(filer);                                    \
    }                                                                                           \
    Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const { return m_fields.dxfOut(filer); } \
    Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                 \
        Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);                                  \
        return es != Acad::eOk ? es : m_fields.dxfIn(filer);                                    \
    }

// The same for an entity class filed by its parent up to its own part, which
// begins at MARKER: the parent reads and writes its parts (the AcDbEntity
// part, say), the rest of the record is kept as read.
#define ACDB_DEFINE_ENTITY_FIELD_TAGS(CLASS, PARENT, MARKER)                                    \
    Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                          \
        Acad::ErrorStatus es = PARENT::dwgOutFields(filer);                                     \
        if (es != Acad::eOk) return es;                                                         \
        m_fields.dwgOut(filer);                                                                 \
        return filer->filerStatus();                                                            \
    }                                                                                           \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                 \
        Acad::ErrorStatus es = PARENT::dwgInFields(filer);                                      \
        return es != Acad::eOk ? es : m_fields.dwgIn(filer);                                    \
    }                                                                                           \
    Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                          \
        Acad::ErrorStatus es = PARENT::dxfOutFields(filer);                                     \
        return es != Acad::eOk ? es : m_fields.dxfOut(filer);                                   \
    }                                                                                           \
    Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                 \
        AcDbDxfPartFiler parentPart(filer, MARKER);                                             \
        Acad::ErrorStatus es = PARENT::dxfInFields(&parentPart);                                \
        return es != Acad::eOk ? es : m_fields.dxfIn(filer);                                    \
    }
