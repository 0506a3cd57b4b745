#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/objects/AcDbPlotSettings.h"

// A layout: a sheet of paper space (or model space) with its plot
// settings, its tab, limits, extents and UCS, and the block table record
// whose entities it shows.
class AcDbLayout : public AcDbPlotSettings {
    ACDB_DECLARE_MEMBERS(AcDbLayout)
public:
    AcDbLayout();

    Acad::ErrorStatus getLayoutName(const char*& name) const;
    Acad::ErrorStatus setLayoutName(const char* name);
    int getTabOrder() const { return m_tabOrder; }
    Acad::ErrorStatus setTabOrder(int order);
    // Whether the layout's tab is selected in the host (not filed).
    bool getTabSelected() const { return m_tabSelected; }
    Acad::ErrorStatus setTabSelected(bool selected);
    // The layout's side of the link; the record's layout id is the record's.
    AcDbObjectId getBlockTableRecordId() const { return m_block; }
    Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId blockId);
    // The viewports in the layout's block, in block order.
    AcDbObjectIdArray getViewportArray() const;
    AcDbObjectId lastActiveViewport() const { return m_lastViewport; }

    Adesk::Int16 layoutFlags() const { return m_layoutFlags; }
    AcGePoint2d getLimitsMin() const { return m_limMin; }
    AcGePoint2d getLimitsMax() const { return m_limMax; }
    Acad::ErrorStatus setLimits(const AcGePoint2d& min, const AcGePoint2d& max);
    AcGePoint3d getExtentsMin() const { return m_extMin; }
    AcGePoint3d getExtentsMax() const { return m_extMax; }
    AcGePoint3d getInsertionBase() const { return m_insertionBase; }
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;

    // Own fields after the plot settings': name, flags, tab order, limits,
    // insertion base, extents, elevation, UCS, orthographic type, block,
    // last active viewport, named and base UCS, shade plot, kept tags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    template <class F>
    void fileFields(F& filer);

    std::string m_name;
    AcGePoint2d m_limMin, m_limMax{12.0, 9.0};
    AcGePoint3d m_insertionBase, m_extMin{1e20, 1e20, 1e20}, m_extMax{-1e20, -1e20, -1e20};
    AcGePoint3d m_ucsOrigin;
    AcGeVector3d m_ucsX{1.0, 0.0, 0.0}, m_ucsY{0.0, 1.0, 0.0};
    AcDbObjectId m_block, m_lastViewport, m_namedUcs, m_baseUcs, m_shadePlot;
    AcDbTagList m_kept;
    double m_elevation = 0.0;
    int m_tabOrder = 0;
    Adesk::Int16 m_layoutFlags = 1;
    Adesk::Int16 m_orthoType = 0;
    bool m_tabSelected = false;
};
