/*
 * Pins down the string's behaviour through its visible text and length. One test formats short
 * text, long text and the string's own text; the other walks a single string through appends, a
 * copy, a move and comparisons, so its steps depend on the text the earlier ones left.
 */
#include "AecRmCString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(AecRmCString, FormatsLikePrintfAtAnyLength) {
    AecRmCString s;
    s.Format("%s=%d (%5.2f)", "width", 180, 3.14159);
    EXPECT_STREQ(s, "width=180 ( 3.14)");
    // %5.2f pads 3.14 to five characters, hence the space after the bracket and 17 in total.
    EXPECT_EQ(s.GetLength(), 17);

    std::string longText(1000, 'x');
    s.Format("[%s]", longText.c_str());
    EXPECT_EQ(s.GetLength(), 1002);
    EXPECT_EQ(std::string(s), "[" + longText + "]");

    // Our own text as an argument is read before it is replaced.
    s = "abc";
    s.Format("%s-%s", s.GetString(), s.GetString());
    EXPECT_STREQ(s, "abc-abc");
    s.AppendFormat("%c%u", '/', 7u);
    EXPECT_STREQ(s, "abc-abc/7");
}

TEST(AecRmCString, AppendsCopiesAndCompares) {
    AecRmCString s(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(s, "");
    s += "Line";
    s += ' ';
    s += AecRmCString("one");
    s.Append(nullptr);
    EXPECT_STREQ(s, "Line one");
    // The source lies in the buffer being appended to, so it must survive that buffer growing.
    s.Append(s.GetString() + 5);  // a part of itself
    EXPECT_STREQ(s, "Line oneone");
    s = s.GetString() + 5;
    EXPECT_STREQ(s, "oneone");

    AecRmCString copy(s);
    AecRmCString moved(std::move(copy));
    EXPECT_STREQ(moved, "oneone");
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(moved.GetAt(0), 'o');
    EXPECT_EQ(moved.GetAt(6), '\0');
    EXPECT_EQ(moved.GetAt(-1), '\0');

    EXPECT_TRUE(moved == "oneone");
    EXPECT_TRUE("oneone" == moved);
    EXPECT_TRUE(moved != AecRmCString("one"));
    EXPECT_TRUE(AecRmCString("a") < AecRmCString("b"));
    EXPECT_EQ(AecRmCString("Layer").CompareNoCase("LAYER"), 0);
    EXPECT_LT(AecRmCString("Layer").Compare("layer"), 0);
    EXPECT_STREQ("x" + AecRmCString("y") + "z", "xyz");

    moved.Empty();
    EXPECT_EQ(moved.GetLength(), 0);
    EXPECT_STREQ(moved, "");
}

}  // namespace
