#pragma once
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/ge/AcGePoint2d.h"

// A raster image placed in the drawing: its insertion point (the lower
// left corner), the vectors of one pixel's width and height, its size in
// pixels, the image definition it shows and an optional clip boundary in
// pixel coordinates (origin at the top left). The host draws its frame.
class AcDbRasterImage : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbRasterImage)
public:
    enum ClipBoundaryType { kInvalid = 0, kRect = 1, kPoly = 2 };
    enum DisplayFlags : Adesk::Int16 { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };

    AcDbRasterImage();

    AcGePoint3d position() const { return m_position; }
    AcGeVector3d uVector() const { return m_u; }
    AcGeVector3d vVector() const { return m_v; }
    AcGePoint2d imageSize() const { return m_size; }
    // Places the image: lower left corner, one pixel's width and height vectors, size in pixels.
    Acad::ErrorStatus setOrientation(const AcGePoint3d& position, const AcGeVector3d& u, const AcGeVector3d& v,
                                     const AcGePoint2d& size);
    AcDbObjectId imageDefId() const { return m_imageDef; }
    Acad::ErrorStatus setImageDefId(AcDbObjectId id);
    AcDbObjectId reactorId() const { return m_reactor; }
    Adesk::Int16 displayFlags() const { return m_flags; }
    bool isClipped() const { return m_clipping != 0; }
    ClipBoundaryType clipBoundaryType() const { return static_cast<ClipBoundaryType>(m_boundaryType); }
    const std::vector<AcGePoint2d>& clipBoundary() const { return m_boundary; }
    // Pixel coordinates; two points are the corners of a rectangle.
    Acad::ErrorStatus setClipBoundary(ClipBoundaryType type, const std::vector<AcGePoint2d>& points);
    Adesk::Int16 brightness() const { return m_brightness; }
    Adesk::Int16 contrast() const { return m_contrast; }
    Adesk::Int16 fade() const { return m_fade; }
    // The frame in world coordinates: the clip boundary when clipped, else the image's corners; closed.
    std::vector<AcGePoint3d> frame() const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: class version, position, u and v vectors, size, image
    // definition, flags, clipping, brightness, contrast, fade, reactor,
    // boundary type, boundary points, clip mode.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    // The marker the class files its section under.
    virtual const char* sectionMarker() const;

private:
    template <class F>
    void fileFields(F& filer);

    AcGePoint3d m_position;
    AcGeVector3d m_u{1.0, 0.0, 0.0}, m_v{0.0, 1.0, 0.0};
    AcGePoint2d m_size{1.0, 1.0};
    std::vector<AcGePoint2d> m_boundary;
    AcDbObjectId m_imageDef, m_reactor;
    Adesk::Int32 m_classVersion = 0;
    Adesk::Int16 m_flags = kShow | kShowUnAligned;
    Adesk::Int16 m_clipping = 0;
    Adesk::Int16 m_brightness = 50, m_contrast = 50, m_fade = 0;
    Adesk::Int16 m_boundaryType = kRect;
    Adesk::Int16 m_clipMode = -1;  // DXF 290 of later releases; -1 when not given
};
