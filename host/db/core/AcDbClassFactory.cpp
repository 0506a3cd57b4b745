/*
 * Maps DXF record names to runtime classes and back, and makes proxies for records without a host
 * class. A fixed list of the host's classes becomes a name map on the first lookup; a name not
 * found there is searched for in the class dictionary at each call, because modules change it.
 * POLYLINE, VERTEX, INSERT and DIMENSION each stand for several classes, so a reader takes the
 * class name for them from the record's flags and counts. For writing, an object is traced to the
 * class whose DXF name it is filed under, and that class is tested for a CLASSES entry.
 */
#include "host/db/core/AcDbClassFactory.h"

#include <string>
#include <unordered_map>

#include "host/db/dimensions/AcDb2LineAngularDimension.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/dimensions/AcDb3PointAngularDimension.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/entities/AcDb3dSolid.h"
#include "host/db/dimensions/AcDbAlignedDimension.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/entities/AcDbBlockBegin.h"
#include "host/db/entities/AcDbBlockEnd.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbBody.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/dimensions/AcDbDiametricDimension.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbFace.h"
#include "host/db/entities/AcDbFaceRecord.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/objects/AcDbGroup.h"
#include "host/db/objects/AcDbDictionaryVar.h"
#include "host/db/objects/AcDbScale.h"
#include "host/db/objects/AcDbMlineStyle.h"
#include "host/db/objects/AcDbRasterImageDef.h"
#include "host/db/objects/AcDbRasterImageDefReactor.h"
#include "host/db/objects/AcDbRasterVariables.h"
#include "host/db/objects/AcDbWipeoutVariables.h"
#include "host/db/objects/AcDbSortentsTable.h"
#include "host/db/objects/AcDbMaterial.h"
#include "host/db/objects/AcDbVisualStyle.h"
#include "host/db/objects/AcDbMLeaderStyle.h"
#include "host/db/objects/AcDbTableStyle.h"
#include "host/db/objects/AcDbCellStyleMap.h"
#include "host/db/objects/AcDbField.h"
#include "host/db/objects/AcDbFieldList.h"
#include "host/db/objects/AcDbGeoData.h"
#include "host/db/objects/AcDbDimAssoc.h"
#include "host/db/objects/AcDbSun.h"
#include "host/db/objects/AcDbSectionViewStyle.h"
#include "host/db/objects/AcDbDetailViewStyle.h"
#include "host/db/objects/AcDbSpatialFilter.h"
#include "host/db/objects/AcDbRenderEnvironment.h"
#include "host/db/objects/AcDbRenderGlobal.h"
#include "host/db/objects/AcDbMentalRayRenderSettings.h"
#include "host/db/objects/AcDbRapidRTRenderSettings.h"
#include "host/db/objects/AcDbPdfDefinition.h"
#include "host/db/objects/AcDbTableContent.h"
#include "host/db/objects/AcDbTableGeometry.h"
#include "host/db/objects/AcDbDwfDefinition.h"
#include "host/db/objects/AcDbDgnDefinition.h"
#include "host/db/objects/AcDbLayout.h"
#include "host/db/entities/AcDbLeader.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMLeader.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/dimensions/AcDbOrdinateDimension.h"
#include "host/db/objects/AcDbPlotSettings.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbPolyFaceMesh.h"
#include "host/db/entities/AcDbPolyFaceMeshVertex.h"
#include "host/db/entities/AcDbPolygonMesh.h"
#include "host/db/entities/AcDbPolygonMeshVertex.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbPolylineFlags.h"
#include "host/db/objects/AcDbProxyClass.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/objects/AcDbProxyObject.h"
#include "host/db/dimensions/AcDbRadialDimension.h"
#include "host/db/entities/AcDbRasterImage.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbRegion.h"
#include "host/db/dimensions/AcDbRotatedDimension.h"
#include "host/db/entities/AcDbSequenceEnd.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbSpline.h"
#include "host/db/entities/AcDbSubDMesh.h"
#include "host/db/entities/AcDbTable.h"
#include "host/db/dimensions/AcDbArcDimension.h"
#include "host/db/dimensions/AcDbRadialDimensionLarge.h"
#include "host/db/entities/AcDbHelix.h"
#include "host/db/entities/AcDbSurface.h"
#include "host/db/entities/AcDbExtrudedSurface.h"
#include "host/db/entities/AcDbLoftedSurface.h"
#include "host/db/entities/AcDbRevolvedSurface.h"
#include "host/db/entities/AcDbSweptSurface.h"
#include "host/db/entities/AcDbPlaneSurface.h"
#include "host/db/entities/AcDbNurbSurface.h"
#include "host/db/entities/AcDbPdfReference.h"
#include "host/db/entities/AcDbDwfReference.h"
#include "host/db/entities/AcDbDgnReference.h"
#include "host/db/entities/AcDbLight.h"
#include "host/db/entities/AcDbOleFrame.h"
#include "host/db/entities/AcDbOle2Frame.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/entities/AcDbVertex.h"
#include "host/db/entities/AcDbTrace.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/entities/AcDbWipeout.h"
#include "host/db/entities/AcDbXline.h"
#include "host/db/core/AcDbObject.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"

namespace {
// Every class of entities, paper space and proxies, named here so each is
// registered wherever this file is linked. For a DXF name shared by several
// classes the first listed is the one a name alone stands for.
AcRxClass* (*const kClasses[])() = {
    AcDbLine::desc, AcDbPoint::desc, AcDbCircle::desc, AcDbArc::desc, AcDbEllipse::desc, AcDbPolyline::desc,
    AcDb2dPolyline::desc, AcDb3dPolyline::desc, AcDbPolygonMesh::desc, AcDbPolyFaceMesh::desc, AcDb2dVertex::desc,
    AcDb3dPolylineVertex::desc, AcDbPolygonMeshVertex::desc, AcDbPolyFaceMeshVertex::desc, AcDbFaceRecord::desc,
    AcDbSequenceEnd::desc, AcDbBlockBegin::desc, AcDbBlockEnd::desc, AcDbSpline::desc, AcDbText::desc, AcDbMText::desc, AcDbAttributeDefinition::desc,
    AcDbAttribute::desc, AcDbBlockReference::desc, AcDbMInsertBlock::desc, AcDbSolid::desc, AcDbTrace::desc,
    AcDbFace::desc, AcDbHatch::desc, AcDbRay::desc, AcDbXline::desc, AcDbRotatedDimension::desc,
    AcDbAlignedDimension::desc, AcDb2LineAngularDimension::desc, AcDb3PointAngularDimension::desc,
    AcDbDiametricDimension::desc, AcDbRadialDimension::desc, AcDbOrdinateDimension::desc, AcDbLeader::desc,
    AcDbRasterImage::desc, AcDbWipeout::desc, AcDbRegion::desc, AcDb3dSolid::desc, AcDbBody::desc,
    AcDbViewport::desc, AcDbPlotSettings::desc, AcDbLayout::desc, AcDbProxyEntity::desc, AcDbProxyObject::desc,
    // Objects of the standard classes that recent drawings hold.
    AcDbGroup::desc, AcDbDictionaryVar::desc, AcDbScale::desc, AcDbMlineStyle::desc, AcDbRasterImageDef::desc,
    AcDbRasterImageDefReactor::desc, AcDbRasterVariables::desc, AcDbWipeoutVariables::desc, AcDbSortentsTable::desc,
    AcDbMaterial::desc, AcDbVisualStyle::desc, AcDbMLeaderStyle::desc, AcDbTableStyle::desc, AcDbCellStyleMap::desc,
    AcDbField::desc, AcDbFieldList::desc, AcDbGeoData::desc, AcDbDimAssoc::desc, AcDbSun::desc,
    AcDbSectionViewStyle::desc, AcDbDetailViewStyle::desc, AcDbSpatialFilter::desc, AcDbRenderEnvironment::desc,
    AcDbRenderGlobal::desc, AcDbMentalRayRenderSettings::desc, AcDbRapidRTRenderSettings::desc,
    AcDbTableContent::desc, AcDbTableGeometry::desc, AcDbPdfDefinition::desc, AcDbDwfDefinition::desc,
    AcDbDgnDefinition::desc,
    // Entities of the standard classes that recent drawings hold.
    AcDbMLeader::desc, AcDbTable::desc, AcDbSubDMesh::desc, AcDbArcDimension::desc, AcDbRadialDimensionLarge::desc,
    AcDbHelix::desc, AcDbSurface::desc, AcDbExtrudedSurface::desc, AcDbLoftedSurface::desc, AcDbRevolvedSurface::desc,
    AcDbSweptSurface::desc, AcDbPlaneSurface::desc, AcDbNurbSurface::desc, AcDbPdfReference::desc,
    AcDbDwfReference::desc, AcDbDgnReference::desc, AcDbLight::desc, AcDbOleFrame::desc, AcDbOle2Frame::desc,
};

// The host's own classes above, never unregistered, looked up by DXF name.
const std::unordered_map<std::string, AcRxClass*>& ownClassesByDxfName() {
    // The lambda runs once, on the first call, and C++ guarantees that concurrent first callers
    // wait for it. Afterwards the map is only read. The class pointers in it stay good because the
    // host's own classes are never unregistered.
    static const std::unordered_map<std::string, AcRxClass*> s_map = [] {
        std::unordered_map<std::string, AcRxClass*> map;
        for (auto desc : kClasses) {
            AcRxClass* cls = desc();
            // Classes without a DXF name are left out. emplace keeps an entry that is already
            // there, so the order of kClasses decides who owns a shared name: AcDbRotatedDimension
            // is listed before the other dimensions and so answers for plain DIMENSION. Assigning
            // with map[name] = cls would let the last one win instead.
            if (cls && *cls->dxfName()) map.emplace(cls->dxfName(), cls);
        }
        return map;
    }();
    return s_map;
}
}  // namespace

// The record's name and application go into the AcDbProxyClass that intern returns, and the proxy
// is built on that. The new object is not added to a database here, so the caller has to add it or
// delete it.
AcDbObject* acdbCreateProxy(const char* dxfName, const char* appName, bool isEntity) {
    const AcDbProxyClass* cls = AcDbProxyClass::intern(dxfName, appName, nullptr, 0);
    // The choice is final, since an object cannot change its C++ type later: a record that belongs
    // among a block's entities needs the entity proxy.
    if (isEntity) return new AcDbProxyEntity(cls);
    return new AcDbProxyObject(cls);
}

// Both proxy kinds are tried in turn, as one derives from the entity classes and the other does
// not. acdbDxfFiledClass uses a non-null result as its test for a proxy, so a proxy has to return
// a string here even if its name is empty.
const char* acdbProxyDxfName(const AcDbObject* object) {
    if (const auto* p = AcDbProxyObject::cast(object)) return p->originalDxfName();
    if (const auto* e = AcDbProxyEntity::cast(object)) return e->originalDxfName();
    return nullptr;
}

// Climbs from the object's own class towards the root and stops at the first class with a DXF
// name. An object of a class derived from AcDbLine that has no DXF name of its own is thus filed
// as a LINE.
const AcRxClass* acdbDxfFiledClass(const AcDbObject* object) {
    // Proxies leave here because their record name belongs to the single proxy and not to its
    // runtime class. The null test must stay first, so that the proxy lookup gets a real object.
    if (!object || acdbProxyDxfName(object)) return nullptr;
    for (const AcRxClass* cls = object->isA(); cls; cls = cls->myParent())
        if (*cls->dxfName()) return cls;
    // The root was passed without finding a DXF name, so the object has no record of its own kind.
    return nullptr;
}

// Accepts null, so the result of acdbDxfFiledClass can be passed straight in; a proxy therefore
// gives false and its class entry has to be handled by the caller. The string_view makes this a
// comparison of text, where comparing the two char pointers would only compare addresses.
bool acdbNeedsClassEntry(const AcRxClass* cls) {
    return cls && *cls->dxfName() && std::string_view(cls->appName()) != ACDB_HOST_APP_NAME;
}

// The host's own classes are asked first, so a module class with the same DXF name cannot take the
// place of one of them. Names are compared exactly, including case: "line" does not find the class
// of LINE.
AcRxClass* acdbClassFromDxfName(std::string_view dxfName) {
    const auto& own = ownClassesByDxfName();
    // The map is keyed by std::string, so the view is copied into a temporary key for the search.
    auto it = own.find(std::string(dxfName));
    if (it != own.end()) return it->second;
    // Any other class as the class dictionary holds it now: modules register
    // classes of their own and take them away again when they unload.
    AcRxDictionary* dict = acrxClassDictionary();
    if (!dict) return nullptr;
    // A class found below may belong to a module and is good only while that module keeps it
    // registered. Look it up again instead of storing it, as this function does.
    AcRxClass* found = nullptr;
    AcRxDictionaryIterator* iterator = dict->newIterator();
    // The loop also copes with a null iterator. A match ends it after one more step of the
    // iterator, which does no harm because the class pointer has already been saved.
    for (; iterator && !iterator->done() && !found; iterator->next()) {
        // Entries that are not classes cast to null and are passed over.
        AcRxClass* cls = AcRxClass::cast(iterator->object());
        if (cls && dxfName == cls->dxfName()) found = cls;
    }
    // The iterator belongs to this function. The search leaves the loop through its condition and
    // not by a return, so this line is reached on every path.
    delete iterator;
    return found;
}

// Works from its arguments alone and returns string literals, which callers may keep and must not
// free. The result is a class name, not a DXF name.
const char* acdbDxfRecordClassName(std::string_view dxfName, int group70, int group71, bool minsertMarker,
                                   bool vertexOf3dPolyline) {
    if (dxfName == "POLYLINE") {
        // The flags are tested from the most specific kind down: polyface mesh, polygon mesh, 3D
        // polyline. A record with none of them is a 2D polyline.
        if (group70 & AcDbPolylineFlags::kPolyfaceMesh) return "AcDbPolyFaceMesh";
        if (group70 & AcDbPolylineFlags::kPolygonMesh) return "AcDbPolygonMesh";
        return (group70 & AcDbPolylineFlags::k3dPolyline) ? "AcDb3dPolyline" : "AcDb2dPolyline";
    }
    if (dxfName == "VERTEX") {
        // The polyface flag has to be tested before the mesh flag alone. In DXF a polyface's
        // coordinate vertex carries both, 128 + 64 = 192, and would otherwise pass for a polygon
        // mesh vertex; 128 without 64 is a face record.
        if (group70 & AcDbVertex::kPolyfaceVertex)
            return (group70 & AcDbVertex::k3dMeshVertex) ? "AcDbPolyFaceMeshVertex" : "AcDbFaceRecord";
        if (group70 & AcDbVertex::k3dMeshVertex) return "AcDbPolygonMeshVertex";
        // Either sign is enough: the caller knows that the vertex follows a 3D polyline, or the
        // vertex says so itself.
        return (vertexOf3dPolyline || (group70 & AcDbVertex::k3dPolylineVertex)) ? "AcDb3dPolylineVertex"
                                                                                  : "AcDb2dVertex";
    }
    // Counts of 0 or 1 mean a single insert. Three columns and one row give an AcDbMInsertBlock,
    // and the marker does so even for a 1 by 1 array.
    if (dxfName == "INSERT") return (minsertMarker || group70 > 1 || group71 > 1) ? "AcDbMInsertBlock" : "AcDbBlockReference";
    // The table below is indexed by the DXF dimension kind, so its order must not change. The kind
    // is in the low three bits and the higher flag bits are masked off: group 70 = 33 gives 33 & 7
    // = 1, an aligned dimension.
    if (dxfName == "DIMENSION") {
        static const char* const kinds[] = {"AcDbRotatedDimension",      "AcDbAlignedDimension",
                                            "AcDb2LineAngularDimension", "AcDbDiametricDimension",
                                            "AcDbRadialDimension",       "AcDb3PointAngularDimension",
                                            "AcDbOrdinateDimension"};
        // Kind 7 names no dimension: a rotated one, as the name alone stands for.
        int kind = group70 & 7;
        return kind < 7 ? kinds[kind] : "AcDbRotatedDimension";
    }
    // Null means that the name alone settles the class; acdbDxfNameIsShared depends on this.
    return nullptr;
}

// Asks with all flags clear, so each shared name must yield some class for zeros, as VERTEX yields
// AcDb2dVertex. LINE yields null and is not shared. A shared name added above is then recognised
// here without a second list.
bool acdbDxfNameIsShared(std::string_view dxfName) {
    return acdbDxfRecordClassName(dxfName, 0, 0, false, false) != nullptr;
}
