#pragma once
#include <string>
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbPolylineDrawing.h"
#include "host/db/filers/AcDbTagList.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

// An area filled solid or with a pattern, bounded by loops of lines, arcs,
// elliptical arcs and splines, or by polylines, in the plane of its normal
// at its elevation. A solid or gradient hatch draws its loops as one filled
// area (holes and islands by its style); a pattern hatch draws its pattern
// lines inside them, or its boundaries when it has no pattern lines that
// can be shown.
// Angles of arc and ellipse edges are kept in degrees as drawing files have
// them, clockwise edges with their complementary angles.
class AcDbHatch : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbHatch)
public:
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    enum HatchLoopType : Adesk::Int32 {
        kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 16
    };
    enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };

    struct Edge {
        // A HatchEdgeType, or the type an edge of a kind this class does not
        // know was filed with: such an edge keeps its tags as filed and draws nothing.
        Adesk::Int16 type = kLine;
        AcDbTagList unknownFields;
        bool isKnown() const { return type >= kLine && type <= kSpline; }
        AcGePoint2d start, end;  // a line's ends
        AcGePoint2d center;      // arcs and ellipses
        AcGeVector2d majorAxis;  // ellipses, from the centre
        double radius = 0.0;     // arcs; the minor to major ratio for ellipses
        double startAngle = 0.0, endAngle = 0.0;  // degrees, as filed
        bool ccw = true;
        // Splines
        int degree = 3;
        bool rational = false, periodic = false;
        std::vector<double> knots;
        std::vector<AcGePoint2d> controlPoints;
        std::vector<double> weights;
        std::vector<AcGePoint2d> fitPoints;
        bool fitCountGiven = false;
        bool hasStartTangent = false, hasEndTangent = false;
        AcGeVector2d startTangent, endTangent;
    };
    struct Loop {
        Adesk::Int32 type = kDefault;  // HatchLoopType bits
        // Polyline loops
        std::vector<AcDbPlineVertex> vertices;
        bool hasBulges = false;
        bool closed = true;
        // Edge loops
        std::vector<Edge> edges;
        // The entities the loop was made from (associative hatches).
        std::vector<AcDbObjectId> sourceObjects;
        bool isPolyline() const { return (type & kPolyline) != 0; }
    };
    struct PatternLine {
        double angle = 0.0;  // degrees
        AcGePoint2d base;
        AcGeVector2d offset;
        std::vector<double> dashes;
    };

    // A gradient fill as filed: its name ("LINEAR", "CYLINDER", "SPHERICAL",
    // "HEMISPHERICAL", "CURVED", each also with "INV" before it), its two
    // colours (a one-colour gradient's second is its first tinted), its
    // angle in radians, its shift (0 to 1) and tint.
    struct Gradient {
        std::string name;
        std::uint32_t rgb[2] = {0, 0};  // 0x00RRGGBB
        int colorCount = 0;             // of rgb given
        bool oneColor = false;
        double angle = 0.0, shift = 0.0, tint = 0.0;
    };

    AcDbHatch();

    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    const std::string& patternName() const { return m_patternName; }
    bool isSolidFill() const { return m_solidFill; }
    HatchPatternType patternType() const { return static_cast<HatchPatternType>(m_patternType); }
    // "SOLID" makes a solid fill.
    Acad::ErrorStatus setPattern(HatchPatternType type, const char* name);
    HatchStyle hatchStyle() const { return static_cast<HatchStyle>(m_style); }
    Acad::ErrorStatus setHatchStyle(HatchStyle style);
    bool associative() const { return m_associative; }
    // Degrees and scale of the pattern.
    double patternAngle() const { return m_patternAngle; }
    double patternScale() const { return m_patternScale; }
    bool patternDouble() const { return m_patternDouble; }
    const std::vector<PatternLine>& patternLines() const { return m_patternLines; }
    const std::vector<AcGePoint2d>& seedPoints() const { return m_seeds; }
    // False for a hatch without a gradient, or one that names no colour.
    bool gradient(Gradient& out) const;

    int numLoops() const { return static_cast<int>(m_loops.size()); }
    const Loop& loopAt(int index) const { return m_loops.at(static_cast<std::size_t>(index)); }
    Acad::ErrorStatus appendLoop(const Loop& loop);
    Acad::ErrorStatus removeLoopAt(int index);

    // Moves, turns, scales and mirrors the boundaries with a uniform transform.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: elevation, normal, pattern name, solid, associative,
    // style, pattern type, angle, scale, double, pixel size, the loops (each:
    // type, vertices or edges, sources), the pattern lines, the seeds, kept tags.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    // The loops the hatch style keeps, as closed outlines in the hatch's plane.
    std::vector<std::vector<AcGePoint2d>> outlines(AcGiWorldDraw* wd) const;
    void drawBoundaries(AcGiWorldDraw* wd) const;
    void parse(AcDbDxfFiler* filer, const AcDbTagList& tags);

    std::vector<Loop> m_loops;
    std::vector<PatternLine> m_patternLines;
    std::vector<AcGePoint2d> m_seeds;
    std::string m_patternName = "SOLID";
    AcDbTagList m_later;  // gradient and later codes, written back after the seeds
    double m_elevation = 0.0;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    double m_pixelSize = 0.0;
    Adesk::Int16 m_style = kNormal;
    Adesk::Int16 m_patternType = kPreDefined;
    bool m_solidFill = true;
    bool m_patternGiven = false;  // a file gave pattern codes (some give them for solid fills too)
    bool m_associative = false;
    bool m_patternDouble = false;
    bool m_pixelSizeGiven = false;
};
