#pragma once
#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbTagList.h"

struct AcDbProxyClass;

// An object of a class the host does not know. It keeps the class's names
// and its DXF tags from the first subclass marker on, exactly, and writes
// them back as they were. Handle, owner, reactors, extension dictionary and
// extended data are an object's like any other.
class AcDbProxyObject : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbProxyObject)
public:
    AcDbProxyObject();
    explicit AcDbProxyObject(const AcDbProxyClass* originalClass);

    const char* originalDxfName() const;
    const char* applicationName() const;
    const char* originalClassName() const;
    std::int32_t proxyFlags() const;
    void setOriginalClass(const AcDbProxyClass* originalClass) { m_class = originalClass; }
    const AcDbTagList& tags() const { return m_tags; }

    // Own fields after the object's: DXF name, application name, class
    // name, proxy flags, then the tags (count, then code and value of each).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    const AcDbProxyClass* m_class = nullptr;
    AcDbTagList m_tags;
};
