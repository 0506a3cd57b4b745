/*
 * Reads script text as a sequence of answers and checks how the mode passed to next() decides
 * where each one ends: at a blank, at the line end, or at the closing parenthesis of an
 * expression. Mode is chosen per call, so one reader can switch between words, text lines and
 * expressions as the prompts change. A reader built from a text treats it as the whole input and
 * finishes with kEnd; one built empty gets pieces through feed(), answers kNeedInput while an
 * answer may still grow, and ends after finish(). Point parsing is checked separately.
 */
#include "host/app/script/ScriptReader.h"

#include "host/ge/AcGePoint3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = ScriptReader::Mode;
using Kind = ScriptReader::Kind;

// Reads every answer in `mode`, written as "word", "<Enter>" or "(lisp)".
std::vector<std::string> answers(const std::string& text, Mode mode) {
    ScriptReader reader(text);
    std::vector<std::string> out;
    for (;;) {
        const ScriptReader::Token token = reader.next(mode);
        if (token.kind == Kind::kEnd)
            break;
        // The whole text is known from the start, so the reader has no reason to wait for more.
        EXPECT_NE(token.kind, Kind::kNeedInput);
        // Quote marks are gone from the token by now, so a quoted empty answer also shows as
        // "<Enter>".
        out.push_back(token.kind == Kind::kWord && token.text.empty() ? "<Enter>" : token.text);
    }
    return out;
}

using Answers = std::vector<std::string>;

TEST(ScriptReader, BlanksAndLineEndsEndAnswers) {
    // The blank or line end right after a word closes it and gives no Enter of its own; a further
    // one does. In "ERASE L  \n" the first blank ends L, then the second blank and the line end
    // give one Enter each. "\r\n" counts as a single line end, and so does a lone "\r".
    struct Case {
        const char* text;
        Answers expected;
    } cases[] = {
        {"LINE 0,0 10,5\n\n", {"LINE", "0,0", "10,5", "<Enter>"}},
        {"CIRCLE 0,0 5 ", {"CIRCLE", "0,0", "5"}},
        {"ERASE L  \n", {"ERASE", "L", "<Enter>", "<Enter>"}},  // every blank is an Enter
        {"\n\nQUIT", {"<Enter>", "<Enter>", "QUIT"}},
        {"a\tb\r\nc\rd", {"a", "b", "c", "d"}},
        {"OPEN \"/tmp/my drawing.dxf\" NEXT", {"OPEN", "/tmp/my drawing.dxf", "NEXT"}},
        {"SAVEAS \"\" x", {"SAVEAS", "<Enter>", "x"}},  // an empty quoted answer is Enter
        {"\"/a b/\"c.dxf rest", {"/a b/c.dxf", "rest"}},
        {"\"unclosed quote\nNEXT", {"unclosed quote", "NEXT"}},  // ends with its line
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answers(c.text, Mode::kAnswer), c.expected) << c.text;
}

TEST(ScriptReader, TextPromptsKeepBlanks) {
    ScriptReader reader("TEXT 0,0 2.5 0\nHello wide  world \nnext word\n\nlast");
    EXPECT_EQ(reader.next(Mode::kCommand).text, "TEXT");
    EXPECT_EQ(reader.next(Mode::kAnswer).text, "0,0");
    EXPECT_EQ(reader.next(Mode::kAnswer).text, "2.5");
    EXPECT_EQ(reader.next(Mode::kAnswer).text, "0");
    EXPECT_EQ(reader.next(Mode::kText).text, "Hello wide  world ");
    EXPECT_EQ(reader.next(Mode::kAnswer).text, "next");  // back to words
    // A text answer starts where the last answer stopped, here after the blank behind "next", and
    // takes the rest of that line.
    EXPECT_EQ(reader.next(Mode::kText).text, "word");
    // An empty line at a text prompt is an empty word, not the end of input.
    const ScriptReader::Token empty = reader.next(Mode::kText);
    EXPECT_EQ(empty.kind, Kind::kWord);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(reader.next(Mode::kText).text, "last");
    EXPECT_EQ(reader.next(Mode::kText).kind, Kind::kEnd);
    EXPECT_TRUE(reader.atEnd());
}

TEST(ScriptReader, ExpressionsAtTheCommandPromptSpanLines) {
    EXPECT_EQ(answers("(setq a 1) LINE", Mode::kCommand), (Answers{"(setq a 1)", "LINE"}));
    // Parentheses inside a string or after ";" do not count, so neither ")(" nor the one in the
    // comment closes the defun. The text keeps its line breaks and comment.
    EXPECT_EQ(answers("(defun f (x)\n  (princ \")(\") ; a ) in a comment\n  x)\nLINE\n", Mode::kCommand),
              (Answers{"(defun f (x)\n  (princ \")(\") ; a ) in a comment\n  x)", "LINE"}));
    // The escaped quote does not end the string, so the ")" after b still belongs to it.
    EXPECT_EQ(answers("(princ \"a\\\"b)\")\n", Mode::kCommand), (Answers{"(princ \"a\\\"b)\")"}));
    // ";|" opens a block comment that runs to "|;", and its ")" is skipped. The first line end
    // closes the expression and the second is an Enter.
    EXPECT_EQ(answers("(a ;| ) |; b)\n\n", Mode::kCommand), (Answers{"(a ;| ) |; b)", "<Enter>"}));
    // Only at the command prompt, and only at the start of an answer.
    EXPECT_EQ(answers("(1 2)", Mode::kAnswer), (Answers{"(1", "2)"}));
    EXPECT_EQ(answers("x(1 2)", Mode::kCommand), (Answers{"x(1", "2)"}));
}

TEST(ScriptReader, AnExpressionCutOffByTheEndIsMarked) {
    // The ")" sits inside a string that never closes, so both parentheses are still open when the
    // input ends.
    ScriptReader reader("(setq a\n  (+ 1 \"2)");
    const ScriptReader::Token token = reader.next(Mode::kCommand);
    EXPECT_EQ(token.kind, Kind::kLisp);
    EXPECT_TRUE(token.incomplete);
    EXPECT_EQ(token.text, "(setq a\n  (+ 1 \"2)");
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kEnd);
}

TEST(ScriptReader, TellsTheLineEachAnswerStartsOn) {
    ScriptReader reader("A B\n\n(x\ny) C\n");
    std::vector<int> lines;
    for (ScriptReader::Token t = reader.next(Mode::kCommand); t.kind != Kind::kEnd; t = reader.next(Mode::kCommand))
        lines.push_back(t.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3, 4}));
}

TEST(ScriptReader, WaitsForInputThatArrivesInPieces) {
    ScriptReader reader;
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kNeedInput);
    reader.feed("LI");
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kNeedInput);  // the word may go on
    // The "\r" ends "0,0" at once, without waiting to see whether a "\n" follows.
    reader.feed("NE 0,0\r");
    EXPECT_EQ(reader.next(Mode::kCommand).text, "LINE");
    EXPECT_EQ(reader.next(Mode::kAnswer).text, "0,0");
    reader.feed("\n(setq a");  // the "\n" of the split "\r\n" is not a second Enter
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kNeedInput);
    reader.feed(" 1)");
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kNeedInput);  // its Enter is still to come
    reader.feed("\nHello there");
    const ScriptReader::Token lisp = reader.next(Mode::kCommand);
    EXPECT_EQ(lisp.kind, Kind::kLisp);
    EXPECT_EQ(lisp.text, "(setq a 1)");
    // The line has not ended yet, so a text answer must wait as a word does.
    EXPECT_EQ(reader.next(Mode::kText).kind, Kind::kNeedInput);
    reader.finish();
    EXPECT_EQ(reader.next(Mode::kText).text, "Hello there");  // the end of input ends it
    EXPECT_EQ(reader.next(Mode::kCommand).kind, Kind::kEnd);
}

TEST(ScriptReader, ParsesPoints) {
    // A point is two or three plain decimal numbers with commas and no blanks; a missing z is 0.
    // Infinity, NaN, hexadecimal and values too large for a double are refused, although strtod
    // has a reading for them.
    struct Case {
        const char* text;
        bool ok;
        double x, y, z;
    } cases[] = {
        {"1,2", true, 1, 2, 0},
        {"1.5,-2.25,3", true, 1.5, -2.25, 3},
        {"+1,.5,1e2", true, 1, 0.5, 100},
        {"-0,5.", true, 0, 5, 0},
        {"1", false, 0, 0, 0},
        {"1,", false, 0, 0, 0},
        {",1", false, 0, 0, 0},
        {"1,,2", false, 0, 0, 0},
        {"1,2,3,4", false, 0, 0, 0},
        {"a,b", false, 0, 0, 0},
        {"1,2x", false, 0, 0, 0},
        {"1, 2", false, 0, 0, 0},
        {"++1,2", false, 0, 0, 0},
        {"inf,1", false, 0, 0, 0},
        {"nan,1", false, 0, 0, 0},
        {"1e999,1", false, 0, 0, 0},
        {"0x10,1", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The sevens show that a refused text leaves the point alone and that a missing z is
        // written as 0.
        AcGePoint3d point(7, 7, 7);
        EXPECT_EQ(ScriptReader::parsePoint(c.text, point), c.ok) << c.text;
        if (c.ok) {
            // Exact comparison works because the expected values, such as 1.5 and -2.25, have
            // exact binary forms.
            EXPECT_EQ(point.x, c.x) << c.text;
            EXPECT_EQ(point.y, c.y) << c.text;
            EXPECT_EQ(point.z, c.z) << c.text;
        } else {
            EXPECT_EQ(point.x, 7.0) << c.text;  // unchanged
        }
    }
}

}  // namespace
