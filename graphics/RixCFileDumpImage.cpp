/*
 * Rebuilds the lines of each entity from a binary dump, with the layer, linetype and color in
 * effect where each was drawn, then compares two such images or draws one. load() lets readImage()
 * fill a temporary image and takes over its entities only after the whole file was read and
 * closed, so a failed load keeps the former content. readImage() runs the records through three
 * stacks of traits, whose tops are given to each line. compare() pairs entities by position and
 * logs its findings as HTML.
 */
#include "graphics/RixCFileDumpImage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/ap/AcEdPrompts.h"
#include "host/mfc/files/CFileException.h"
#include "host/mfc/files/CStdioFile.h"
#include "graphics/RixCFileDump.h"
#include "graphics/RixHtmlText.h"

RixCFileDumpImage::RixCFileDumpImage() = default;
RixCFileDumpImage::~RixCFileDumpImage() = default;

bool RixCFileDumpImage::load(const char* name) {
    if (!name) name = "";
    RixCFileDump file;
    // typeBinary doesn't force the form, since Open() follows the header. A text dump therefore
    // opens too and is turned away by the next test.
    if (!file.Open(name, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite)) {
        acutPrintf("Failed to open file '%s'\n", name);
        return false;
    }
    if (file.isText()) {
        acutPrintf("Dump file '%s' is in text form, which cannot be read back\n", name);
        return false;
    }
    RixCFileDumpImage read;
    bool ok = false;
    try {
        // Failure comes in two ways: file errors are thrown and caught below, while a damaged
        // record gives false and leaves its offset and message in `file`.
        ok = read.readImage(file);
        file.Close();
    } catch (CFileException* e) {
        acutPrintf("Failed to read file '%s': %s\n", name, e->GetErrorMessage().c_str());
        e->Delete();
        return false;
    }
    if (!ok) {
        acutPrintf("Dump file '%s' is damaged at byte %llu: %s\n", name,
                   static_cast<unsigned long long>(file.damageOffset()), file.damage().c_str());
        return false;
    }
    m_entities = std::move(read.m_entities);
    m_fileName = name;
    return true;
}

bool RixCFileDumpImage::readImage(RixCFileDump& file) {
    if (file.isText() || !file.seekToData()) return false;
    // The traits in effect; the bottom of each stack is what a line drawn
    // outside any push has.
    std::vector<AecRmCString> layers{AecRmCString("0")};
    std::vector<AecRmCString> linetypes{AecRmCString("CONTINUOUS")};
    std::vector<std::int32_t> colors{1};
    // Entities don't nest, so one open entity is enough. `openedAt` serves only the messages about
    // an entity that isn't closed properly.
    RixEntityGraphics open;
    bool isOpen = false;
    ULONGLONG openedAt = 0;
    std::vector<RixEntityGraphics> entities;
    DumpRecord record;
    char what[128];
    for (;;) {
        // Taken before the read, so that it is the offset of this record and not of the next.
        const ULONGLONG at = file.readOffset();
        // False means either the clean end or damage; damaged() tells them apart after the loop.
        if (!file.readRecord(record)) break;
        // Null for a record without payload, such as a pop. The cases that use it rely on
        // readRecord(), which succeeds only with every cell of the opcode's payload in place.
        const resbuf* first = record.m_values;
        switch (record.m_opcode) {
            case kEntityBegin:
                if (isOpen) {
                    std::snprintf(what, sizeof what, "an entity begins inside the entity begun at byte %llu",
                                  static_cast<unsigned long long>(openedAt));
                    file.setDamage(at, what);
                    return false;
                }
                open = RixEntityGraphics();
                open.m_className = first->resval.rstring;
                open.m_handle = first->rbnext->resval.rstring;
                isOpen = true;
                openedAt = at;
                break;
            case kEntityEnd:
                // An end without a begin is passed over, and the names in the end record aren't
                // compared with those of the begin.
                if (isOpen) {
                    entities.push_back(std::move(open));
                    isOpen = false;
                }
                break;
            case kPushColor:
                colors.push_back(first->resval.rlong);
                break;
            case kPopColor:
                // The bottom value is never popped, so back() stays valid even with more pops than
                // pushes. From {1}, a push of 3 gives the next lines color 3, a pop brings back 1,
                // and a further pop changes nothing.
                if (colors.size() > 1) colors.pop_back();
                break;
            case kPushLayer:
                layers.emplace_back(first->resval.rstring);
                break;
            case kPopLayer:
                if (layers.size() > 1) layers.pop_back();
                break;
            case kPushLinetype:
                linetypes.emplace_back(first->resval.rstring);
                break;
            case kPopLinetype:
                if (linetypes.size() > 1) linetypes.pop_back();
                break;
            case kWcsLine:
                // Lines outside an entity are skipped, whereas pushes and pops count everywhere: a
                // trait pushed before an entity begins applies to its lines.
                if (isOpen) {
                    RixGraphicsEntry& entry = open.m_entries.emplace_back();
                    entry.m_layer = layers.back();
                    entry.m_linetype = linetypes.back();
                    entry.m_color = colors.back();
                    const double* s = first->resval.rpoint;
                    const double* e = first->rbnext->resval.rpoint;
                    entry.m_start = AcGePoint3d(s[0], s[1], s[2]);
                    entry.m_end = AcGePoint3d(e[0], e[1], e[2]);
                }
                break;
            default:
                break;  // transformations, display context and other traits are not part of the image
        }
        record.clear();
    }
    // Tested before the open entity, because a damaged record also leaves one open and the second
    // message would replace the real cause.
    if (file.damaged()) return false;
    if (isOpen) {
        std::snprintf(what, sizeof what, "the dump ends inside the entity begun at byte %llu",
                      static_cast<unsigned long long>(openedAt));
        file.setDamage(file.readOffset(), what);
        return false;
    }
    m_entities = std::move(entities);
    return true;
}

bool RixCFileDumpImage::compare(const RixCFileDumpImage& other, int& mask, int& percent, CStdioFile& log) const {
    AecRmCString line;
    // The names go into HTML, so the converted forms are used in every line logged here.
    const AecRmCString mineName = rixHtmlText(fileName()), theirName = rixHtmlText(other.fileName());
    line.Format("<p align=\"left\"><b>Comparing %s and %s</b>\n<BR>", mineName.GetString(), theirName.GetString());
    log.WriteString(line);
    mask = 0;
    percent = 0;
    const std::size_t mine = m_entities.size(), theirs = other.m_entities.size();
    // Two empty images skip this block, which also avoids dividing by zero, and count as equal.
    if (mine || theirs) {
        const std::size_t most = std::max(mine, theirs), common = std::min(mine, theirs);
        // The sizes are unsigned, so the smaller is taken from the larger. Entities without a
        // partner aren't compared one by one; they set bit 0x8 and add to the score.
        const std::size_t missing = mine > theirs ? mine - theirs : theirs - mine;
        if (missing) mask |= 0x8;
        // The entities' percentages are summed before they are shared out,
        // so many small differences are not each truncated away.
        std::size_t entityPercents = 0;
        for (std::size_t i = 0; i < common; ++i) {
            int entityMask = 0, entityPercent = 0;
            if (m_entities[i].compare(other.m_entities[i], entityMask, entityPercent, log)) {
                mask |= entityMask;
                entityPercents += static_cast<std::size_t>(entityPercent);
            }
        }
        // With 4 entities against 5, one is missing, which gives 20. If one common pair differs by
        // 50 percent, 50 / 5 adds 10, for a result of 30.
        const double score = double(missing) * 100.0 / double(most) + double(entityPercents / most);
        percent = static_cast<int>(std::min(std::max(std::round(score), 0.0), 100.0));
    }
    // The mask decides, not the percentage, so a small difference may be logged with 0 % and still
    // returns true.
    if (mask) {
        line.Format("<b>Difference between '%s' and '%s': %d %%</b><BR>\n", mineName.GetString(),
                    theirName.GetString(), percent);
        log.WriteString(line);
        return true;
    }
    line.Format("<b>No differences found between %s and %s</b><BR>\n", mineName.GetString(),
                theirName.GetString());
    log.WriteString(line);
    return false;
}

void RixCFileDumpImage::drawInto(AcDbDatabase* db) const {
    // Entities are drawn in the order of the dump and their lines in the order they were recorded.
    // The image isn't changed, so it can be drawn again.
    for (const RixEntityGraphics& entity : m_entities)
        for (const RixGraphicsEntry& entry : entity.m_entries) entry.draw(db);
}
