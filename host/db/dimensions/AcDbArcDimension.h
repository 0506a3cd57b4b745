#pragma once
#include "host/db/dimensions/AcDbDimension.h"
#include "host/db/filers/AcDbFieldTags.h"

// The length of an arc, measured along it. Its dimension part is read as any
// dimension's; its own part is kept as read, and the getters read its fields.
class AcDbArcDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDbArcDimension)
public:
    AcDbArcDimension();

    AcGePoint3d arcPoint() const { return point(0); }  // on the dimension arc
    AcGePoint3d xLine1Point() const;
    AcGePoint3d xLine2Point() const;
    AcGePoint3d centerPoint() const;
    double arcStartParam() const;
    double arcEndParam() const;
    bool isPartial() const;  // measures part of the arc only
    bool hasLeader() const;
    AcGePoint3d leader1Point() const;
    AcGePoint3d leader2Point() const;

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;

    ACDB_DECLARE_FIELD_TAGS()
};
