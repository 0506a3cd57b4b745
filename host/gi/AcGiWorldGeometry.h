#pragma once
#include <cstdint>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

class AcGiDrawable;
class AcGiTextFont;
struct AcGiClipBoundary;

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

// The primitives a drawable draws with, in the model coordinates current in
// the stream. Every primitive answers true when the drawing should stop
// (the regeneration was aborted), false to go on.
class AcGiWorldGeometry {
public:
    virtual ~AcGiWorldGeometry() = default;

    virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
    // The circle through three points.
    virtual bool circle(const AcGePoint3d& first, const AcGePoint3d& second,
                        const AcGePoint3d& third) = 0;
    // An arc from startVector's direction, sweeping counterclockwise about normal.
    virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweepAngle,
                             AcGiArcType arcType = kAcGiArcSimple) = 0;
    // The arc from start through point to end.
    virtual bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                             const AcGePoint3d& end, AcGiArcType arcType = kAcGiArcSimple) = 0;
    // center + cos(t) majorAxis + sin(t) minorAxis for t from startParam to endParam.
    virtual bool ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                               const AcGeVector3d& minorAxis, double startParam, double endParam,
                               AcGiArcType arcType = kAcGiArcSimple) = 0;
    virtual bool polyline(std::uint32_t count, const AcGePoint3d* points,
                          const AcGeVector3d* normal = nullptr, long baseSubEntMarker = -1) = 0;
    // A closed outline.
    virtual bool polygon(std::uint32_t count, const AcGePoint3d* points) = 0;
    // rows x columns vertices, row by row; draws the grid's edges.
    virtual bool mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* points) = 0;
    // Faces as a count followed by that many vertex indices; a negative
    // count marks a hole. Draws the faces' edges.
    virtual bool shell(std::uint32_t vertexCount, const AcGePoint3d* points, std::uint32_t faceListSize,
                       const std::int32_t* faceList) = 0;
    // Text on its baseline from position along direction, in the built-in
    // stroke font; height is the capital height, width the width factor,
    // oblique the slant angle in radians.
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                      const AcGeVector3d& direction, double height, double width, double oblique,
                      const char* message) = 0;
    // The same in a font of the font catalog, its glyphs filled; a null
    // font is the stroke font.
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
                      const AcGeVector3d& direction, double height, double width, double oblique,
                      const char* message, const AcGiTextFont* font) {
        (void)font;
        return text(position, normal, direction, height, width, oblique, message);
    }
    virtual bool xline(const AcGePoint3d& first, const AcGePoint3d& second) = 0;
    virtual bool ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) = 0;
    // A NURBS curve; weights may be null (all 1). Knots count controlCount + degree + 1.
    virtual bool nurbs(int degree, const double* knots, std::uint32_t knotCount,
                       const AcGePoint3d* controlPoints, std::uint32_t controlCount,
                       const double* weights) = 0;
    virtual bool worldLine(const AcGePoint3d points[2]) = 0;
    // Draws another drawable with its own traits, nested in the current ones.
    virtual bool draw(AcGiDrawable* drawable) = 0;

    virtual bool pushModelTransform(const AcGeMatrix3d& transform) = 0;
    // The object coordinate system of a normal (the arbitrary axis rule).
    virtual bool pushModelTransform(const AcGeVector3d& normal) = 0;
    virtual bool popModelTransform() = 0;
    virtual AcGeMatrix3d getModelToWorldTransform() const = 0;
    virtual bool pushClipBoundary(const AcGiClipBoundary* boundary) = 0;
    virtual void popClipBoundary() = 0;
};
