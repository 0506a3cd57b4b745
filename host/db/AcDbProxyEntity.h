#pragma once
#include <string>

#include "AcDbEntity.h"
#include "AcDbProxyTags.h"

// An entity of a class this host does not know (regions, solids and bodies
// among them): it keeps the class's DXF name, its application and all its
// tags, and files them out unchanged. It draws nothing.
class AcDbProxyEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbProxyEntity)
public:
    AcDbProxyEntity() = default;
    AcDbProxyEntity(const char* dxfName, const char* appName);

    const char* originalDxfName() const { return m_dxfName.c_str(); }
    const char* applicationName() const { return m_appName.c_str(); }
    const AcDbProxyTags& proxyTags() const { return m_tags; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    std::string m_dxfName;
    std::string m_appName;
    AcDbProxyTags m_tags;
};
