#pragma once
#include <vector>

#include "host/aec/AecRmCString.h"
#include "graphics/RixEntityGraphics.h"

class AcDbDatabase;
class CStdioFile;
class RixCFileDump;

// A binary dump read back: per entity its lines and the layer, linetype and
// colour each was drawn with. Two images compare entity by entity into the
// difference bits and a percentage, which the comparison appends to a QA
// log; an image draws back into a drawing as line entities.
class RixCFileDumpImage {
public:
    RixCFileDumpImage();
    virtual ~RixCFileDumpImage();
    RixCFileDumpImage(const RixCFileDumpImage&) = delete;
    RixCFileDumpImage& operator=(const RixCFileDumpImage&) = delete;

    // Reads the named dump. A file that cannot be opened, is no dump, is a
    // text dump (which cannot be read back) or is damaged is refused with a
    // message naming it (and the byte where the damage is); the image then
    // stays as it was.
    bool load(const char* name);
    // Reads every record of an open dump; false for a damaged dump (the
    // file tells where) and for a text dump.
    bool readImage(RixCFileDump& file);
    // Appends the comparison with `other` to the log: the "Comparing" line,
    // a line per entity that differs, and the result. `mask` gets the
    // difference bits (0x8 also for differing entity counts), `percent` how
    // much differs. True when a difference was found.
    bool compare(const RixCFileDumpImage& other, int& mask, int& percent, CStdioFile& log) const;
    // Draws every line of every entity into db.
    void drawInto(AcDbDatabase* db) const;
    const char* fileName() const { return m_fileName; }

    std::vector<RixEntityGraphics> m_entities;
    AecRmCString m_fileName;
};
