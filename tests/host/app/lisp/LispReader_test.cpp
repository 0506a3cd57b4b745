/*
 * Checks LispReader mainly by reading text and printing the forms back, so that the expectations
 * are plain text instead of object trees. The reader takes its symbols from a table passed to it,
 * which is what makes two spellings of a name one symbol. Reading is all or nothing: a fault
 * anywhere means that no forms are handed out.
 */
#include "host/app/lisp/LispEvaluator.h"
#include "host/app/lisp/LispReader.h"
#include "host/app/lisp/LispSymbolTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads one text and prints each form as prin1 does, joined by " | ".
std::string readBack(const std::string& text, std::string* error = nullptr) {
    LispSymbolTable symbols;
    // Symbols and reader are new on each call, so rows cannot affect one another. The 50 is the
    // nesting limit.
    LispReader reader(symbols, 50);
    std::vector<LispValue> forms;
    std::string why;
    if (!reader.readAll(text, forms, why)) {
        if (error)
            *error = why;
        return "<error>";
    }
    std::string out;
    for (const LispValue& form : forms)
        out += (out.empty() ? "" : " | ") + LispObject::toText(form, true);
    return out;
}

// Numbers print in one normal form: +3 as 3, .5 as 0.5 and 2. as 2.0. Text that only begins like a
// number, such as 1a or +x, is a symbol. A dot makes a pair only when it stands alone, so .b is a
// symbol too. An opening paren ends a name without a space, as in the defun row.
TEST(LispReader, ReadsAtomsListsAndQuotes) {
    struct Case {
        const char* text;
        const char* printed;
    } cases[] = {
        {"42 -7 +3", "42 | -7 | 3"},
        {"2147483647 -2147483648", "2147483647 | -2147483648"},
        {"2147483648", "2.14748e+09"},  // beyond 32 bits: a real
        {"1.5 .5 -0.25 2. 1e3 1.5E-2", "1.5 | 0.5 | -0.25 | 2.0 | 1000.0 | 0.015"},
        {"1e999", "inf"},
        {"abc C:RixTest 1+ /= - +x 1a", "ABC | C:RIXTEST | 1+ | /= | - | +X | 1A"},
        {"nil NIL () T", "nil | nil | nil | T"},
        {"(a (b c) \"d\")", "(A (B C) \"d\")"},
        {"'x '(1 2)", "(QUOTE X) | (QUOTE (1 2))"},
        {"(a . b) (1 2 . 3) (a .b)", "(A . B) | (1 2 . 3) | (A .B)"},
        {"(defun RIXPROBIXMenu(/ pos) pos)", "(DEFUN RIXPROBIXMENU (/ POS) POS)"},
        {"; a comment\n1 ;| inline\n block |; 2 ; end", "1 | 2"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBack(c.text), c.printed) << c.text;
}

TEST(LispReader, ReadsStringEscapes) {
    LispSymbolTable symbols;
    LispReader reader(symbols);
    std::vector<LispValue> forms;
    std::string error;
    // \101 is octal for 65, the letter A, and \x, which has no special meaning here, gives a plain
    // x. The second string holds a real line break, which is kept.
    ASSERT_TRUE(reader.readAll(R"("a\"b\\c\nd\te\101\x" "multi
line")", forms, error));
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0]->text(), "a\"b\\c\nd\teAx");
    EXPECT_EQ(forms[1]->text(), "multi\nline");
    // prin1 escapes what it must so the text reads back the same.
    EXPECT_EQ(LispObject::toText(forms[0], true), R"("a\"b\\c\nd\teAx")");
    EXPECT_EQ(LispObject::toText(forms[0], false), "a\"b\\c\nd\teAx");
}

TEST(LispReader, RefusesMalformedTextWithoutReadingAnyOfIt) {
    // Ten more than readBack allows, so the depth error comes before the reader can reach the end
    // and report an unclosed list.
    const std::string deep(60, '(');
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"(setq a 1", "malformed list on input"},
        {"(a (b)", "malformed list on input"},
        {"(a))", "extra right paren on input"},
        {")", "extra right paren on input"},
        {"(princ \"abc)", "malformed string on input"},
        {"\"abc\\", "malformed string on input"},
        {"'", "malformed list on input"},
        {"(a ')", "malformed list on input"},
        {"(. a)", "invalid dotted pair on input"},
        {"(a . b c)", "invalid dotted pair on input"},
        {"1 ;| open", "malformed comment on input"},
        {deep, "expression nested too deeply on input"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(readBack(c.text, &error), "<error>") << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // Forms before the fault are not handed out either.
    LispSymbolTable symbols;
    LispReader reader(symbols);
    std::vector<LispValue> forms;
    std::string error;
    EXPECT_FALSE(reader.readAll("(a) (b", forms, error));
    EXPECT_TRUE(forms.empty());
}

TEST(LispReader, SymbolsAreSharedAndCaseInsensitive) {
    LispSymbolTable symbols;
    LispReader reader(symbols);
    std::vector<LispValue> forms;
    std::string error;
    ASSERT_TRUE(reader.readAll("pos POS Pos", forms, error));
    // All three spellings give the value that find returns, so whatever is bound through one is
    // seen through the others.
    EXPECT_EQ(forms[0], forms[1]);
    EXPECT_EQ(forms[1], forms[2]);
    EXPECT_EQ(forms[0], symbols.find("pos"));
}

}  // namespace
