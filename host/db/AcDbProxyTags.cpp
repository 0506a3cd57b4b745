/*
 * Holds the tags of a record as pairs of group code and text. readAll turns each value into text
 * according to the value kind of its code, writeAll passes the text back to a DXF filer, and
 * dwgOut converts it to typed values. Points are split into single coordinates and binary data is
 * held as hex, so one text per tag is enough for both writers.
 */
#include "AcDbProxyTags.h"

#include <charconv>
#include <cstdlib>

#include "AcDbDwgFiler.h"
#include "AcDbDxfFiler.h"
#include "AcDbResbuf.h"

namespace {
std::string numberText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Two digits per byte, high half first: 31 becomes "1F". The unsigned loop variable keeps the
// shifted index within 0 to 15.
std::string hexText(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Reverses hexText. Odd lengths and other characters fail; bytes may then hold a part of the
// result, so use it only on true.
bool hexBytes(const std::string& text, std::string& bytes) {
    if (text.size() % 2) return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end pointer is checked too, since "1G" would otherwise pass as 1.
        if (ec != std::errc() || p != text.data() + i + 2) return false;
        bytes += static_cast<char>(value);
    }
    return true;
}
}  // namespace

Acad::ErrorStatus AcDbProxyTags::readAll(AcDbDxfFiler* filer) {
    // Reading again replaces the earlier tags.
    m_tags.clear();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        auto code = static_cast<std::int16_t>(tag.code);
        // A 3D point at code 10 becomes tags 10, 20 and 30; a 2D one only 10 and 20.
        if (tag.dimensions) {
            // A merged point is kept as its three codes.
            m_tags.push_back({code, tag.text.empty() ? numberText(tag.point.x) : std::string(tag.text)});
            m_tags.push_back({static_cast<std::int16_t>(code + 10), numberText(tag.point.y)});
            if (tag.dimensions > 2) m_tags.push_back({static_cast<std::int16_t>(code + 20), numberText(tag.point.z)});
            continue;
        }
        std::string text(tag.text);
        switch (acdbGroupCodeValueKind(code)) {
            case AcDbGroupValueKind::kBinary:
                text = hexText(tag.text);  // the filer hands chunks over as bytes
                break;
            case AcDbGroupValueKind::kReal:
                // The filer's own text is preferred, so the digits stay as read; the number is
                // formatted only when there is no text.
                if (text.empty()) text = numberText(tag.real);
                break;
            case AcDbGroupValueKind::kInt16:
            case AcDbGroupValueKind::kInt32:
            case AcDbGroupValueKind::kInt64:
            case AcDbGroupValueKind::kBool:
                if (text.empty()) text = std::to_string(tag.integer);
                break;
            case AcDbGroupValueKind::kHandle:
                if (text.empty()) {
                    // Room for the 16 hex digits of a 64-bit handle and the terminator.
                    char buf[17];
                    AcDbHandle(static_cast<std::uint64_t>(tag.integer)).getIntoAsciiBuffer(buf);
                    text = buf;
                }
                break;
            default:
                break;
        }
        m_tags.push_back({code, std::move(text)});
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyTags::writeAll(AcDbDxfFiler* filer) const {
    for (const Tag& tag : m_tags) {
        // Numbers, handles and binary go out as raw text, without a conversion that could change
        // their digits.
        AcDbGroupValueKind kind = acdbGroupCodeValueKind(tag.code);
        if (kind == AcDbGroupValueKind::kString || kind == AcDbGroupValueKind::kNone)
            filer->writeString(tag.code, tag.text);
        else
            filer->writeRawText(tag.code, tag.text);
    }
    return Acad::eOk;
}

void AcDbProxyTags::dwgOut(AcDbDwgFiler* filer) const {
    // The count comes first, so that a reader can tell how many tags follow.
    filer->writeInt32(static_cast<Adesk::Int32>(m_tags.size()));
    for (const Tag& tag : m_tags) {
        filer->writeInt16(tag.code);
        const char* text = tag.text.c_str();
        switch (acdbGroupCodeValueKind(tag.code)) {
            // Points were split on reading, so a point code also carries just one double here.
            case AcDbGroupValueKind::kReal:
            case AcDbGroupValueKind::kPoint:
                filer->writeDouble(std::strtod(text, nullptr));
                break;
            case AcDbGroupValueKind::kInt16:
            case AcDbGroupValueKind::kBool:
                filer->writeInt16(static_cast<Adesk::Int16>(std::strtol(text, nullptr, 10)));
                break;
            case AcDbGroupValueKind::kInt32:
            case AcDbGroupValueKind::kInt64:
                filer->writeInt32(static_cast<Adesk::Int32>(std::strtoll(text, nullptr, 10)));
                break;
            case AcDbGroupValueKind::kHandle:
                filer->writeAcDbHandle(AcDbHandle(text));
                break;
            case AcDbGroupValueKind::kBinary: {
                std::string bytes;
                if (hexBytes(tag.text, bytes)) {
                    // The chunk's length is a short, hence the limit of 32767. It points into
                    // bytes, which must outlive the write.
                    ads_binary chunk{static_cast<short>(std::min<std::size_t>(bytes.size(), 32767)),
                                     bytes.data()};
                    filer->writeBChunk(chunk);
                } else {
                    // Text that is not valid hex is filed as it stands.
                    filer->writeString(text);
                }
                break;
            }
            default:
                filer->writeString(text);
                break;
        }
    }
}
