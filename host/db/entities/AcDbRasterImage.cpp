/*
 * Places an image in the world by a position, two vectors that each span one pixel, and a size in
 * pixels, and draws only its outline. The clip boundary is kept in pixel coordinates, and frame
 * turns it, or the whole image when there is no clipping, into a closed world polyline. DWG
 * reading and writing share one field list in fileFields, while DXF has a writer and a tag reader
 * that must agree on the codes.
 */
#include "host/db/entities/AcDbRasterImage.h"

#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbRasterImage, AcDbEntity, "IMAGE")

namespace {
// Limits the boundary count taken from a file, before memory is set aside for it.
constexpr std::uint32_t kMaxPoints = 1u << 20;
}

AcDbRasterImage::AcDbRasterImage() = default;

Acad::ErrorStatus AcDbRasterImage::setOrientation(const AcGePoint3d& position, const AcGeVector3d& u,
                                                  const AcGeVector3d& v, const AcGePoint2d& size) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Written as a negated comparison so that a NaN size is refused too. All checks come before
    // the first assignment, so a refused call changes nothing.
    if (u.isZeroLength() || v.isZeroLength() || !(size.x > 0.0) || !(size.y > 0.0)) return Acad::eInvalidInput;
    m_position = position;
    m_u = u;
    m_v = v;
    m_size = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::setImageDefId(AcDbObjectId id) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_imageDef = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundary(ClipBoundaryType type, const std::vector<AcGePoint2d>& points) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A rectangle is given by two opposite corners, a polygon by three points or more.
    if ((type == kRect && points.size() != 2) || (type == kPoly && points.size() < 3) || type == kInvalid)
        return Acad::eInvalidInput;
    m_boundaryType = static_cast<Adesk::Int16>(type);
    m_boundary = points;
    // Clipping is recorded twice, here and as a bit in m_flags. frame looks only at m_clipping,
    // while both are filed, so they are set together.
    m_clipping = 1;
    m_flags |= kClip;
    return Acad::eOk;
}

// Pixel coordinates run from the top left corner; the image spans -0.5 to size - 0.5.
std::vector<AcGePoint3d> AcDbRasterImage::frame() const {
    std::vector<AcGePoint2d> pixels;
    // With fewer than two boundary points there is nothing to clip by, and the whole image is
    // outlined.
    if (m_clipping && m_boundary.size() >= 2) {
        // Two points are taken as a rectangle whatever the stored type says, since files can bring
        // in a type and a count that don't match.
        if (m_boundary.size() == 2 || m_boundaryType == kRect) {
            const AcGePoint2d& a = m_boundary[0];
            const AcGePoint2d& b = m_boundary[1];
            pixels = {a, {b.x, a.y}, b, {a.x, b.y}};
        } else {
            pixels = m_boundary;
        }
    } else {
        pixels = {{-0.5, -0.5}, {m_size.x - 0.5, -0.5}, {m_size.x - 0.5, m_size.y - 0.5}, {-0.5, m_size.y - 0.5}};
    }
    // Shifts by half a pixel because whole pixel coordinates lie at pixel centres. With position
    // (0, 0, 0), unit vectors along x and y and size 100 by 50, the origin is (0.5, -0.5). Pixel
    // corner (-0.5, -0.5) then gives (0, 50), the top left, and (99.5, 49.5) gives (100, 0), the
    // bottom right.
    const AcGePoint3d origin = m_position + m_u * 0.5 - m_v * 0.5;
    std::vector<AcGePoint3d> out;
    // Pixel rows count downwards while m_v points up, so y is taken from the height.
    for (const AcGePoint2d& p : pixels) out.push_back(origin + m_u * p.x + m_v * (m_size.y - p.y));
    // Closes the outline, unless the boundary was stored with its first point repeated at the end.
    if (!out.empty() && !out.front().isEqualTo(out.back())) out.push_back(out.front());
    return out;
}

Acad::ErrorStatus AcDbRasterImage::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // The boundary and size are in pixels and follow through m_u and m_v, so they stay as they
    // are.
    m_position.transformBy(transform);
    m_u.transformBy(transform);
    m_v.transformBy(transform);
    return Acad::eOk;
}

bool AcDbRasterImage::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> f = frame();
    if (f.size() >= 2) wd->geometry().polyline(static_cast<std::uint32_t>(f.size()), f.data());
    return true;
}

// Both DXF methods take the marker from here, so the section written is the one looked for on
// reading.
const char* AcDbRasterImage::sectionMarker() const { return "AcDbRasterImage"; }

// The order of these calls is the DWG layout for both directions, so a field moved or added here
// changes what is read as well as what is written.
template <class F>
void AcDbRasterImage::fileFields(F& f) {
    f.int32(m_classVersion);
    f.point(m_position);
    f.vector(m_u);
    f.vector(m_v);
    f.point(m_size);
    f.hardPointer(m_imageDef);
    f.int16(m_flags);
    f.int16(m_clipping);
    f.int16(m_brightness);
    f.int16(m_contrast);
    f.int16(m_fade);
    f.softPointer(m_reactor);
    f.int16(m_boundaryType);
    std::uint32_t count = static_cast<std::uint32_t>(m_boundary.size());
    // When reading, the count comes from the file. If it is refused, the boundary keeps its old
    // points and the clip mode is not read.
    if (!f.count(count, kMaxPoints)) return;
    // Sized first because the loop below reads into existing elements. The branch isn't compiled
    // for writing.
    if constexpr (F::kReading) m_boundary.assign(count, AcGePoint2d());
    for (AcGePoint2d& p : m_boundary) f.point(p);
    f.int16(m_clipMode);
}

Acad::ErrorStatus AcDbRasterImage::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // The shared field list can't be const because reading assigns the members.
    const_cast<AcDbRasterImage*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImage::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImage::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    auto vec = [&](int code, const AcGeVector3d& v) { filer->writePoint3d(code, AcGePoint3d(v.x, v.y, v.z)); };
    filer->writeSubclassMarker(sectionMarker());
    filer->writeInt32(90, m_classVersion);
    filer->writePoint3d(10, m_position);
    vec(11, m_u);
    vec(12, m_v);
    filer->writePoint3d(13, AcGePoint3d(m_size.x, m_size.y, 0.0), false);
    filer->writeObjectId(340, m_imageDef);
    filer->writeInt16(70, m_flags);
    filer->writeInt16(280, m_clipping);
    filer->writeInt16(281, m_brightness);
    filer->writeInt16(282, m_contrast);
    filer->writeInt16(283, m_fade);
    filer->writeObjectId(360, m_reactor);
    filer->writeInt16(71, m_boundaryType);
    filer->writeInt32(91, static_cast<std::int32_t>(m_boundary.size()));
    for (const AcGePoint2d& p : m_boundary) filer->writePoint3d(14, AcGePoint3d(p.x, p.y, 0.0), false);
    // A negative clip mode means none was given, and the tag is then left out, as it is for file
    // versions before this one.
    if (m_clipMode >= 0 && filer->dwgVersion() >= AcDb::kDHL_1024) filer->writeBool(290, m_clipMode != 0);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Each 14 tag appends a point, so points from before would otherwise stay in front of those
    // read.
    m_boundary.clear();
    return dxfInSections(filer, {{sectionMarker(), [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                      auto* r = static_cast<AcDbRasterImage*>(e);
                                      auto id = [&]() { return filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); };
                                      switch (tag.code) {
                                          case 90: r->m_classVersion = static_cast<Adesk::Int32>(tag.integer); return true;
                                          case 10: r->m_position = tag.point; return true;
                                          case 11: r->m_u = tag.point.asVector(); return true;
                                          case 12: r->m_v = tag.point.asVector(); return true;
                                          case 13: r->m_size = AcGePoint2d(tag.point.x, tag.point.y); return true;
                                          case 340: r->m_imageDef = id(); return true;
                                          case 70: r->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 280: r->m_clipping = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 281: r->m_brightness = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 282: r->m_contrast = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 283: r->m_fade = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 360: r->m_reactor = id(); return true;
                                          case 71: r->m_boundaryType = static_cast<Adesk::Int16>(tag.integer); return true;
                                          case 91:
                                              // Only a hint for the allocation: the boundary's
                                              // length comes from the 14 tags themselves. A count
                                              // that is zero, negative or too large is passed over
                                              // and the points are still read.
                                              if (tag.integer > 0 && tag.integer < kMaxPoints) r->m_boundary.reserve(static_cast<std::size_t>(tag.integer));
                                              return true;
                                          case 14: r->m_boundary.push_back(AcGePoint2d(tag.point.x, tag.point.y)); return true;
                                          case 290: r->m_clipMode = tag.integer ? 1 : 0; return true;
                                          // Leaves a tag not known here to dxfInSections.
                                          default: return false;
                                      }
                                  }}});
}
