#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbTagList.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

// A paper-space viewport: a window (centre, width, height) onto model
// space with its view (target, direction, height, centre, twist, lens,
// clipping), its snap, grid and UCS settings, the layers frozen in it and
// its plot style sheet. It draws its frame.
class AcDbViewport : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbViewport)
public:
    enum StandardScaleType {
        kScaleToFit = 0, kCustomScale, k1_1, k1_2, k1_4, k1_5, k1_8, k1_10, k1_16, k1_20, k1_30, k1_40, k1_50, k1_100,
        k2_1, k4_1, k8_1, k10_1, k100_1, k1_128in_1ft, k1_64in_1ft, k1_32in_1ft, k1_16in_1ft, k3_32in_1ft, k1_8in_1ft,
        k3_16in_1ft, k1_4in_1ft, k3_8in_1ft, k1_2in_1ft, k3_4in_1ft, k1in_1ft, k3in_1ft, k6in_1ft, k1ft_1ft,
        k1and1_2in_1ft
    };
    enum RenderMode {
        k2DOptimized = 0, kWireframe, kHiddenLine, kFlatShaded, kGouraudShaded, kFlatShadedWithWireframe,
        kGouraudShadedWithWireframe
    };
    // The status bits of DXF group 90.
    enum StatusFlags : Adesk::Int32 {
        kPerspective = 0x1, kFrontClip = 0x2, kBackClip = 0x4, kUcsFollow = 0x8, kFrontClipNotAtEye = 0x10,
        kUcsIconVisible = 0x20, kUcsIconAtOrigin = 0x40, kFastZoom = 0x80, kSnap = 0x100, kGrid = 0x200,
        kIsometricSnap = 0x400, kHidePlot = 0x800, kIsoPairTop = 0x1000, kIsoPairRight = 0x2000, kLocked = 0x4000,
        kNonRectClip = 0x10000, kOff = 0x20000
    };

    AcDbViewport();

    AcGePoint3d centerPoint() const { return m_center; }
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center);
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    // Paper units per model unit: height over view height.
    double customScale() const;
    Acad::ErrorStatus setCustomScale(double scale);
    StandardScaleType standardScale() const;
    Acad::ErrorStatus setStandardScale(StandardScaleType scale);
    // The viewport's number; 1 is the paper-space viewport of its layout.
    int number() const { return m_number; }
    bool isOn() const;
    Acad::ErrorStatus setOn();
    Acad::ErrorStatus setOff();

    AcGePoint3d viewTarget() const { return m_target; }
    Acad::ErrorStatus setViewTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const { return m_direction; }
    Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
    double viewHeight() const { return m_viewHeight; }
    Acad::ErrorStatus setViewHeight(double height);
    AcGePoint2d viewCenter() const { return m_viewCenter; }
    Acad::ErrorStatus setViewCenter(const AcGePoint2d& center);
    // Radians.
    double twistAngle() const { return m_twist; }
    Acad::ErrorStatus setTwistAngle(double angle);
    double lensLength() const { return m_lens; }
    Acad::ErrorStatus setLensLength(double length);
    bool isFrontClipOn() const { return flag(kFrontClip); }
    bool isBackClipOn() const { return flag(kBackClip); }
    bool isFrontClipAtEyeOn() const { return !flag(kFrontClipNotAtEye); }
    double frontClipDistance() const { return m_frontClip; }
    double backClipDistance() const { return m_backClip; }
    bool isPerspectiveOn() const { return flag(kPerspective); }
    bool isUcsFollowModeOn() const { return flag(kUcsFollow); }
    bool isUcsIconVisible() const { return flag(kUcsIconVisible); }
    bool isUcsIconAtOrigin() const { return flag(kUcsIconAtOrigin); }
    Adesk::UInt16 circleSides() const { return static_cast<Adesk::UInt16>(m_circleZoom); }
    bool isFastZoomOn() const { return flag(kFastZoom); }

    bool isSnapOn() const { return flag(kSnap); }
    bool isSnapIsometric() const { return flag(kIsometricSnap); }
    double snapAngle() const { return m_snapAngle; }
    AcGePoint2d snapBasePoint() const { return m_snapBase; }
    AcGeVector2d snapIncrement() const { return m_snapIncrement; }
    // 0 left, 1 top, 2 right.
    Adesk::UInt16 snapIsoPair() const;
    bool isGridOn() const { return flag(kGrid); }
    AcGeVector2d gridIncrement() const { return m_gridIncrement; }
    bool hiddenLinesRemoved() const { return flag(kHidePlot); }
    bool isLocked() const { return flag(kLocked); }
    bool isTransparent() const { return m_transparent; }
    bool isNonRectClipOn() const { return flag(kNonRectClip); }
    AcDbObjectId nonRectClipEntityId() const { return m_clipEntity; }
    // Turns a status bit of group 90 on or off.
    Acad::ErrorStatus setStatusFlag(StatusFlags bit, bool on);

    Acad::ErrorStatus getFrozenLayerList(AcDbObjectIdArray& ids) const;
    Acad::ErrorStatus freezeLayersInViewport(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus thawLayersInViewport(const AcDbObjectIdArray& ids);
    bool isLayerFrozenInViewport(AcDbObjectId layerId) const;

    // The sheet of this viewport; name is "" when it has none.
    Acad::ErrorStatus plotStyleSheet(const char*& name) const;
    Acad::ErrorStatus setPlotStyleSheet(const char* name);
    // This viewport's sheet, else its layout's.
    Acad::ErrorStatus effectivePlotStyleSheet(const char*& name) const;

    Acad::ErrorStatus getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);
    double elevation() const { return m_elevation; }
    bool isUcsSavedWithViewport() const { return m_ucsPerViewport != 0; }
    RenderMode renderMode() const { return static_cast<RenderMode>(m_renderMode); }
    Acad::ErrorStatus setRenderMode(RenderMode mode);

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: centre, width, height, status, number, view centre, snap
    // base, snap and grid increments, view direction and target, lens,
    // clips, view height, snap angle, twist, circle zoom, frozen layers,
    // flags, clip entity, sheet, render mode, UCS (per viewport, icon,
    // origin, axes, named and base UCS, orthographic type), elevation, shade
    // plot mode, transparency, kept tags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    bool flag(Adesk::Int32 bit) const { return (m_flags & bit) != 0; }
    template <class F>
    void fileFields(F& filer);

    AcGePoint3d m_center;
    AcGePoint3d m_target;
    AcGeVector3d m_direction{0.0, 0.0, 1.0};
    AcGePoint3d m_ucsOrigin;
    AcGeVector3d m_ucsX{1.0, 0.0, 0.0}, m_ucsY{0.0, 1.0, 0.0};
    AcGePoint2d m_viewCenter, m_snapBase;
    AcGeVector2d m_snapIncrement{10.0, 10.0}, m_gridIncrement{10.0, 10.0};
    std::vector<AcDbObjectId> m_frozenLayers;
    std::string m_sheet;
    AcDbTagList m_later;  // codes of later releases (visual style, lighting ...), kept in order
    AcDbObjectId m_clipEntity, m_namedUcs, m_baseUcs;
    double m_width = 0.0, m_height = 0.0;
    double m_viewHeight = 1.0;
    double m_twist = 0.0, m_lens = 50.0, m_frontClip = 0.0, m_backClip = 0.0, m_snapAngle = 0.0;
    double m_elevation = 0.0;
    Adesk::Int32 m_flags = 0x8000 | kUcsIconVisible;
    Adesk::Int16 m_status = 1;  // DXF 68: 0 off, -1 on but off screen, else the stacking order
    Adesk::Int16 m_number = 2;
    Adesk::Int16 m_circleZoom = 100;
    Adesk::Int16 m_renderMode = 0;
    Adesk::Int16 m_ucsPerViewport = 0;
    Adesk::Int16 m_ucsIcon = 0;  // DXF 74
    Adesk::Int16 m_orthoType = 0;
    Adesk::Int16 m_shadePlot = 0;
    bool m_shadePlotGiven = true;  // false for a file's viewport that had no 170
    bool m_transparent = false;
};
