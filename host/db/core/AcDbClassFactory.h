#pragma once
#include <string_view>

class AcDbObject;
class AcRxClass;

// Making objects for the records of a drawing file.

// A proxy for a DXF record of a class this host does not know: an entity
// proxy for entities, an object proxy otherwise. It keeps the record's
// name and the application that defines its class.
AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity);
// The DXF name a proxy stands for; null for objects that are not proxies.
const char* acdbProxyDxfName(const AcDbObject* object);

// The host class registered for a DXF record name (LINE, LWPOLYLINE,
// LAYOUT, ...); null when the host has none. For names that several classes
// share (POLYLINE, VERTEX, INSERT, DIMENSION) see acdbDxfRecordClassName.
AcRxClass* acdbClassFromDxfName(std::string_view dxfName);
// Whether several classes share a DXF record name.
bool acdbDxfNameIsShared(std::string_view dxfName);
// The class name of a record whose DXF name several classes share, chosen
// by its group 70 (and for INSERT its column and row counts, 70 and 71, or
// its AcDbMInsertBlock marker); vertexOf3dPolyline tells a VERTEX in a 3D
// polyline. Null for other names.
const char* acdbDxfRecordClassName(std::string_view dxfName, int group70, int group71, bool minsertMarker,
                                   bool vertexOf3dPolyline);

// The class under whose DXF name an object is filed: its own class or the
// nearest base class that has one; null for proxies and for objects of no
// filed class.
const AcRxClass* acdbDxfFiledClass(const AcDbObject* object);
// Whether a drawing file lists the class in its CLASSES section for the
// records to read back: a class that the framework or a module defines, not
// the host's database (those are known to every reader of the file).
bool acdbNeedsClassEntry(const AcRxClass* cls);
