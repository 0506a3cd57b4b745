/*
 * Stands in for an object of an unknown class by holding a shared class record and a list of raw
 * tags. In DWG both are filed after the base object's fields, class first. In DXF only the tags
 * pass through here, so the class has to come from the constructor or setOriginalClass.
 */
#include "host/db/objects/AcDbProxyObject.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/objects/AcDbProxyClass.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, "ACAD_PROXY_OBJECT")

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::AcDbProxyObject(const AcDbProxyClass* originalClass) : m_class(originalClass) {}

// Without a class record the proxy's own DXF name is used, so the result is never null.
const char* AcDbProxyObject::originalDxfName() const { return m_class ? m_class->dxfName.c_str() : "ACAD_PROXY_OBJECT"; }
const char* AcDbProxyObject::applicationName() const { return m_class ? m_class->appName.c_str() : ""; }
const char* AcDbProxyObject::originalClassName() const { return m_class ? m_class->className.c_str() : ""; }
std::int32_t AcDbProxyObject::proxyFlags() const { return m_class ? m_class->proxyFlags : 0; }

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbProxyClass::dwgOut(m_class, originalDxfName(), filer);
    m_tags.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // After this m_class is set even if the writer had no class: that case comes back as a record
    // named ACAD_PROXY_OBJECT with empty names and flags 0.
    m_class = AcDbProxyClass::dwgIn(filer);
    return m_tags.dwgIn(filer);
}

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const { return m_tags.dxfOut(filer); }

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_tags.clear();
    m_tags.readRest(filer);
    return Acad::eOk;
}
