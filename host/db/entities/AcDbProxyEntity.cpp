#include "host/db/entities/AcDbProxyEntity.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/objects/AcDbProxyClass.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, "ACAD_PROXY_ENTITY")

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::AcDbProxyEntity(const AcDbProxyClass* originalClass) : m_class(originalClass) {}

const char* AcDbProxyEntity::originalDxfName() const { return m_class ? m_class->dxfName.c_str() : "ACAD_PROXY_ENTITY"; }
const char* AcDbProxyEntity::applicationName() const { return m_class ? m_class->appName.c_str() : ""; }
const char* AcDbProxyEntity::originalClassName() const { return m_class ? m_class->className.c_str() : ""; }
std::int32_t AcDbProxyEntity::proxyFlags() const { return m_class ? m_class->proxyFlags : 0; }

bool AcDbProxyEntity::Common::operator==(const Common& o) const {
    return layer == o.layer && linetype == o.linetype && color == o.color && lineWeight == o.lineWeight &&
           linetypeScale == o.linetypeScale && visibility == o.visibility;
}

AcDbProxyEntity::Common AcDbProxyEntity::common() const {
    Common c;
    c.layer = layerId();
    c.linetype = linetypeId();
    c.color = colorIndex();
    c.lineWeight = lineWeight();
    c.linetypeScale = linetypeScale();
    c.visibility = visibility();
    return c;
}

std::size_t AcDbProxyEntity::afterEntityPart() const {
    std::size_t i = 0;
    const std::size_t n = m_tags.size();
    if (i < n && m_tags.at(i).code == 100 && m_tags.at(i).text == "AcDbEntity") {
        ++i;
        while (i < n && m_tags.at(i).code != 100) ++i;
    }
    return i;
}

Acad::ErrorStatus AcDbProxyEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(originalDxfName());
    filer->writeString(applicationName());
    filer->writeString(originalClassName());
    filer->writeInt32(proxyFlags());
    m_tags.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    std::string names[3];
    for (std::string& name : names) {
        char* text = nullptr;
        filer->readString(&text);
        name = text ? text : "";
        acutDelString(text);
    }
    Adesk::Int32 flags = 0;
    filer->readInt32(&flags);
    m_class = AcDbProxyClass::intern(names[0].c_str(), names[1].c_str(), names[2].c_str(), flags);
    m_tags.dwgIn(filer);
    m_read = common();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    if (common() == m_read) return m_tags.dxfOut(filer);
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    return m_tags.dxfOut(filer, afterEntityPart());
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_tags.clear();
    m_tags.readRest(filer);
    // The AcDbEntity part gives the properties every entity has.
    const std::size_t end = afterEntityPart();
    for (std::size_t i = 1; i < end; ++i) {
        AcDbDxfTag tag = m_tags.at(i).asDxfTag();
        dxfInCommon(filer, tag);
    }
    m_read = common();
    return Acad::eOk;
}
