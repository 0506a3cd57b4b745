#pragma once
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

// What named views and viewport configurations share: the view itself
// (centre, size, camera, clipping, render mode) and its user coordinate system.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbAbstractViewTableRecord)
public:
    enum OrthographicView { kNonOrthoView = 0, kTopView, kBottomView, kFrontView, kBackView, kLeftView, kRightView };

    AcDbAbstractViewTableRecord();

    AcGePoint2d centerPoint() const { return m_center; }
    Acad::ErrorStatus setCenterPoint(const AcGePoint2d& center);
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double width() const { return m_width; }
    Acad::ErrorStatus setWidth(double width);
    AcGePoint3d target() const { return m_target; }
    Acad::ErrorStatus setTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const { return m_direction; }
    Acad::ErrorStatus setViewDirection(const AcGeVector3d& direction);
    double viewTwist() const { return m_twist; }
    Acad::ErrorStatus setViewTwist(double angle);
    double lensLength() const { return m_lensLength; }
    Acad::ErrorStatus setLensLength(double length);
    double frontClipDistance() const { return m_frontClip; }
    Acad::ErrorStatus setFrontClipDistance(double distance);
    double backClipDistance() const { return m_backClip; }
    Acad::ErrorStatus setBackClipDistance(double distance);
    bool perspectiveEnabled() const { return (m_viewMode & kPerspective) != 0; }
    Acad::ErrorStatus setPerspectiveEnabled(bool on);
    bool frontClipEnabled() const { return (m_viewMode & kFrontClip) != 0; }
    Acad::ErrorStatus setFrontClipEnabled(bool on);
    bool backClipEnabled() const { return (m_viewMode & kBackClip) != 0; }
    Acad::ErrorStatus setBackClipEnabled(bool on);
    bool frontClipAtEye() const { return (m_viewMode & kFrontClipNotAtEye) == 0; }
    Acad::ErrorStatus setFrontClipAtEye(bool atEye);
    // DXF group 71 as a whole.
    Adesk::Int16 viewMode() const { return m_viewMode; }
    Adesk::UInt8 renderMode() const { return m_renderMode; }
    Acad::ErrorStatus setRenderMode(Adesk::UInt8 mode);

    Acad::ErrorStatus getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);
    OrthographicView orthographicUcs() const { return m_orthoUcs; }
    Acad::ErrorStatus setUcs(OrthographicView view);
    AcDbObjectId ucsName() const { return m_ucsNameId; }
    Acad::ErrorStatus setUcsName(AcDbObjectId ucsId);
    AcDbObjectId baseUcsName() const { return m_baseUcsId; }
    Acad::ErrorStatus setBaseUcsName(AcDbObjectId ucsId);
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);

    // Own fields: centre, height, width, target, direction, twist, lens,
    // clip distances, view mode, render mode, then the UCS (origin, axes,
    // orthographic kind, elevation, named and base UCS).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    enum : Adesk::Int16 { kPerspective = 1, kFrontClip = 2, kBackClip = 4, kUcsFollow = 8, kFrontClipNotAtEye = 16 };
    void setViewModeDirect(Adesk::Int16 mode) { m_viewMode = mode; }
    // The UCS groups 110, 111, 112, 79, 146, 345, 346.
    void dxfOutUcs(AcDbDxfFiler* filer) const;
    bool dxfInUcs(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    bool dxfInUcsReference(AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    // A record read from a file writes back only the UCS codes it had.
    void beginDxfUcs() { m_ucsGiven = 0x80; }
    // Lens, clip distances, view mode and render mode (42, 43, 44, 71, 281).
    void dxfOutCamera(AcDbDxfFiler* filer) const;
    bool dxfInCamera(const AcDbDxfTag& tag);

private:
    AcGePoint2d m_center;
    AcGePoint3d m_target;
    AcGeVector3d m_direction{0.0, 0.0, 1.0};
    AcGePoint3d m_ucsOrigin;
    AcGeVector3d m_ucsXAxis{1.0, 0.0, 0.0};
    AcGeVector3d m_ucsYAxis{0.0, 1.0, 0.0};
    double m_height = 1.0;
    double m_width = 1.0;
    double m_twist = 0.0;
    double m_lensLength = 50.0;
    double m_frontClip = 0.0;
    double m_backClip = 0.0;
    double m_elevation = 0.0;
    // Which of the UCS codes (110, 111, 112, 79, 146) a file gave, to be
    // written back as they were; a new record writes them all.
    Adesk::UInt8 m_ucsGiven = 0x1F;
    AcDbObjectId m_ucsNameId;
    AcDbObjectId m_baseUcsId;
    OrthographicView m_orthoUcs = kNonOrthoView;
    Adesk::Int16 m_viewMode = 0;
    Adesk::UInt8 m_renderMode = 0;
};
