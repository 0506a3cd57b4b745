/*
 * Checks the parser that turns MText contents into paragraphs of runs, a run being a stretch of
 * text with one style. A parse starts from a text height or a whole base style, and codes change
 * the style until they are replaced or their brace closes. One form of parse also fills a list of
 * paragraph formats, one for each paragraph.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/AcDbMTextFormat.h"

namespace {
using Format = AcDbMTextFormat;

// Flattens a parse into one string: <run>, [top/bottom] for a stacked fraction, and | between
// paragraphs. Empty paragraphs at the start leave no mark, since the bar is added only once
// something is written.
std::string texts(const std::vector<Format::Paragraph>& paragraphs) {
    std::string out;
    for (const auto& p : paragraphs) {
        if (!out.empty()) out += "|";
        for (const auto& r : p) out += r.stacked ? "[" + r.text + "/" + r.bottom + "]" : "<" + r.text + ">";
    }
    return out;
}
}  // namespace

TEST(AcDbMTextFormat, CodesSplitTheTextIntoParagraphsAndRuns) {
    // In the sixth case \~ comes out as a blank, %%d as the degree sign in its two UTF-8 bytes,
    // and %%% as one percent sign.
    struct Case {
        const char* contents;
        const char* runs;
    } cases[] = {
        {"plain", "<plain>"},
        {"one\\Ptwo^Jthree", "<one>|<two>|<three>"},
        {"a{\\C1;red}b", "<a><red><b>"},
        {"1\\S1/2;\\S3^ 4;", "<1>[1/2][3/4]"},
        {"\\fArial|b1;x\\A1;y\\T2;z", "<xyz>"},  // read past, no new run
        {"\\\\ \\{ \\} \\~%%d%%%", "<\\ { }  \xC2\xB0%>"},
        {"\\Lunder\\l", "<under>"},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(Format::parse(c.contents, 2.0)), c.runs) << c.contents;
}

TEST(AcDbMTextFormat, FormatsFollowTheirCodesAndEndWithTheirBraces) {
    auto p = Format::parse("a{\\H3;\\C1;b{\\H2x;\\W0.5;\\Q15;c}d}\\c255;e\\C256;f", 2.0);
    // Six runs, one for each letter. The inner brace doubles height 3 for c, and its end gives d
    // height 3 and width 1 again; the outer brace ends before \c255, so that colour holds until
    // \C256.
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 6u);
    const auto& a = p[0][0].style;
    const auto& b = p[0][1].style;
    const auto& c = p[0][2].style;
    const auto& d = p[0][3].style;
    const auto& e = p[0][4].style;
    const auto& f = p[0][5].style;
    EXPECT_EQ(a.height, 2.0);
    EXPECT_FALSE(a.hasColor);
    EXPECT_EQ(b.height, 3.0);
    EXPECT_TRUE(b.hasColor && !b.trueColor && b.colorIndex == 1);
    EXPECT_EQ(c.height, 6.0);  // twice the height around it
    EXPECT_EQ(c.widthFactor, 0.5);
    EXPECT_NEAR(c.oblique, 15 * M_PI / 180, 1e-12);
    EXPECT_EQ(d.height, 3.0);
    EXPECT_EQ(d.widthFactor, 1.0);
    EXPECT_TRUE(e.trueColor);
    EXPECT_EQ(e.rgb, 0xFF0000u);  // the low byte is red
    EXPECT_FALSE(f.hasColor);     // by layer: the entity's colour
    // Bad values change nothing; an unfinished code ends the text.
    auto bad = Format::parse("x\\H-1;y\\Habc;z\\C", 2.0);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].back().style.height, 2.0);
}

TEST(AcDbMTextFormat, FontChangesNameATypefaceOrAFileFromTheTextsOwn) {
    Format::Style base;
    base.height = 2.0;
    base.fontFile = "arial.ttf";
    // A font name runs to the first bar, and b1 and i0 after it set bold and italic. The closing
    // brace ends the typeface, so c has a file and no typeface.
    auto p = Format::parse("a{\\fDejaVu Sans|b1|i0|c0|p34;b}\\Ftxt.shx|c0;c\\f|b1;d", base);
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 3u);  // an empty name changes nothing: c and d are one run
    EXPECT_EQ(p[0][0].style.fontFile, "arial.ttf");
    EXPECT_EQ(p[0][1].style.typeface, "DejaVu Sans");
    EXPECT_TRUE(p[0][1].style.bold);
    EXPECT_FALSE(p[0][1].style.italic);
    EXPECT_EQ(p[0][2].style.fontFile, "txt.shx");
    EXPECT_EQ(p[0][2].style.typeface, "");
    EXPECT_EQ(p[0][2].text, "cd");
}

// A paragraph's format holds into the paragraphs after it until changed;
// a change anywhere in a paragraph is that paragraph's.
TEST(AcDbMTextFormat, ParagraphCodesSetAlignmentAndIndentsFromThereOn) {
    using P = Format::ParagraphFormat;
    struct Case {
        const char* contents;
        // Alignment, then first-line, left and right indent, for each paragraph. After i-3,l4,r2.5
        // the codes i*,l* put the first two indents back to 0 while the right one stays 2.5; a
        // left indent of 99999999 is passed over and leaves 2.
        std::vector<P> formats;
    } cases[] = {
        {"a", {P{}}},
        {"\\pxqr;a\\Pb", {{P::kRight, 0, 0, 0}, {P::kRight, 0, 0, 0}}},
        {"a\\pxqc;\\Pb\\pq*;", {{P::kCentre, 0, 0, 0}, {P::kOwn, 0, 0, 0}}},
        {"\\pxi0,qj;a", {{P::kLeft, 0, 0, 0}}},
        {"\\pxqd;a^Jb\\pql;", {{P::kLeft, 0, 0, 0}, {P::kLeft, 0, 0, 0}}},
        {"\\pxi-3,l4t4;a\\P\\pi1,q*;b", {{P::kOwn, -3, 4, 0}, {P::kOwn, 1, 4, 0}}},
        {"\\pxi-3,l4,r2.5,t1,2.5,6;a\\P\\pi*,l*,t;b", {{P::kOwn, -3, 4, 2.5}, {P::kOwn, 0, 0, 2.5}}},
        {"\\pxqr,l2;a\\P\\p*;b", {{P::kRight, 0, 2, 0}, {P::kOwn, 0, 0, 0}}},
        {"\\pxlfoo,q;a", {P{}}},  // nothing readable changes nothing
        {"\\pxl2;a\\P\\pl99999999;b", {{P::kOwn, 0, 2, 0}, {P::kOwn, 0, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        std::vector<P> formats;
        const auto paragraphs = Format::parse(c.contents, Format::Style{}, formats);
        ASSERT_EQ(formats.size(), paragraphs.size());
        // Both lengths must agree before the loop, which uses one index for the formats and the
        // expected values.
        ASSERT_EQ(formats.size(), c.formats.size());
        for (std::size_t i = 0; i < formats.size(); ++i) {
            EXPECT_EQ(formats[i].alignment, c.formats[i].alignment) << i;
            EXPECT_DOUBLE_EQ(formats[i].firstIndent, c.formats[i].firstIndent) << i;
            EXPECT_DOUBLE_EQ(formats[i].leftIndent, c.formats[i].leftIndent) << i;
            EXPECT_DOUBLE_EQ(formats[i].rightIndent, c.formats[i].rightIndent) << i;
        }
        EXPECT_EQ(texts(paragraphs).find('\\'), std::string::npos);  // no code is left in the text
    }
}
