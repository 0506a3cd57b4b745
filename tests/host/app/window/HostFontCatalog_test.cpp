/*
 * Checks how font requests resolve against the fonts installed on the machine running the tests,
 * then the geometry of the glyphs in one resolved font. Both tests use the shared catalog instance
 * and need the DejaVu Sans family installed. For a request left to the stroke font, the catalog
 * must give both an empty file path and a null font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "host/app/window/HostFontCatalog.h"
#include "host/gi/AcGiTextFont.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
// With no slash in the path, find_last_of gives npos, and adding 1 wraps to 0, so the whole string
// is kept.
std::string fileNameOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

TEST(HostFontCatalog, StylesFindTheSystemsFontsByTypefaceOrFileAndShapeFontsStayStrokes) {
    WindowTest::ensureApplication();
    struct Case {
        AcGiFontRequest request;
        const char* file;  // as the system names it, lower case; empty: the stroke font
    };
    const Case cases[] = {
        {{"DejaVuSans.ttf", "", false, false}, "dejavusans.ttf"},
        {{"C:\\Windows\\Fonts\\DEJAVUSANS.TTF", "", false, false}, "dejavusans.ttf"},  // folder and case as written
        {{"", "DejaVu Sans", false, false}, "dejavusans.ttf"},
        {{"", "dejavu sans", true, false}, "dejavusans-bold.ttf"},
        {{"", "DejaVu Sans", false, true}, "dejavusans-oblique.ttf"},
        {{"other.ttf", "DejaVu Sans", true, true}, "dejavusans-boldoblique.ttf"},  // the typeface comes first
        {{"txt", "", false, false}, ""},
        {{"simplex.shx", "", false, false}, ""},
        {{"", "", false, false}, ""},
        {{"no-such-font-anywhere.ttf", "", false, false}, ""},  // nothing stands in for an unknown name
    };
    HostFontCatalog& catalog = HostFontCatalog::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.fileName + "|" + c.request.typeface);
        const std::string file = catalog.fileFor(c.request);
        EXPECT_EQ(file.empty() ? std::string() : fileNameOf(file), c.file);
        // An expected name of "" starts with the terminator, so the font must then be null;
        // otherwise it must exist.
        EXPECT_EQ(catalog.font(c.request) != nullptr, *c.file != '\0');
    }
}

TEST(HostFontCatalog, GlyphsAreClosedOutlinesForACapitalHeightOfOne) {
    WindowTest::ensureApplication();
    const AcGiTextFont* font = HostFontCatalog::instance().font({"DejaVuSans.ttf", "", false, false});
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "DejaVu Sans");
    const AcGiTextFont::Glyph* h = font->glyph(U'H');
    ASSERT_NE(h, nullptr);
    float top = -1e9f, bottom = 1e9f;
    // Coordinates alternate x, y, so the odd indexes are the heights. H is flat at both ends, so
    // its extent is the capital height without a round letter's overshoot.
    for (std::size_t i = 1; i < h->xy.size(); i += 2) {
        top = std::max(top, h->xy[i]);
        bottom = std::min(bottom, h->xy[i]);
    }
    EXPECT_NEAR(top, 1.0, 0.02);
    EXPECT_NEAR(bottom, 0.0, 0.02);
    EXPECT_GT(h->advance, 0.5);
    const AcGiTextFont::Glyph* o = font->glyph(U'O');
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->loopSizes.size(), 2u);  // the ring and its hole
    std::size_t points = 0;
    for (std::uint32_t n : o->loopSizes) points += n;
    // Each point takes two entries in xy: loops of 30 and 20 points would need 100.
    EXPECT_EQ(2 * points, o->xy.size());
    EXPECT_EQ(font->glyph(U'\uE000'), nullptr);  // none in the font
    EXPECT_NEAR(font->textWidth("HH"), 2 * h->advance, 1e-9);
}
}  // namespace
