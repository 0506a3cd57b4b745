#pragma once
#include <string>

#include "AcDbObject.h"
#include "AcDbProxyTags.h"

// An object of a class this host does not know: it keeps the class's DXF
// name, its application and its own tags, and files them out unchanged.
class AcDbProxyObject : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbProxyObject)
public:
    AcDbProxyObject() = default;
    AcDbProxyObject(const char* dxfName, const char* appName);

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
