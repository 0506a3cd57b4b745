#pragma once
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/aecsample/RixAecInstanceCount.h"
#include "host/aec/AecDbEntity.h"

// A straight wall: a footprint from its start to its end point, as wide as
// its width, standing as high as its height. How it shows is chosen by a
// display configuration: its own when it names one, else the drawing's
// current one. A display set whose name starts with "Model" shows the wall
// as a box; any other set, or none, shows its footprint.
class RixAecDbWall : public AecDbEntity {
    ACDB_DECLARE_MEMBERS(RixAecDbWall)
public:
    RixAecDbWall();
    RixAecDbWall(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height);
    ~RixAecDbWall() override;

    AcGePoint3d start() const { return m_start; }
    AcGePoint3d end() const { return m_end; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double length() const { return m_start.distanceTo(m_end); }
    // The unit direction from start to end.
    AcGeVector3d direction() const;
    // eInvalidInput (nothing changed) for equal or non-finite points, or a
    // width or height that is not positive.
    Acad::ErrorStatus setGeometry(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height);

    // The wall's own display configuration; null: the drawing's current one.
    AcDbObjectId displayConfigId() const { return m_displayConfig; }
    // A null id goes back to the drawing's current configuration; another
    // id must name a display configuration of the wall's drawing.
    Acad::ErrorStatus setDisplayConfigId(AcDbObjectId configId);
    // The display set the wall shows in for views looking along
    // viewDirection; null when no configuration gives one.
    AcDbObjectId displaySetFor(const AcGeVector3d& viewDirection) const;

    void describe(AecDesc& desc) const override;
    const char* getDescriptiveText(AecRmCString& text) const override;

    bool subWorldDraw(AcGiWorldDraw* wd) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // The footprint's corners: start left, end left, end right, start right.
    void corners(AcGePoint3d* points) const;
    bool showsAsBox() const;
    template <class F>
    void fileFields(F& f);

    AcGePoint3d m_start;
    AcGePoint3d m_end{1.0, 0.0, 0.0};
    double m_width = 1.0;
    double m_height = 1.0;
    AcDbObjectId m_displayConfig;
    RixAecInstanceCount m_instance;
};
