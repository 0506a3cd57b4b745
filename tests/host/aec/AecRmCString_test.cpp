#include "host/aec/AecRmCString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(AecRmCString, FormatsLikePrintfAtAnyLength) {
    AecRmCString s;
    s.Format("%s=%d (%5.2f)", "width", 180, 3.14159);
    EXPECT_STREQ(s, "width=180 ( 3.14)");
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

// Short texts live in the object, long ones on the heap: copies, moves and
// appends across that boundary keep every text whole.
TEST(AecRmCString, KeepsTextAcrossShortAndLongStorage) {
    const std::string shortText = "(1.0000, 2.0000, 0.0000)";
    const std::string longText(300, 'L');
    for (const std::string& first : {shortText, longText, std::string()}) {
        for (const std::string& second : {shortText, longText, std::string()}) {
            SCOPED_TRACE(first.size() * 1000 + second.size());
            AecRmCString a(first.c_str()), b(second.c_str());
            a = b;  // copy, also of an empty text over a longer one
            EXPECT_EQ(std::string(a), second);
            AecRmCString c(first.c_str());
            c = std::move(b);
            EXPECT_EQ(std::string(c), second);
            EXPECT_STREQ(b, "");
            b += first.c_str();  // a moved-from text is usable
            EXPECT_EQ(std::string(b), first);
            AecRmCString d(std::move(c));
            EXPECT_EQ(std::string(d), second);
            d.Append(d.GetString(), d.GetLength());  // itself, growing
            EXPECT_EQ(std::string(d), second + second);
        }
    }
    // Growing a short text one byte at a time past its own room.
    AecRmCString grown;
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        grown += static_cast<char>('a' + i % 26);
        expected += static_cast<char>('a' + i % 26);
    }
    EXPECT_EQ(std::string(grown), expected);
    grown.Format("%d", 42);
    EXPECT_STREQ(grown, "42");
}

}  // namespace
