/*
 * Proxies keep a record as tags and leave reading and writing to AcDbProxyTags. For DXF the tags
 * are the whole content; for a DWG filer the AcDbObject fields go first and the tags follow.
 */
#include "AcDbClassFactory.h"
#include "AcDbDwgFiler.h"
#include "AcDbProxyEntity.h"
#include "AcDbProxyObject.h"
#include "AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, "ACAD_PROXY_OBJECT")
ACDB_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, "ACAD_PROXY_ENTITY")

AcDbProxyObject::AcDbProxyObject(const char* dxfName, const char* appName)
    : m_dxfName(dxfName ? dxfName : ""), m_appName(appName ? appName : "") {}

// The tag writer returns nothing, so a failure while writing tags shows only in the filer's
// status.
Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    m_tags.dwgOut(filer);
    return filer->filerStatus();
}

// The base class is not called, so its fields are read into the tags and written from them.
Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const { return m_tags.writeAll(filer); }
Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) { return m_tags.readAll(filer); }

// Null names become empty text, as std::string cannot be built from null.
AcDbProxyEntity::AcDbProxyEntity(const char* dxfName, const char* appName)
    : m_dxfName(dxfName ? dxfName : ""), m_appName(appName ? appName : "") {}

// The entity part stays in the kept tags too, so it is written back as read.
Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    // Calling AcDbEntity here would file the entity part twice.
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    m_tags.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const { return m_tags.writeAll(filer); }
Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) { return m_tags.readAll(filer); }

AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity) {
    if (isEntity) return new AcDbProxyEntity(dxfName, appName);
    return new AcDbProxyObject(dxfName, appName);
}

// The text belongs to the proxy and lasts no longer than it does.
const char* acdbProxyDxfName(const AcDbObject* object) {
    if (const auto* p = AcDbProxyObject::cast(object)) return p->originalDxfName();
    if (const auto* e = AcDbProxyEntity::cast(object)) return e->originalDxfName();
    return nullptr;
}
