/*
 * Carries DXF tags between the reader, result buffers and plain (code, text) lists. One path turns
 * a tag into a newly allocated resbuf, chosen by the value kind of its group code, and writes
 * resbuf chains back through a DxfOutFiler. The other runs tags, records and class entries through
 * an in-memory DxfTokenWriter, whose text finish() parses into pairs. m_taken marks how much of
 * that text is already parsed, so finish() can run repeatedly, and it must run after the last
 * item. dxfWriteTagList() writes the stored pairs out again.
 */
#include "host/dxf/DxfTagResbuf.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "host/db/resbuf/AcDbDxfResbuf.h"
#include "host/dxf/DxfClassEntry.h"
#include "host/dxf/DxfOutFiler.h"
#include "host/dxf/DxfRawObject.h"
#include "host/dxf/DxfTag.h"
#include "host/dxf/DxfTokenWriter.h"

namespace {
// std::to_chars without a precision gives the shortest text that reads back as the same double, so
// 0.1 stays 0.1. It needs fewer than 32 characters.
std::string numberText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Reads DXF text (code line, value line, ...) back into pairs.
void appendPairs(std::string_view text, DxfTagList& out) {
    std::size_t pos = 0;
    auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Steps past the newline; after a last line without one pos lies beyond the end, which the
        // size check above takes as finished.
        pos = end + 1;
        return true;
    };
    std::string_view codeLine, valueLine;
    while (nextLine(codeLine) && nextLine(valueLine)) {
        while (!codeLine.empty() && codeLine.front() == ' ') codeLine.remove_prefix(1);
        int code = 0;
        std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
        out.emplace_back(code, std::string(valueLine));
    }
}

bool isTextKind(int code) {
    AcDbGroupValueKind k = acdbGroupCodeValueKind(code);
    return k == AcDbGroupValueKind::kString || k == AcDbGroupValueKind::kNone;
}
}  // namespace

resbuf* dxfTagToResbuf(const DxfTag& tag, const DxfIdResolver& resolver) {
    // The list interface's own types are no DXF codes: a buffer of one could
    // hold no text.
    if (tag.code >= RTNONE && tag.code <= RTRESBUF) return nullptr;
    resbuf* rb = acutNewRb(tag.code);
    if (!rb) return nullptr;
    std::string text(tag.text);
    switch (acdbGroupCodeValueKind(tag.code)) {
        case AcDbGroupValueKind::kString:
        case AcDbGroupValueKind::kNone:
            rb->resval.rstring = acutNewString(text.c_str());
            break;
        case AcDbGroupValueKind::kHandle:
            if (acdbIsEntityNameCode(tag.code)) {
                AcDbObjectId id = resolver ? resolver(tag.handle()) : AcDbObjectId::kNull;
                rb->resval.rlname[0] = static_cast<std::int32_t>(id.asOldId());
                rb->resval.rlname[1] = 0;
            } else {
                // A tag without text gets its handle formatted from the number: up to 16
                // hexadecimal digits and the closing zero fill the 17 bytes.
                if (text.empty()) {
                    char buf[17];
                    AcDbHandle(tag.handle()).getIntoAsciiBuffer(buf);
                    text = buf;
                }
                rb->resval.rstring = acutNewString(text.c_str());
            }
            break;
        case AcDbGroupValueKind::kReal:
            rb->resval.rreal = tag.isPoint() ? tag.point[0] : tag.real;
            break;
        case AcDbGroupValueKind::kPoint:
            if (tag.isPoint()) {
                rb->resval.rpoint[0] = tag.point[0];
                rb->resval.rpoint[1] = tag.point[1];
                rb->resval.rpoint[2] = tag.dimensions > 2 ? tag.point[2] : 0.0;
            } else {
                rb->resval.rpoint[0] = tag.real;
            }
            break;
        case AcDbGroupValueKind::kInt16:
        case AcDbGroupValueKind::kBool:
            // The reader lets 16-bit values through as unsigned bit patterns too; the cast folds
            // them back, so 65535 becomes -1.
            rb->resval.rint = static_cast<short>(tag.integer);
            break;
        case AcDbGroupValueKind::kInt32:
            rb->resval.rlong = static_cast<std::int32_t>(tag.integer);
            break;
        case AcDbGroupValueKind::kInt64:
            rb->resval.mnInt64 = tag.integer;
            break;
        case AcDbGroupValueKind::kBinary: {
            std::string bytes;
            dxfBinaryBytes(tag, bytes);
            // clen is a short, so a longer chunk is cut to 32767 bytes. An empty chunk still gets
            // a one-byte buffer, since malloc(0) may return null.
            std::size_t n = std::min<std::size_t>(bytes.size(), 32767);
            rb->resval.rbinary.clen = static_cast<short>(n);
            rb->resval.rbinary.buf = static_cast<char*>(std::malloc(n ? n : 1));
            if (n) std::memcpy(rb->resval.rbinary.buf, bytes.data(), n);
            break;
        }
    }
    return rb;
}

void dxfWriteResbufChain(DxfTokenWriter& out, const resbuf* rb) {
    DxfOutFiler filer(out, nullptr, AcDb::kDHL_CURRENT);
    for (; rb; rb = rb->rbnext)
        if (acdbDxfWriteResbuf(&filer, rb) == Acad::eInvalidDxfCode)  // a code of no known kind: its text
            out.writeString(rb->restype, rb->resval.rstring ? rb->resval.rstring : "");
}

DxfTagTextCollector::DxfTagTextCollector(DxfTagList& out) : m_out(out), m_writer(new DxfTokenWriter) {
    DxfTextCodec utf8;
    utf8.setUtf8();
    m_writer->setCodec(utf8);
}

// Defaulted here, where DxfTokenWriter is a complete type; the header has just a forward
// declaration, which unique_ptr cannot delete through.
DxfTagTextCollector::~DxfTagTextCollector() = default;

void DxfTagTextCollector::tag(const DxfTag& tag) {
    if (tag.isPoint()) {
        finish();  // what came before keeps its place
        // A merged point is split into its axes at codes 10 apart: a 3D point of code 10 becomes
        // pairs 10, 20 and 30, a 2D one stops at 20.
        m_out.emplace_back(tag.code, numberText(tag.point[0]));
        m_out.emplace_back(tag.code + 10, numberText(tag.point[1]));
        if (tag.dimensions > 2) m_out.emplace_back(tag.code + 20, numberText(tag.point[2]));
        return;
    }
    m_writer->writeTag(tag);
}

void DxfTagTextCollector::record(const DxfRawObject& record) { record.write(*m_writer); }

void DxfTagTextCollector::classEntry(const DxfClassEntry& entry) { entry.write(*m_writer); }

void DxfTagTextCollector::finish() {
    std::string_view text = m_writer->text();
    appendPairs(text.substr(m_taken), m_out);
    m_taken = text.size();
}

void dxfWriteTagPair(DxfTokenWriter& out, int code, std::string_view text) {
    if (isTextKind(code)) out.writeString(code, text);
    else out.writeRawString(code, text);
}

void dxfWriteTagList(DxfTokenWriter& out, const DxfTagList& tags) {
    for (const auto& [code, text] : tags) dxfWriteTagPair(out, code, text);
}
