/*
 * Checks that the text codec turns DXF string bytes into UTF-8 and back. Small helpers set up a
 * codec and wrap its output-parameter calls, so a table row is compared in one expression. The
 * tables run through code pages, backslash escapes and UTF-8 input, and the encoding table also
 * decodes its own result, which holds both directions to the same text.
 */
#include "host/dxf/DxfTextCodec.h"

#include <gtest/gtest.h>

namespace {

std::string decoded(const DxfTextCodec& codec, std::string_view raw) {
    std::string out;
    codec.decode(raw, out);
    return out;
}

std::string encoded(const DxfTextCodec& codec, std::string_view utf8) {
    std::string out;
    codec.encode(utf8, out);
    return out;
}

// EXPECT does not leave the function, so a refused name is reported and the codec still comes back
// for the caller's own checks.
DxfTextCodec page(const char* name) {
    DxfTextCodec codec;
    EXPECT_TRUE(codec.setCodePage(name)) << name;
    return codec;
}

}  // namespace

TEST(DxfTextCodec, DecodesEachCodePage) {
    struct Case {
        const char* page;
        std::string bytes;
        const char* utf8;
    };
    // The page name is matched without regard to case, as the ansi_1250 row shows. In the last row
    // 0x88 would lead a two-byte character, but the text ends there, so it falls back to its
    // ANSI_1252 meaning.
    const std::vector<Case> cases = {
        {"ANSI_1252", "\x80 \xE4", "€ ä"},
        {"ANSI_1252", "\x81", "\u0081"},  // undefined: kept as the same number
        {"ansi_1250", "\x8A", "Š"},
        {"ANSI_1251", "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {"ANSI_1253", "\xC1", "Α"},
        {"ANSI_1254", "\xD0", "Ğ"},
        {"ANSI_1255", "\xE0", "א"},
        {"ANSI_1256", "\xC7", "ا"},
        {"ANSI_1257", "\xC0", "Ą"},
        {"ANSI_1258", "\xD2", "\u0309"},
        {"ANSI_874", "\xA1", "ก"},
        {"ANSI_932", "\x88\x9F", "亜"},
        {"ANSI_936", "\xC4\xE3", "你"},
        {"ANSI_949", "\xB0\xA1", "가"},
        {"ANSI_950", "\xA4\x40", "一"},
        {"ANSI_932", "a\x88", "aˆ"},  // a lead byte without its trail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.utf8);
        EXPECT_EQ(decoded(page(c.page), c.bytes), c.utf8);
    }
}

TEST(DxfTextCodec, UnknownPagesReadAsAnsi1252) {
    DxfTextCodec codec;
    EXPECT_FALSE(codec.setCodePage("DOS850"));
    // A refused name still leaves a usable codec, and byte 0xE4 then reads as ä.
    EXPECT_EQ(codec.codePage(), 1252);
    EXPECT_EQ(decoded(codec, "\xE4"), "ä");
}

TEST(DxfTextCodec, ResolvesEscapesInEveryEncoding) {
    struct Case {
        const char* raw;
        const char* utf8;
    };
    // The pair D83D, DE00 combines to 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. Escapes that
    // cannot be resolved must come out exactly as they went in.
    const std::vector<Case> cases = {
        {"Stra\\U+00DFe", "Straße"},
        {"\\U+00e4\\U+20AC", "ä€"},
        {"\\U+D83D\\U+DE00", "😀"},      // a surrogate pair is one character
        {"\\U+D83D alone", "\\U+D83D alone"},  // a lone half stays as written
        {"\\U+12", "\\U+12"},            // too short
        {"\\U+00G1", "\\U+00G1"},
        {"\\P\\U+0041", "\\PA"},         // other backslash codes are not ours
        {"\\M+1889F", "亜"},             // page 1 is ANSI_932
        {"\\M+5C4E3", "你"},             // page 5 is ANSI_936
        {"\\M+9889F", "\\M+9889F"},      // no such page
        {"end\\", "end\\"},
    };
    DxfTextCodec utf8;
    utf8.setUtf8();
    // Escapes are spelled in ASCII and \M+ carries its own page digit, so the file's encoding must
    // make no difference.
    for (const DxfTextCodec& codec : {page("ANSI_1252"), page("ANSI_1251"), utf8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.raw);
            EXPECT_EQ(decoded(codec, c.raw), c.utf8);
        }
    }
}

TEST(DxfTextCodec, Utf8FilesKeepTextAndReadStrayBytesAsAnsi1252) {
    DxfTextCodec codec;
    codec.setUtf8();
    EXPECT_EQ(decoded(codec, "Grüße 日本 😀"), "Grüße 日本 😀");
    // The literal is split because a hex escape swallows any hex digits after it, and e is one.
    EXPECT_EQ(decoded(codec, "Gr\xFC\xDF" "e"), "Grüße");
    EXPECT_EQ(decoded(codec, "\xC3"), "Ã");           // cut sequence
    EXPECT_EQ(decoded(codec, "\xED\xA0\x80"), "í\u00A0\u20AC");  // encoded surrogate is no UTF-8
    EXPECT_FALSE(DxfTextCodec::mayNeedDecoding("plain ASCII"));
    EXPECT_TRUE(DxfTextCodec::mayNeedDecoding("a\\U+0041"));
    EXPECT_TRUE(DxfTextCodec::mayNeedDecoding("\xC3\xA4"));
}

TEST(DxfTextCodec, EncodesForOlderFilesWithEscapesForMissingCharacters) {
    struct Case {
        const char* page;
        const char* utf8;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"ANSI_1252", "Straße €", "Stra\xDF" "e \x80"},
        {"ANSI_1252", "日", "\\U+65E5"},
        {"ANSI_1252", "😀", "\\U+D83D\\U+DE00"},
        {"ANSI_1251", "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"ANSI_1251", "ä", "\\U+00E4"},
        {"ANSI_932", "亜a", "\x88\x9F" "a"},
        {"ANSI_932", "가", "\\U+AC00"},
        {"ANSI_949", "가", "\xB0\xA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.utf8);
        const DxfTextCodec codec = page(c.page);
        EXPECT_EQ(encoded(codec, c.utf8), c.bytes);
        // Escaped characters must survive the round trip too, not just those the page holds.
        EXPECT_EQ(decoded(codec, encoded(codec, c.utf8)), c.utf8);
    }
    DxfTextCodec utf8;
    utf8.setUtf8();
    EXPECT_FALSE(utf8.needsEncoding("日本"));
    EXPECT_EQ(encoded(utf8, "日本"), "日本");
}
