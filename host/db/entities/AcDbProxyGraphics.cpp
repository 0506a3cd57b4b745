/*
 * Plays a stored byte string back as calls on a world draw. After an eight-byte head, draw walks
 * the records in order and gives the payload of each its own Reader, so a short or malformed
 * payload costs that record alone and not those after it. The Reader's failure is sticky, which
 * lets a case read all its values first and test ok() once before it draws. Colours and model
 * transforms act on the records that follow them, so the records can't be reordered.
 */
#include "host/db/entities/AcDbProxyGraphics.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/gi/AcCmEntityColor.h"
#include "host/gi/AcGiSubEntityTraits.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

namespace {
enum Record : std::int32_t {
    kCircle = 2,
    kCircle3p = 3,
    kArc = 4,
    kArc3p = 5,
    kPolyline = 6,
    kPolygon = 7,
    kText = 10,
    kXline = 12,
    kRay = 13,
    kColor = 14,
    kTrueColor = 22,
    kPushTransform = 29,
    kPopTransform = 31,
    kPolylineWithNormal = 32,
    kUnicodeText = 36,
    kStyledText = 11,         // text, then its style: height, width factor, oblique angle, ...
    kStyledUnicodeText = 38,
};
// Bounds a count before it is multiplied and allocated: 1048576 points of 24 bytes come to
// 25165824 bytes, which fits in 32 bits too.
constexpr std::uint32_t kMostPoints = 1u << 20;

// Little-endian values within one record; reading past its end fails and keeps failing.
class Reader {
public:
    Reader(const char* data, std::size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    std::int32_t int32() {
        std::int32_t v = 0;
        take(&v, 4);
        return v;
    }
    // Infinity and NaN count as a failed read, so a record holding one is dropped whole and its
    // values don't reach the geometry.
    double real() {
        double v = 0.0;
        take(&v, 8);
        return std::isfinite(v) ? v : (m_ok = false, 0.0);
    }
    // The three reads are separate declarators because those run from left to right; as
    // constructor arguments their order would be unspecified and x, y and z could be swapped.
    AcGePoint3d point() {
        double x = real(), y = real(), z = real();
        return AcGePoint3d(x, y, z);
    }
    AcGeVector3d vector() {
        double x = real(), y = real(), z = real();
        return AcGeVector3d(x, y, z);
    }
    // Reads a count and then that many points. The count is checked against the bytes left before
    // the resize, so a false count can't cause a large allocation. When the count is refused, out
    // still holds the previous record's points, so the result must be tested before they are used.
    bool points(std::vector<AcGePoint3d>& out) {
        std::int32_t n = int32();
        if (!m_ok || n < 0 || static_cast<std::uint32_t>(n) > kMostPoints || static_cast<std::size_t>(n) * 24 > left())
            return m_ok = false;
        out.resize(static_cast<std::size_t>(n));
        for (AcGePoint3d& p : out) p = point();
        return m_ok;
    }
    // A text of bytes or of UTF-16 units, ended by a zero and padded to four bytes.
    std::string text(bool wide) {
        // The result is UTF-8. A single byte is taken as the code point of the same number: 0xE9
        // becomes 0xC3 0xA9, and the wide unit 0x20AC becomes 0xE2 0x82 0xAC. Text that reaches
        // the record's end without a zero is accepted as it stands.
        std::string out;
        const std::size_t unit = wide ? 2 : 1;
        while (m_ok && left() >= unit) {
            std::uint32_t c = static_cast<unsigned char>(m_data[m_at]);
            if (wide) c |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_data[m_at + 1])) << 8;
            m_at += unit;
            if (c == 0) break;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    // To the next multiple of four bytes from the record's start, as texts are padded.
    void align() {
        // At offset 101 the pad is 3 and reading goes on at 104; at 104 the outer remainder makes
        // it 0 instead of 4. Offsets count from the payload, which starts eight bytes into the
        // record, so the multiples of four are the same.
        std::size_t pad = (4 - m_at % 4) % 4;
        if (pad > left()) m_ok = false;
        else m_at += pad;
    }

private:
    // Can't wrap below zero, because take, text and align each compare with it before they move
    // m_at.
    std::size_t left() const { return m_size - m_at; }
    void take(void* out, std::size_t n) {
        // A failed read leaves out at the caller's zero and m_at where it was.
        if (!m_ok || left() < n) {
            m_ok = false;
            return;
        }
        std::memcpy(out, m_data + m_at, n);
        m_at += n;
    }
    const char* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_ok = true;
};
}  // namespace

std::size_t AcDbProxyGraphics::draw(AcGiWorldDraw* wd) const {
    // The size test in empty() guarantees the eight bytes of the head that are read next.
    if (!wd || empty()) return 0;
    Reader header(m_bytes.data(), m_bytes.size());
    header.int32();  // the whole size, which the bytes themselves tell
    const std::int32_t count = header.int32();
    AcGiWorldGeometry& g = wd->geometry();
    std::size_t at = 8, drawn = 0;
    // Transforms pushed here and not yet popped. It keeps the stack balanced for the caller: a pop
    // record can't remove a transform pushed before this call, and what is left open is popped
    // after the loop, also when the loop stops early.
    int pushed = 0;
    std::vector<AcGePoint3d> points;
    for (std::int32_t r = 0; r < count && at + 8 <= m_bytes.size() && !wd->regenAbort(); ++r) {
        std::int32_t size = 0, type = 0;
        std::memcpy(&size, m_bytes.data() + at, 4);
        std::memcpy(&type, m_bytes.data() + at + 4, 4);
        // The size includes the record's own eight-byte head. A circle, for example, takes 8 + 24
        // + 8 + 24 = 64 bytes. A size under 8 would make the payload length below wrap round, so
        // the walk ends there.
        if (size < 8 || static_cast<std::size_t>(size) > m_bytes.size() - at) break;
        Reader in(m_bytes.data() + at + 8, static_cast<std::size_t>(size) - 8);
        // Moves on before the payload is read, so the next record is found however much of this
        // one is used.
        at += static_cast<std::size_t>(size);
        switch (type) {
            case kCircle: {
                AcGePoint3d c = in.point();
                double radius = in.real();
                AcGeVector3d n = in.vector();
                if (in.ok()) {
                    g.circle(c, radius, n);
                    ++drawn;
                }
                break;
            }
            case kCircle3p: {
                AcGePoint3d a = in.point(), b = in.point(), c = in.point();
                if (in.ok()) {
                    g.circle(a, b, c);
                    ++drawn;
                }
                break;
            }
            case kArc: {
                AcGePoint3d c = in.point();
                double radius = in.real();
                AcGeVector3d n = in.vector(), start = in.vector();
                double sweep = in.real();
                std::int32_t kind = in.int32();
                if (in.ok()) {
                    g.circularArc(c, radius, n, start, sweep,
                                  kind == 1 ? kAcGiArcSector : kind == 2 ? kAcGiArcChord : kAcGiArcSimple);
                    ++drawn;
                }
                break;
            }
            case kArc3p: {
                AcGePoint3d a = in.point(), b = in.point(), c = in.point();
                std::int32_t kind = in.int32();
                if (in.ok()) {
                    g.circularArc(a, b, c, kind == 1 ? kAcGiArcSector : kind == 2 ? kAcGiArcChord : kAcGiArcSimple);
                    ++drawn;
                }
                break;
            }
            case kPolyline:
            case kPolylineWithNormal:
            case kPolygon:
                // What follows the points in a record is left unread. An empty list is neither
                // drawn nor counted.
                if (in.points(points) && !points.empty()) {
                    const auto n = static_cast<std::uint32_t>(points.size());
                    if (type == kPolygon) g.polygon(n, points.data());
                    else g.polyline(n, points.data());
                    ++drawn;
                }
                break;
            case kText:
            case kUnicodeText: {
                AcGePoint3d position = in.point();
                AcGeVector3d normal = in.vector(), direction = in.vector();
                double height = in.real(), width = in.real(), oblique = in.real();
                std::string message = in.text(type == kUnicodeText);
                // The numbers came before the text here, so this only checks that the padding is
                // present; a record without it is not drawn.
                in.align();
                if (in.ok() && !message.empty()) {
                    g.text(position, normal, direction, height, width, oblique, message.c_str());
                    ++drawn;
                }
                break;
            }
            case kStyledText:
            case kStyledUnicodeText: {
                AcGePoint3d position = in.point();
                AcGeVector3d normal = in.vector(), direction = in.vector();
                std::string message = in.text(type == kStyledUnicodeText);
                // The style follows the text, so the padding must be passed first or the height
                // and the values after it would be read from the wrong offset.
                in.align();
                in.int32();  // its length
                in.int32();  // raw: control codes not interpreted
                double height = in.real(), width = in.real(), oblique = in.real();
                if (in.ok() && !message.empty()) {
                    g.text(position, normal, direction, height, width, oblique, message.c_str());
                    ++drawn;
                }
                break;
            }
            case kXline:
            case kRay: {
                AcGePoint3d a = in.point(), b = in.point();
                // Leaves the switch and not the loop, so the next record is still tried.
                if (!in.ok()) break;
                if (type == kXline) g.xline(a, b);
                else g.ray(a, b);
                ++drawn;
                break;
            }
            case kColor: {
                std::int32_t index = in.int32();
                // 0 stands for by block and 256 for by layer, as in the true colour case below. An
                // index outside the range keeps the colour in force.
                if (in.ok() && index >= 0 && index <= 256)
                    wd->subEntityTraits().setColor(static_cast<std::uint16_t>(index));
                break;
            }
            case kTrueColor: {
                // Made unsigned so that the shift brings in zeros; a signed value with the high
                // bit set would spread its sign. 0xC3000005 gives method 0xC3 and index 5.
                std::uint32_t raw = static_cast<std::uint32_t>(in.int32());
                // The colour method in the high byte: 0xC2 a true colour, 0xC3 an index, 0xC0 by layer, 0xC1 by block.
                const std::uint32_t method = raw >> 24;
                if (!in.ok()) break;
                if (method == 0xC2)
                    wd->subEntityTraits().setTrueColor(
                        AcCmEntityColor(std::uint8_t(raw >> 16), std::uint8_t(raw >> 8), std::uint8_t(raw)));
                else if (method == 0xC3)
                    wd->subEntityTraits().setColor(static_cast<std::uint16_t>(raw & 0xFF));
                else if (method == 0xC0 || method == 0xC1)
                    wd->subEntityTraits().setColor(method == 0xC0 ? 256 : 0);
                break;
            }
            case kPushTransform: {
                AcGeMatrix3d m;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j) m.entry[i][j] = in.real();
                // A matrix is pushed only when all sixteen values were read.
                if (!in.ok()) break;
                g.pushModelTransform(m);
                ++pushed;
                break;
            }
            case kPopTransform:
                if (pushed > 0) {
                    g.popModelTransform();
                    --pushed;
                }
                break;
            default:
                break;  // stepped over
        }
    }
    while (pushed-- > 0) g.popModelTransform();
    return drawn;
}
