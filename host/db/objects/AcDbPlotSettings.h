#pragma once
#include <string>

#include "host/db/core/AcDbObject.h"
#include "host/db/filers/AcDbTagList.h"
#include "host/ge/AcGePoint2d.h"

// A page setup: the plotter, paper, margins, origin, window, scale,
// rotation and style sheet a sheet is plotted with. Layouts are plot
// settings too. Names that were never given are null.
class AcDbPlotSettings : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbPlotSettings)
public:
    enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };
    enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
    enum PlotType { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };
    // DXF group 70.
    enum PlotFlags : Adesk::Int16 {
        kPlotViewportBorders = 1, kShowPlotStyles = 2, kPlotCentered = 4, kPlotHidden = 8, kUseStandardScale = 16,
        kPlotPlotStyles = 32, kScaleLineweights = 64, kPrintLineweights = 128, kDrawViewportsFirst = 512,
        kModelType = 1024, kUpdatePaper = 2048, kZoomToPaperOnUpdate = 4096
    };

    AcDbPlotSettings();
    explicit AcDbPlotSettings(bool modelType);

    Acad::ErrorStatus getPlotSettingsName(const char*& name) const;
    Acad::ErrorStatus setPlotSettingsName(const char* name);
    Acad::ErrorStatus getPlotCfgName(const char*& name) const;
    Acad::ErrorStatus setPlotCfgName(const char* name);
    Acad::ErrorStatus getCanonicalMediaName(const char*& name) const;
    Acad::ErrorStatus setCanonicalMediaName(const char* name);
    Acad::ErrorStatus getPlotViewName(const char*& name) const;
    Acad::ErrorStatus setPlotViewName(const char* name);
    Acad::ErrorStatus getCurrentStyleSheet(const char*& name) const;
    Acad::ErrorStatus setCurrentStyleSheet(const char* name);

    // Unprintable margins of the paper, in millimetres.
    Acad::ErrorStatus getPlotPaperMargins(double& xMin, double& yMin, double& xMax, double& yMax) const;
    Acad::ErrorStatus setPlotPaperMargins(double xMin, double yMin, double xMax, double yMax);
    // Millimetres.
    Acad::ErrorStatus getPlotPaperSize(double& width, double& height) const;
    Acad::ErrorStatus setPlotPaperSize(double width, double height);
    Acad::ErrorStatus getPlotOrigin(double& x, double& y) const;
    Acad::ErrorStatus setPlotOrigin(double x, double y);
    Acad::ErrorStatus getPlotWindowArea(double& xMin, double& yMin, double& xMax, double& yMax) const;
    Acad::ErrorStatus setPlotWindowArea(double xMin, double yMin, double xMax, double yMax);
    // Paper units per drawing unit as numerator : denominator; a denominator of 0 is refused.
    Acad::ErrorStatus getCustomPrintScale(double& numerator, double& denominator) const;
    Acad::ErrorStatus setCustomPrintScale(double numerator, double denominator);
    Adesk::Int16 stdScaleType() const { return m_standardScaleType; }
    double stdScale() const { return m_standardScale; }
    Acad::ErrorStatus setStdScale(Adesk::Int16 type, double scale);
    Adesk::Int16 plotLayoutFlags() const { return m_flags; }
    Acad::ErrorStatus setPlotLayoutFlags(Adesk::Int16 flags);
    bool drawViewportsFirst() const { return (m_flags & kDrawViewportsFirst) != 0; }
    Acad::ErrorStatus setDrawViewportsFirst(bool first);
    bool plotCentered() const { return (m_flags & kPlotCentered) != 0; }
    bool plotHidden() const { return (m_flags & kPlotHidden) != 0; }
    bool plotPlotStyles() const { return (m_flags & kPlotPlotStyles) != 0; }
    bool modelType() const { return (m_flags & kModelType) != 0; }
    PlotPaperUnits plotPaperUnits() const { return static_cast<PlotPaperUnits>(m_paperUnits); }
    PlotRotation plotRotation() const { return static_cast<PlotRotation>(m_rotation); }
    PlotType plotType() const { return static_cast<PlotType>(m_plotType); }
    Acad::ErrorStatus setPlotPaperUnits(PlotPaperUnits units);
    Acad::ErrorStatus setPlotRotation(PlotRotation rotation);
    Acad::ErrorStatus setPlotType(PlotType type);
    Adesk::Int16 shadePlot() const { return m_shadePlot; }
    Adesk::Int16 shadePlotResLevel() const { return m_shadePlotResolution; }
    Adesk::Int16 shadePlotCustomDpi() const { return m_shadePlotDpi; }
    AcGePoint2d paperImageOrigin() const { return m_paperImageOrigin; }

    // Own fields: the five names (each with whether it is given), margins,
    // paper size, origin, window, custom scale, flags, paper units,
    // rotation, plot type, standard scale type and factor, shade plot mode,
    // resolution and DPI, paper image origin, shade plot object, kept tags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Acad::ErrorStatus checkWrite() const;
    // The AcDbPlotSettings section, which layouts file first.
    void dxfOutPlotSettings(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus dxfInPlotSettings(AcDbDxfFiler* filer);
    // A code of the plot settings section; false for others.
    bool dxfInPlotSettingsField(AcDbDxfFiler* filer, const AcDbDxfTag& tag);

private:
    // A name that may be null: given or not.
    struct Name {
        std::string text;
        bool given = false;
        const char* get() const { return given ? text.c_str() : nullptr; }
        void set(const char* value) {
            given = value != nullptr;
            text = value ? value : "";
        }
    };
    template <class F>
    void fileFields(F& filer);

    Name m_settingsName, m_configName, m_mediaName, m_viewName, m_styleSheet;
    double m_margins[4] = {0, 0, 0, 0};  // left, bottom, right, top
    double m_paperWidth = 0.0, m_paperHeight = 0.0;
    double m_originX = 0.0, m_originY = 0.0;
    double m_window[4] = {0, 0, 0, 0};
    double m_numerator = 1.0, m_denominator = 1.0;
    double m_standardScale = 1.0;
    AcGePoint2d m_paperImageOrigin;
    AcDbObjectId m_shadePlotId;
    AcDbTagList m_kept;  // codes not known here, written back after the section
    Adesk::Int16 m_flags = kPlotViewportBorders | kPlotPlotStyles | kPrintLineweights;
    Adesk::Int16 m_paperUnits = kMillimeters;
    Adesk::Int16 m_rotation = k0degrees;
    Adesk::Int16 m_plotType = kLayout;
    Adesk::Int16 m_standardScaleType = 0;
    Adesk::Int16 m_shadePlot = 0, m_shadePlotResolution = 2, m_shadePlotDpi = 300;
    bool m_shadeGiven = false, m_imageOriginGiven = false;
};
