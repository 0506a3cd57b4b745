#include "host/app/window/HostFontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "host/gi/AcGiTextFont.h"

namespace {
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The last part of a path as drawings write it, with either separator.
std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : lower(name.substr(dot + 1));
}

bool isOutlineFontFile(const std::string& name) {
    const std::string ext = extensionOf(name);
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

// Glyphs read at this size are flattened finely enough for any zoom a text is read at.
constexpr double kPixelSize = 256.0;
}  // namespace

// One font file, its glyphs' outlines made once as they are asked for.
class HostFontCatalog::Font : public AcGiTextFont {
public:
    explicit Font(const std::string& file)
        : m_raw(QString::fromStdString(file), kPixelSize, QFont::PreferNoHinting) {
        m_cap = m_raw.isValid() ? m_raw.capHeight() : 0.0;
        if (!(m_cap > 0.0)) m_cap = m_raw.isValid() ? 0.7 * m_raw.ascent() : 0.0;
    }
    bool isValid() const { return m_raw.isValid() && m_cap > 0.0; }
    std::string name() const override { return m_raw.familyName().toStdString(); }

    const Glyph* glyph(char32_t codePoint) const override {
        auto it = m_glyphs.find(codePoint);
        if (it != m_glyphs.end()) return it->second.get();
        std::unique_ptr<Glyph>& made = m_glyphs[codePoint];
        const char32_t ucs4[1] = {codePoint};
        const QList<quint32> indexes = m_raw.glyphIndexesForString(QString::fromUcs4(ucs4, 1));
        // Index 0 is the font's "missing" glyph: the stroke font does better.
        if (indexes.size() != 1 || indexes[0] == 0) return nullptr;
        auto g = std::make_unique<Glyph>();
        const QList<QPointF> advances = m_raw.advancesForGlyphIndexes(indexes);
        g->advance = advances.isEmpty() ? 0.0 : advances[0].x() / m_cap;
        const QPainterPath path = m_raw.pathForGlyph(indexes[0]);
        for (const QPolygonF& polygon : path.toSubpathPolygons()) {
            qsizetype count = polygon.size();
            if (count > 1 && polygon.first() == polygon.last()) --count;  // closed: the first point once
            if (count < 3) continue;
            for (qsizetype i = 0; i < count; ++i) {
                g->xy.push_back(static_cast<float>(polygon[i].x() / m_cap));
                g->xy.push_back(static_cast<float>(-polygon[i].y() / m_cap));  // Qt's y grows downward
            }
            g->loopSizes.push_back(static_cast<std::uint32_t>(count));
        }
        made = std::move(g);
        return made.get();
    }

private:
    QRawFont m_raw;
    double m_cap = 0.0;
    mutable std::unordered_map<char32_t, std::unique_ptr<Glyph>> m_glyphs;
};

HostFontCatalog::HostFontCatalog() = default;
HostFontCatalog::~HostFontCatalog() = default;

// Made once and never destroyed: its fonts go with the Qt application
// (their glyphs are Qt's), not among the static objects at exit.
HostFontCatalog& HostFontCatalog::instance() {
    static HostFontCatalog* catalog = [] {
        qAddPostRoutine([] { HostFontCatalog::instance().m_fonts.clear(); });
        return new HostFontCatalog();
    }();
    return *catalog;
}

void HostFontCatalog::listFaces() {
    if (m_listed) return;
    m_listed = true;
    if (!FcInit()) return;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr);
    FcFontSet* set = FcFontList(nullptr, all, fields);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        FcChar8* file = nullptr;
        if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        Face face;
        face.file = reinterpret_cast<const char*>(file);
        if (!isOutlineFontFile(face.file)) continue;  // bitmap and Type 1 fonts: not read here
        face.fileKey = lower(baseName(face.file));
        FcChar8* family = nullptr;
        for (int k = 0; FcPatternGetString(p, FC_FAMILY, k, &family) == FcResultMatch; ++k)
            face.families.push_back(lower(reinterpret_cast<const char*>(family)));
        FcPatternGetInteger(p, FC_WEIGHT, 0, &face.weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &face.slant);
        FcPatternGetInteger(p, FC_WIDTH, 0, &face.width);
        m_faces.push_back(std::move(face));
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(all);
    // The same file listed in two folders: the first one found wins, whatever the listing's order.
    std::sort(m_faces.begin(), m_faces.end(), [](const Face& a, const Face& b) { return a.file < b.file; });
}

// The face of a family nearest the weight and slant asked for, of normal width.
const HostFontCatalog::Face* HostFontCatalog::faceOfFamily(const std::string& family, bool bold, bool italic) const {
    const std::string key = lower(family);
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const Face* best = nullptr;
    int bestScore = 0;
    for (const Face& f : m_faces) {
        if (std::find(f.families.begin(), f.families.end(), key) == f.families.end()) continue;
        const int score = std::abs(f.weight - weight) + ((f.slant != FC_SLANT_ROMAN) != italic ? 1000 : 0) +
                          std::abs(f.width - FC_WIDTH_NORMAL);
        if (!best || score < bestScore) {
            best = &f;
            bestScore = score;
        }
    }
    return best;
}

const HostFontCatalog::Face* HostFontCatalog::resolve(const AcGiFontRequest& r) const {
    const std::string file = baseName(r.fileName);
    const std::string ext = extensionOf(file);
    // A shape font (or a style naming no file) is the stroke font's.
    if (r.typeface.empty() && !isOutlineFontFile(file)) return nullptr;
    if (!r.typeface.empty())
        if (const Face* f = faceOfFamily(r.typeface, r.bold, r.italic)) return f;
    if (isOutlineFontFile(file)) {
        const std::string key = lower(file);
        for (const Face& f : m_faces)
            if (f.fileKey == key) return &f;
    }
    // The system's strong aliases of the name: the faces made to stand in for it.
    const std::string name = !r.typeface.empty() ? r.typeface : file.substr(0, file.size() - ext.size() - 1);
    if (name.empty()) return nullptr;
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    const Face* found = nullptr;
    FcValue value;
    FcValueBinding binding;
    for (int k = 0; !found && FcPatternGetWithBinding(p, FC_FAMILY, k, &value, &binding) == FcResultMatch; ++k) {
        if (binding == FcValueBindingWeak) break;  // the generic fallbacks start here
        if (value.type == FcTypeString)
            found = faceOfFamily(reinterpret_cast<const char*>(value.u.s), r.bold, r.italic);
    }
    FcPatternDestroy(p);
    return found;
}

std::string HostFontCatalog::fileFor(const AcGiFontRequest& r) {
    listFaces();
    const std::string key = lower(r.fileName) + '\n' + lower(r.typeface) + (r.bold ? "\nb" : "\n") + (r.italic ? "i" : "");
    auto it = m_resolved.find(key);
    if (it == m_resolved.end()) it = m_resolved.emplace(key, resolve(r)).first;
    return it->second ? it->second->file : std::string();
}

const AcGiTextFont* HostFontCatalog::font(const AcGiFontRequest& r) {
    const std::string file = fileFor(r);
    if (file.empty()) return nullptr;
    auto it = m_fonts.find(file);
    if (it == m_fonts.end()) {
        auto made = std::make_unique<Font>(file);
        it = m_fonts.emplace(file, made->isValid() ? std::move(made) : nullptr).first;
    }
    return it->second.get();
}
