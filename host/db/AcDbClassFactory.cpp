#include "AcDbClassFactory.h"

#include "AcDbProxyClass.h"
#include "AcDbProxyEntity.h"
#include "AcDbProxyObject.h"

AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity) {
    const AcDbProxyClass* cls = AcDbProxyClass::intern(dxfName, appName, nullptr, 0);
    if (isEntity) return new AcDbProxyEntity(cls);
    return new AcDbProxyObject(cls);
}

const char* acdbProxyDxfName(const AcDbObject* object) {
    if (const auto* p = AcDbProxyObject::cast(object)) return p->originalDxfName();
    if (const auto* e = AcDbProxyEntity::cast(object)) return e->originalDxfName();
    return nullptr;
}
