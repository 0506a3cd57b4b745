#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/gi/AcGiFontCatalog.h"

// The fonts of the system, for text styles that name a TrueType font: found
// by the style's typeface, else by its font file's name among the system's
// fonts, else through the system's metric-compatible substitutes for that
// name (fontconfig's strong aliases: "arial.ttf" may be drawn in a face
// made to Arial's measures). Shape fonts, and names the system has nothing
// for, are left to the stroke font. Glyphs are read through Qt and kept.
class HostFontCatalog : public AcGiFontCatalog {
public:
    HostFontCatalog();
    ~HostFontCatalog() override;
    HostFontCatalog(const HostFontCatalog&) = delete;
    HostFontCatalog& operator=(const HostFontCatalog&) = delete;

    // The host's one catalog; needs the Qt application.
    static HostFontCatalog& instance();

    const AcGiTextFont* font(const AcGiFontRequest& request) override;
    // The font file a request is drawn from; empty for the stroke font.
    std::string fileFor(const AcGiFontRequest& request);

private:
    struct Face {
        std::string file, fileKey;          // path, and its name in lower case
        std::vector<std::string> families;  // in lower case
        int weight = 80, slant = 0, width = 100;
    };
    class Font;
    void listFaces();
    const Face* faceOfFamily(const std::string& family, bool bold, bool italic) const;
    const Face* resolve(const AcGiFontRequest& request) const;

    bool m_listed = false;
    std::vector<Face> m_faces;
    std::map<std::string, const Face*> m_resolved;          // by request
    std::map<std::string, std::unique_ptr<Font>> m_fonts;  // by file
};
