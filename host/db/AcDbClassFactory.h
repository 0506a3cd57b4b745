#pragma once

class AcDbObject;

// A proxy for a DXF record of a class this host does not know: an entity
// proxy for entities, an object proxy otherwise.
AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity);
// The DXF name a proxy stands for; null for objects that are not proxies.
const char* acdbProxyDxfName(const AcDbObject* object);
