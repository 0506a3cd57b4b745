/*
 * Keeps the settings of one tiled viewport on top of what the abstract view record stores: its
 * rectangle in the window, snap, grid, UCS icon and a few display switches. Getters answer
 * straight from the members, while setters report an error status and are defined out of line.
 * Some settings have no member of their own: the two icon switches share one integer, and UCS
 * follow is a bit of the view mode held by the base class. The four field overrides carry the
 * record through DWG and DXF filers.
 */
#pragma once
#include "host/db/tables/AcDbAbstractViewTableRecord.h"
#include "host/ge/AcGeVector2d.h"

// A tiled model-space viewport; "*Active" is the current configuration.
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbViewportTableRecord)
public:
    AcDbViewportTableRecord();

    // The viewport's place in the drawing window, 0..1 in both directions.
    AcGePoint2d lowerLeftCorner() const { return m_lowerLeft; }
    Acad::ErrorStatus setLowerLeftCorner(const AcGePoint2d& point);
    AcGePoint2d upperRightCorner() const { return m_upperRight; }
    Acad::ErrorStatus setUpperRightCorner(const AcGePoint2d& point);

    bool snapEnabled() const { return m_snapOn; }
    Acad::ErrorStatus setSnapEnabled(bool on);
    AcGePoint2d snapBase() const { return m_snapBase; }
    Acad::ErrorStatus setSnapBase(const AcGePoint2d& base);
    AcGeVector2d snapIncrements() const { return m_snapSpacing; }
    Acad::ErrorStatus setSnapIncrements(const AcGeVector2d& spacing);
    // Radians.
    double snapAngle() const { return m_snapAngle; }
    Acad::ErrorStatus setSnapAngle(double angle);
    bool isometricSnapEnabled() const { return m_isometricSnap; }
    Acad::ErrorStatus setIsometricSnapEnabled(bool on);
    Adesk::Int16 snapPair() const { return m_snapPair; }
    Acad::ErrorStatus setSnapPair(Adesk::Int16 pair);
    bool gridEnabled() const { return m_gridOn; }
    Acad::ErrorStatus setGridEnabled(bool on);
    AcGeVector2d gridIncrements() const { return m_gridSpacing; }
    Acad::ErrorStatus setGridIncrements(const AcGeVector2d& spacing);
    // The value 1 in m_ucsIcon is this switch and the value 2 is iconAtOrigin. The default 3 sets
    // both, while 1 alone means an icon that is shown but not at the origin.
    bool iconEnabled() const { return (m_ucsIcon & 1) != 0; }
    Acad::ErrorStatus setIconEnabled(bool on);
    bool iconAtOrigin() const { return (m_ucsIcon & 2) != 0; }
    Acad::ErrorStatus setIconAtOrigin(bool atOrigin);
    bool fastZoomsEnabled() const { return m_fastZoom; }
    Acad::ErrorStatus setFastZoomsEnabled(bool on);
    Adesk::UInt16 circleSides() const { return m_circleSides; }
    Acad::ErrorStatus setCircleSides(Adesk::UInt16 sides);
    bool isUcsSavedWithViewport() const { return m_ucsPerViewport; }
    Acad::ErrorStatus setUcsPerViewport(bool saved);
    // Reads the base class's view mode, so code that replaces that mode as a whole changes this
    // answer too.
    bool isUcsFollowModeOn() const { return (viewMode() & kUcsFollow) != 0; }
    Acad::ErrorStatus setUcsFollowModeOn(bool on);

    // Own fields after the view's: corners, snap (on, base, spacing, angle,
    // isometric, pair), grid (on, spacing), icon bits, fast zoom, circle
    // sides, UCS per viewport.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // DWG data has no group codes, so the fields must be read in exactly the order they are
    // written.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcGePoint2d m_lowerLeft{0.0, 0.0};
    // Together with the lower left default of 0,0 this makes a new viewport fill the whole window.
    AcGePoint2d m_upperRight{1.0, 1.0};
    AcGePoint2d m_snapBase;
    AcGeVector2d m_snapSpacing{0.5, 0.5};
    AcGeVector2d m_gridSpacing{0.5, 0.5};
    double m_snapAngle = 0.0;
    Adesk::UInt16 m_circleSides = 1000;
    Adesk::Int16 m_snapPair = 0;
    Adesk::Int16 m_ucsIcon = 3;
    bool m_snapOn = false;
    bool m_gridOn = false;
    bool m_isometricSnap = false;
    bool m_fastZoom = true;
    bool m_ucsPerViewport = true;
    bool m_ucsPerViewportGiven = true;  // false for a file's record that had no 65
};
