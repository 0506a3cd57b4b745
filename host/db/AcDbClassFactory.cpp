/*
 * Finds the runtime class for a DXF record name and makes proxies for records that have none. A
 * name lookup goes through one map, filled on first use from kClasses and then from the class
 * dictionary. Where one record name covers several classes, acdbDxfRecordClassName picks the class
 * name from the record's flags and counts instead. The proxy functions do not use the map: they
 * work from the names they are given.
 */
#include "AcDbClassFactory.h"

#include <string>
#include <unordered_map>

#include "AcDb2LineAngularDimension.h"
#include "AcDb2dPolyline.h"
#include "AcDb2dVertex.h"
#include "AcDb3PointAngularDimension.h"
#include "AcDb3dPolyline.h"
#include "AcDb3dPolylineVertex.h"
#include "AcDb3dSolid.h"
#include "AcDbAlignedDimension.h"
#include "AcDbArc.h"
#include "AcDbAttribute.h"
#include "AcDbAttributeDefinition.h"
#include "AcDbBlockReference.h"
#include "AcDbBody.h"
#include "AcDbCircle.h"
#include "AcDbDiametricDimension.h"
#include "AcDbEllipse.h"
#include "AcDbFace.h"
#include "AcDbFaceRecord.h"
#include "AcDbHatch.h"
#include "AcDbLayout.h"
#include "AcDbLeader.h"
#include "AcDbLine.h"
#include "AcDbMInsertBlock.h"
#include "AcDbMText.h"
#include "AcDbOrdinateDimension.h"
#include "AcDbPlotSettings.h"
#include "AcDbPoint.h"
#include "AcDbPolyFaceMesh.h"
#include "AcDbPolyFaceMeshVertex.h"
#include "AcDbPolygonMesh.h"
#include "AcDbPolygonMeshVertex.h"
#include "AcDbPolyline.h"
#include "AcDbProxyClass.h"
#include "AcDbProxyEntity.h"
#include "AcDbProxyObject.h"
#include "AcDbRadialDimension.h"
#include "AcDbRasterImage.h"
#include "AcDbRay.h"
#include "AcDbRegion.h"
#include "AcDbRotatedDimension.h"
#include "AcDbSequenceEnd.h"
#include "AcDbSolid.h"
#include "AcDbSpline.h"
#include "AcDbText.h"
#include "AcDbTrace.h"
#include "AcDbViewport.h"
#include "AcDbWipeout.h"
#include "AcDbXline.h"
#include "AcRxClass.h"
#include "AcRxDictionary.h"

namespace {
// Every class of entities, paper space and proxies, named here so each is
// registered wherever this file is linked. For a DXF name shared by several
// classes the first listed is the one a name alone stands for.
AcRxClass* (*const kClasses[])() = {
    AcDbLine::desc, AcDbPoint::desc, AcDbCircle::desc, AcDbArc::desc, AcDbEllipse::desc, AcDbPolyline::desc,
    AcDb2dPolyline::desc, AcDb3dPolyline::desc, AcDbPolygonMesh::desc, AcDbPolyFaceMesh::desc, AcDb2dVertex::desc,
    AcDb3dPolylineVertex::desc, AcDbPolygonMeshVertex::desc, AcDbPolyFaceMeshVertex::desc, AcDbFaceRecord::desc,
    AcDbSequenceEnd::desc, AcDbSpline::desc, AcDbText::desc, AcDbMText::desc, AcDbAttributeDefinition::desc,
    AcDbAttribute::desc, AcDbBlockReference::desc, AcDbMInsertBlock::desc, AcDbSolid::desc, AcDbTrace::desc,
    AcDbFace::desc, AcDbHatch::desc, AcDbRay::desc, AcDbXline::desc, AcDbRotatedDimension::desc,
    AcDbAlignedDimension::desc, AcDb2LineAngularDimension::desc, AcDb3PointAngularDimension::desc,
    AcDbDiametricDimension::desc, AcDbRadialDimension::desc, AcDbOrdinateDimension::desc, AcDbLeader::desc,
    AcDbRasterImage::desc, AcDbWipeout::desc, AcDbRegion::desc, AcDb3dSolid::desc, AcDbBody::desc,
    AcDbViewport::desc, AcDbPlotSettings::desc, AcDbLayout::desc, AcDbProxyEntity::desc, AcDbProxyObject::desc,
};

// The static is filled once, by the first call, so a class must be registered before that to be
// found. Later calls return the same map.
const std::unordered_map<std::string, AcRxClass*>& classesByDxfName() {
    static const std::unordered_map<std::string, AcRxClass*> s_map = [] {
        std::unordered_map<std::string, AcRxClass*> map;
        for (auto desc : kClasses) {
            AcRxClass* cls = desc();
            // A class with an empty DXF name has no record of its own and is left out. emplace
            // does not overwrite, so the earlier class in kClasses keeps a shared name.
            if (cls && *cls->dxfName()) map.emplace(cls->dxfName(), cls);
        }
        // The other database classes with a record name of their own.
        if (AcRxDictionary* dict = acrxClassDictionary()) {
            // The iterator is the caller's to delete; the loop condition also covers a null one.
            AcRxDictionaryIterator* it = dict->newIterator();
            for (; it && !it->done(); it->next()) {
                AcRxClass* cls = AcRxClass::cast(it->object());
                // Names already taken from kClasses stay as they are, so the dictionary can only
                // add names and its order cannot change the listed choices.
                if (cls && *cls->dxfName()) map.emplace(cls->dxfName(), cls);
            }
            delete it;
        }
        return map;
    }();
    return s_map;
}
}  // namespace

// The names go into a class record from intern, which the proxy is built on. The new object is
// kept nowhere here, so the caller has to take it over.
AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity) {
    const AcDbProxyClass* cls = AcDbProxyClass::intern(dxfName, appName, nullptr, 0);
    if (isEntity) return new AcDbProxyEntity(cls);
    return new AcDbProxyObject(cls);
}

// The two proxy classes have no common proxy base to cast to, so each is tried in turn.
const char* acdbProxyDxfName(const AcDbObject* object) {
    if (const auto* p = AcDbProxyObject::cast(object)) return p->originalDxfName();
    if (const auto* e = AcDbProxyEntity::cast(object)) return e->originalDxfName();
    return nullptr;
}

// The match is exact, case included. The name is copied because the map is keyed by std::string;
// an unknown name gives null.
AcRxClass* acdbClassFromDxfName(std::string_view dxfName) {
    const auto& map = classesByDxfName();
    auto it = map.find(std::string(dxfName));
    return it == map.end() ? nullptr : it->second;
}

// Null means that the record name alone decides, or is unknown here; the caller can then turn to
// acdbClassFromDxfName.
const char* acdbDxfRecordClassName(std::string_view dxfName, int group70, int group71, bool minsertMarker,
                                   bool vertexOf3dPolyline) {
    if (dxfName == "POLYLINE") {
        // The mesh bits are tested before the 3D bit, so a record with 64 and 8 both set is still
        // a polyface mesh.
        if (group70 & 64) return "AcDbPolyFaceMesh";
        if (group70 & 16) return "AcDbPolygonMesh";
        return (group70 & 8) ? "AcDb3dPolyline" : "AcDb2dPolyline";
    }
    if (dxfName == "VERTEX") {
        // Bit 128 must be tested first because bit 64 means different things with and without it:
        // 192 (128 + 64) is a polyface mesh vertex, 128 alone a face record, and 64 alone a
        // polygon mesh vertex.
        if (group70 & 128) return (group70 & 64) ? "AcDbPolyFaceMeshVertex" : "AcDbFaceRecord";
        if (group70 & 64) return "AcDbPolygonMeshVertex";
        // The owning polyline can settle the kind too, so a vertex without bit 32 still becomes a
        // 3D one.
        return (vertexOf3dPolyline || (group70 & 32)) ? "AcDb3dPolylineVertex" : "AcDb2dVertex";
    }
    // Groups 70 and 71 are the column and row counts here, not flags; counts of 0 or 1 without the
    // marker give a plain reference.
    if (dxfName == "INSERT") return (minsertMarker || group70 > 1 || group71 > 1) ? "AcDbMInsertBlock" : "AcDbBlockReference";
    if (dxfName == "DIMENSION") {
        static const char* const kinds[] = {"AcDbRotatedDimension",      "AcDbAlignedDimension",
                                            "AcDb2LineAngularDimension", "AcDbDiametricDimension",
                                            "AcDbRadialDimension",       "AcDb3PointAngularDimension",
                                            "AcDbOrdinateDimension"};
        // The low three bits hold the kind and the higher ones are flags: 161 & 7 is 1, an aligned
        // dimension. The value 7 has no entry in the table and falls back to rotated.
        int kind = group70 & 7;
        return kind < 7 ? kinds[kind] : "AcDbRotatedDimension";
    }
    return nullptr;
}
