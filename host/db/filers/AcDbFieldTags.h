#pragma once
#include <cstddef>
#include <vector>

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
