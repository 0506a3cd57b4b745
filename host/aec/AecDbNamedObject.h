#pragma once
#include <string>

#include "host/db/core/AcDbObject.h"
#include "host/aec/AecRmCString.h"

// The application the framework's own database classes name in drawing files.
inline constexpr const char* kAecFrameworkAppName = "AecBase45";

// A framework object known by its name, kept in a dictionary of the
// drawing's named-object dictionary under that name (display
// configurations, display sets).
class AecDbNamedObject : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AecDbNamedObject)
public:
    AecDbNamedObject() = default;
    explicit AecDbNamedObject(const char* name) : m_name(name ? name : "") {}

    const char* name() const { return m_name.c_str(); }
    // The name into a string; returns it.
    const char* getName(AecRmCString& name) const;
    Acad::ErrorStatus setName(const char* name);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // Adds an object that is in no database yet to the dictionary
    // `dictionaryName` of db's named-object dictionary (made when missing),
    // keyed by its name. The object stays open for write for the caller.
    static Acad::ErrorStatus addToNamedDictionary(AcDbDatabase* db, const char* dictionaryName,
                                                  AecDbNamedObject* object, AcDbObjectId& id);
    // The id of a named object of that dictionary; null when there is none.
    static AcDbObjectId lookUp(AcDbDatabase* db, const char* dictionaryName, const char* name);

private:
    std::string m_name;
};
