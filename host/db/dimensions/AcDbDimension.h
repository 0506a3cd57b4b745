#pragma once
#include <string>

#include "host/db/entities/AcDbEntity.h"

// A dimension: its measuring points, its text and style, and the anonymous
// block that holds its graphics (lines, arrows, text), which it draws. The
// kind of dimension is the subclass; group 70 of a drawing file keeps it
// with the dimension's flags. Definition points 10 and 13 to 16 are world
// points, 11 and 12 lie in the plane of the normal.
class AcDbDimension : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(AcDbDimension)
public:
    enum DimensionType {
        kRotated = 0, kAligned = 1, kAngular2Line = 2, kDiameter = 3, kRadius = 4, kAngular3Point = 5, kOrdinate = 6
    };
    enum Flags : Adesk::Int16 { kBlockUnique = 32, kOrdinateXType = 64, kUserTextPosition = 128 };

    // The dimension's block and its name.
    AcDbObjectId dimBlockId() const;
    Acad::ErrorStatus setDimBlockId(AcDbObjectId blockId);
    std::string dimBlockName() const;
    AcDbObjectId dimensionStyle() const { return m_style; }
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
    // The text as entered: "" or "<>" for the measurement.
    const std::string& dimensionText() const { return m_text; }
    Acad::ErrorStatus setDimensionText(const char* text);
    AcGePoint3d textPosition() const;
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
    // Radians.
    double textRotation() const { return m_textRotation; }
    double horizontalRotation() const { return m_horizontalRotation; }
    // The value the file last gave; false when it gave none.
    bool measurement(double& value) const;
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    DimensionType dimensionType() const { return static_cast<DimensionType>(m_flags & 7); }
    Adesk::Int16 dimensionFlags() const { return m_flags; }
    Adesk::Int16 textAttachment() const { return m_attachment; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: block, style, text, the definition points with which of
    // them are given, leader length, rotation, oblique, text rotation,
    // horizontal rotation, measurement, flags, attachment, line spacing,
    // normal, version.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    explicit AcDbDimension(DimensionType type);
    AcDbDimension(const AcDbDimension&) = default;
    AcDbDimension& operator=(const AcDbDimension&) = default;

    bool subWorldDraw(AcGiWorldDraw* wd) override;

    // Definition point of group code 10 + index (0 to 6), world coordinates.
    AcGePoint3d point(int index) const;
    Acad::ErrorStatus setPoint(int index, const AcGePoint3d& point);
    double leaderLength() const { return m_leaderLength; }
    Acad::ErrorStatus setLeaderLengthValue(double length);
    double rotationValue() const { return m_rotation; }
    Acad::ErrorStatus setRotationValue(double rotation);
    double obliqueValue() const { return m_oblique; }
    Acad::ErrorStatus setObliqueValue(double oblique);

    // The subclass's sections after the AcDbDimension one.
    virtual void dxfOutOwnSections(AcDbDxfFiler* filer) const = 0;
    // The subclass's markers in order (one or two) for reading.
    virtual const char* ownMarker(int index) const = 0;
    // The codes of the subclass sections: points, 40, 50, 52.
    static bool dxfInOwnField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    void dxfOutPoint(AcDbDxfFiler* filer, int index) const;
    // For kinds whose own part is kept as read: a clone's insertion point (12),
    // which the dimension part writes only for the kinds it knows.
    void dxfOutClonePoint(AcDbDxfFiler* filer) const;
    void dxfOutLeaderLength(AcDbDxfFiler* filer) const;
    void dxfOutRotation(AcDbDxfFiler* filer) const;
    void dxfOutOblique(AcDbDxfFiler* filer) const;

private:
    template <class F>
    void fileFields(F& filer);
    enum Given : Adesk::UInt32 {
        kVersionGiven = 1 << 7, kSpacingStyleGiven = 1 << 8, kSpacingFactorGiven = 1 << 9,
        kMeasurementGiven = 1 << 10, kTextGiven = 1 << 11, kTextRotationGiven = 1 << 12,
        kHorizontalGiven = 1 << 13, kLeaderGiven = 1 << 14, kObliqueGiven = 1 << 15,
        kBlockNotGiven = 1 << 16  // a file's record named no block (a jogged radius may not)
    };  // the low seven bits tell which definition points are given

    AcGePoint3d m_points[7];
    std::string m_text;
    mutable AcDbObjectId m_block;
    mutable std::string m_unresolvedBlock;
    AcDbObjectId m_style;
    double m_leaderLength = 0.0;
    double m_rotation = 0.0;
    double m_oblique = 0.0;
    double m_textRotation = 0.0;
    double m_horizontalRotation = 0.0;
    double m_measurement = 0.0;
    double m_lineSpacingFactor = 1.0;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_attachment = 5;
    Adesk::Int16 m_lineSpacingStyle = 1;
    Adesk::Int16 m_version = 0;
    Adesk::UInt32 m_given = 1;  // the definition point 10 always
};
