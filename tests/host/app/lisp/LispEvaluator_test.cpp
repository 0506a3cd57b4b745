/*
 * Runs Lisp text through LispEvaluator and compares the printed value or error message, with
 * AppTestHost underneath to show what reached the host. A fixture test gets a fresh host and
 * evaluator, but evaluations inside one test share their symbols, so later lines and table rows
 * can rely on what earlier ones set. The last two tests build their own hosts, to check that
 * object memory returns to its earlier level and that evaluations nested through commands are
 * bounded.
 */
#include "tests/host/app/lisp/AppTestHost.h"
#include "host/app/lisp/LispEvaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LispEvaluatorTest : public ::testing::Test {
protected:
    // The printed value of `text`, or "error: <reason>".
    std::string run(const std::string& text) {
        const LispResult result = lisp.evaluate(text);
        return result.ok ? result.value : "error: " + result.error;
    }

    // Must stay declared before lisp, which is constructed from it; members are destroyed in
    // reverse order, so the evaluator also goes before its host.
    AppTestHost host;
    LispEvaluator lisp{host};
};

// One real argument makes the result real: (/ 7 2) drops the fraction and gives 3, while (/ 7 2.0)
// gives 3.5. Integer division goes toward zero, so -7 by 2 is -3. Comparisons look at neighbours
// only: (/= 1 2 1) is T because 1 differs from 2 and 2 from 1, although the ends are equal.
// Symbols print in upper case, and a whole real keeps its decimal, as in 2.0.
TEST_F(LispEvaluatorTest, EvaluatesTheBuiltInFunctions) {
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {
        {"(+ 1 2 3)", "6"},
        {"(+)", "0"},
        {"(+ 1 2.5)", "3.5"},
        {"(- 10 3 2)", "5"},
        {"(- 4)", "-4"},
        {"(* 2 3 4)", "24"},
        {"(*)", "0"},
        {"(/ 7 2)", "3"},
        {"(/ -7 2)", "-3"},
        {"(/ 7 2.0)", "3.5"},
        {"(/ 1.0 3)", "0.333333"},
        {"(+ 2147483647 1)", "-2147483648"},  // 32-bit integers wrap
        {"(/ -2147483648 -1)", "-2147483648"},
        {"(1+ 5)", "6"},
        {"(1- 5)", "4"},
        {"(1+ 1.5)", "2.5"},
        {"(= 1 1.0)", "T"},
        {"(= 1 1 2)", "nil"},
        {"(= \"ab\" \"ab\")", "T"},
        {"(= 1 \"1\")", "nil"},
        {"(= 'a 'a)", "T"},
        {"(/= 1 2 1)", "T"},
        {"(/= 1 1)", "nil"},
        {"(< 1 2 3)", "T"},
        {"(< 1 3 2)", "nil"},
        {"(> 3 2.5)", "T"},
        {"(<= 2 2 3)", "T"},
        {"(>= 1 2)", "nil"},
        {"(< \"abc\" \"abd\")", "T"},
        {"(not nil)", "T"},
        {"(not 0)", "nil"},
        {"(null '())", "T"},
        {"(and 1 2)", "T"},
        {"(and 1 nil (undefined))", "nil"},  // stops at the first nil
        {"(or nil 2)", "T"},
        {"(or)", "nil"},
        {"(car '(1 2 3))", "1"},
        {"(cdr '(1 2 3))", "(2 3)"},
        {"(car nil)", "nil"},
        {"(cadr '(1 2 3))", "2"},
        {"(caddr '(1 2))", "nil"},
        {"(list 1 \"a\" 'b)", "(1 \"a\" B)"},
        {"(list)", "nil"},
        {"(cons 1 2)", "(1 . 2)"},
        {"(length '(1 2 3))", "3"},
        {"(strcat \"P\" (itoa 12) \".1=?\")", "\"P12.1=?\""},
        {"(strcat)", "\"\""},
        {"(itoa -5)", "\"-5\""},
        {"(atoi \"42abc\")", "42"},
        {"(atoi \"x\")", "0"},
        {"(atof \"2.5\")", "2.5"},
        {"(strlen \"abc\" \"de\")", "5"},
        {"(substr \"RixProbix\" 4 3)", "\"Pro\""},
        {"(substr \"abc\" 9)", "\"\""},
        {"(strcase \"Menu\")", "\"MENU\""},
        {"(strcase \"Menu\" T)", "\"menu\""},
        {"T", "T"},
        {"pi", "3.14159"},
        {"unbound-variable", "nil"},
        {"(quote (a b))", "(A B)"},
        {"'\"s\"", "\"s\""},
        {"2.0", "2.0"},
        {"1e20", "1.0e+20"},
    };
    // EXPECT lets the remaining rows run after a failure, and the expression is printed to tell
    // which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text), c.value) << c.text;
}

// The rows build on one another: the first sets b to 2, which the second tests. (undefined) is a
// tripwire, since evaluating it is an error; a plain value proves that the branch or loop body was
// skipped. When a text holds several forms, the value of the last one is the result. In the
// foreach row total becomes 0+1+2+3 = 6, and x is OUTER again once the loop has ended.
TEST_F(LispEvaluatorTest, SpecialFormsEvaluateOnlyWhatTheyMust) {
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {
        {"(setq a 1 b (+ a 1))", "2"},
        {"(if (= b 2) \"yes\" (undefined))", "\"yes\""},
        {"(if nil 1)", "nil"},
        {"(if nil 1 2)", "2"},
        {"(progn (setq a 5) (* a 2))", "10"},
        {"(progn)", "nil"},
        {"(setq i 0 s \"\") (while (< i 3) (setq s (strcat s (itoa i))) (setq i (1+ i))) s", "\"012\""},
        {"(while nil (undefined))", "nil"},
        {"(setq n 0) (repeat 4 (setq n (+ n 2)))", "8"},
        {"(cond ((= 1 2) 'a) ((= 1 1) 'b) (T 'c))", "B"},
        {"(cond ((+ 1 2)))", "3"},
        {"(cond (nil 1))", "nil"},
        {"(setq x 'outer total 0) (foreach x '(1 2 3) (setq total (+ total x))) (list total x)", "(6 OUTER)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text), c.value) << c.text;
}

TEST_F(LispEvaluatorTest, DefunBindsArgumentsAndLocalsDynamically) {
    // Names after the slash are locals, so add2 takes two arguments and sum is not one of them.
    EXPECT_EQ(run("(defun add2 (a b / sum) (setq sum (+ a b)) sum)"), "ADD2");
    // Both globals share a name with something add2 binds, which lets the later checks see whether
    // a call disturbs them.
    EXPECT_EQ(run("(setq a \"global a\" sum \"global sum\")"), "\"global sum\"");
    EXPECT_EQ(run("(add2 3 4)"), "7");
    // The function's bindings are gone after the call; the globals are back.
    EXPECT_EQ(run("(list a sum)"), "(\"global a\" \"global sum\")");

    // A local starts as nil even when a global of that name has a value.
    EXPECT_EQ(run("(defun peek (/ sum) sum) (peek)"), "nil");
    // Callees see the caller's bindings (dynamic scope).
    EXPECT_EQ(run("(defun inner () depth) (defun outer (depth) (inner)) (outer 3)"), "3");
    // A recursive function gets fresh bindings at every level.
    EXPECT_EQ(run("(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))) (fact 10)"), "3628800");
    // An empty body gives nil, and nil serves as an empty parameter list just as () does.
    EXPECT_EQ(run("(defun none () ) (none)"), "nil");
    EXPECT_EQ(run("(defun nilargs nil 5) (nilargs)"), "5");

    // The count must match exactly: two arguments, neither one nor three.
    EXPECT_EQ(run("(add2 1)"), "error: too few arguments");
    EXPECT_EQ(run("(add2 1 2 3)"), "error: too many arguments");
    // An error inside a function still restores the globals it shadowed.
    EXPECT_EQ(run("(defun boom (a / sum) (setq sum 1) (undefined)) (boom 9)"),
              "error: no function definition: UNDEFINED");
    // boom had bound a to 9 and set its local sum to 1 before it failed, so the old values here
    // show that bindings are undone on the error path too.
    EXPECT_EQ(run("(list a sum)"), "(\"global a\" \"global sum\")");
}

// An error is reported twice, once in the result and once as a printed line, and both must carry
// the same message. Offending values appear as prin1 writes them, so a string keeps its quotes. In
// ((list 1) 2) the head is evaluated first, and its value (1) is what gets refused. The last row
// fails in reading rather than in evaluation, yet is reported the same way.
TEST_F(LispEvaluatorTest, ErrorsStopTheEvaluationWithTheHostsMessage) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"(undefined 1)", "no function definition: UNDEFINED"},
        {"(1 2)", "bad function: 1"},
        {"((list 1) 2)", "bad function: (1)"},
        {"(+ 1 \"2\")", "bad argument type: numberp: \"2\""},
        {"(1+ nil)", "bad argument type: numberp: nil"},
        {"(itoa 1.5)", "bad argument type: fixnump: 1.5"},
        {"(strcat \"a\" 1)", "bad argument type: stringp: 1"},
        {"(car 5)", "bad argument type: consp: 5"},
        {"(length '(1 . 2))", "bad argument type: listp: (1 . 2)"},
        {"(< 1 \"a\")", "bad argument type: numberp: \"a\""},
        {"(setq 1 2)", "bad argument type: symbolp: 1"},
        {"(setq a)", "too few arguments"},
        {"(setq T 1)", "attempt to set a constant: T"},
        {"(defun f (T) 1)", "attempt to bind a constant: T"},
        {"(defun 1 ())", "bad argument type: symbolp: 1"},
        {"(defun f (1) 1)", "bad argument type: symbolp: 1"},
        {"(if)", "too few arguments"},
        {"(if 1 2 3 4)", "too many arguments"},
        {"(itoa)", "too few arguments"},
        {"(/ 1 0)", "divide by zero"},
        {"(/ 1.0 0.0)", "divide by zero"},
        {"(substr \"abc\" 0)", "bad argument value: positive 0"},
        {"(princ 1 2)", "too many arguments"},
        {"(+ 1 . 2)", "malformed list"},
        {"(setq a 1", "malformed list on input"},
    };
    for (const Case& c : cases) {
        // Host output accumulates, so it is emptied to let the row compare all of it, including
        // the final newline.
        host.output.clear();
        EXPECT_EQ(run(c.text), std::string("error: ") + c.error) << c.text;
        EXPECT_EQ(host.output, std::string("; error: ") + c.error + "\n") << c.text;
    }
    // The evaluator is usable after any of them.
    EXPECT_EQ(run("(+ 1 1)"), "2");
}

TEST_F(LispEvaluatorTest, NothingRunsWhenTheTextDoesNotRead) {
    // The whole text is read before its first form runs. (setq a 1) is complete, but the unclosed
    // second form keeps it from being evaluated, so a is still nil on the next line.
    EXPECT_EQ(run("(setq a 1) (setq b"), "error: malformed list on input");
    EXPECT_EQ(run("a"), "nil");
}

TEST_F(LispEvaluatorTest, BoundsRecursionLoopsAndMemory) {
    // The limits are changed step by step on one evaluator, so each step runs under whatever the
    // earlier ones left set.
    lisp.setDepthLimit(200);
    // Thirty levels fit under the limit, and each adds one on the way back, giving 30.
    EXPECT_EQ(run("(defun down (n) (if (> n 0) (1+ (down (1- n))) 0)) (down 30)"), "30");
    EXPECT_EQ(run("(down 100000)"), "error: expressions nested too deeply (limit 200)");
    EXPECT_EQ(run("(defun forever () (forever)) (forever)"), "error: expressions nested too deeply (limit 200)");

    lisp.setStepLimit(10000);
    // The loop has no exit of its own; only the step limit ends it.
    EXPECT_EQ(run("(while T (setq x 1))"), "error: evaluation stopped after 10000 steps");
    // The budget is per evaluation.
    EXPECT_EQ(run("(setq i 0) (while (< i 100) (setq i (1+ i)))"), "100");

    // Raised out of the way, so that the memory limit is the one that trips in the next two loops.
    lisp.setStepLimit(100'000'000);
    lisp.setMemoryLimit(std::size_t(4) << 20);
    // The string starts at 16 characters and doubles on each pass; 16 times 2 to the 18th is
    // already 4 MiB, so the loop ends within about eighteen passes.
    EXPECT_EQ(run("(setq s \"xxxxxxxxxxxxxxxx\") (while T (setq s (strcat s s)))"),
              "error: out of memory (limit 4 MiB)");
    // Each new list refers to the previous one twice. Memory grows by a small amount per pass,
    // while the printed form would double, so this loop reaches the limit through many small
    // objects instead of one large string.
    EXPECT_EQ(run("(setq l nil) (while T (setq l (list l l)))"), "error: out of memory (limit 4 MiB)");
    // Lets go of what the two loops left in s and l, and shows that evaluation still works after
    // running out of memory.
    EXPECT_EQ(run("(setq s nil l nil) 1"), "1");

    // A deeply nested value prints in bounded depth and is freed without
    // recursion.
    lisp.setMemoryLimit(std::size_t(256) << 20);
    // Only the first four characters are compared, because the value is still 199,998 lists deep
    // after the two car calls.
    EXPECT_EQ(run("(setq i 0 l nil) (while (< i 200000) (setq l (list l) i (1+ i))) (car (car l))").substr(0, 4),
              "((((");
    // Drops the whole chain at once; a release that called itself for each level would need about
    // 200,000 stack frames.
    EXPECT_EQ(run("(setq l nil)"), "nil");
}

TEST_F(LispEvaluatorTest, HostCancelStopsALongEvaluation) {
    // Set before the evaluation starts and left set, so the endless loop stops once the evaluator
    // asks the host.
    host.cancel = true;
    EXPECT_EQ(run("(while T 1)"), "error: Function cancelled");
    EXPECT_EQ(host.events.back(), "cancelled");
}

// The start event carries only the first line, although the first text has two. An evaluation
// closes with one event, either ended or cancelled, and an error counts as cancelled.
TEST_F(LispEvaluatorTest, SendsTheLispNotificationsAroundEveryEvaluation) {
    run("(setq a 1)\n(setq b 2)");
    run("(car 1)");
    EXPECT_EQ(host.events, (std::vector<std::string>{"start (setq a 1)", "ended", "start (car 1)", "cancelled"}));
}

TEST_F(LispEvaluatorTest, OutputFunctionsPrintThroughTheHost) {
    // The result is the printed form of the value, with quotes and escapes, while the host
    // receives the raw characters.
    EXPECT_EQ(run("(princ \"a\\nb\")"), "\"a\\nb\"");
    EXPECT_EQ(run("(prin1 \"q\")"), "\"q\"");
    EXPECT_EQ(run("(print 'x)"), "X");
    EXPECT_EQ(run("(terpri)"), "nil");
    // (princ) ends quietly: its value prints as nothing.
    EXPECT_EQ(run("(princ 5) (princ)"), "");
    // In order: princ gives the raw text, prin1 the quoted q, print a newline, X and a space,
    // terpri a newline, and princ the 5. The bare (princ) adds nothing.
    EXPECT_EQ(host.output, "a\nb\"q\"\nX \n5");
}

TEST_F(LispEvaluatorTest, CommandSendsTokensToTheHost) {
    EXPECT_EQ(run("(command \"_.LINE\" '(0 0) (list 1.5 2 -3) \"\" 7 0.1)"), "nil");
    ASSERT_EQ(host.commands.size(), 1u);
    // A list of numbers becomes one token joined by commas, so (1.5 2 -3) arrives as 1.5,2,-3. The
    // empty string is kept as a token of its own.
    EXPECT_EQ(host.commands[0], (std::vector<std::string>{"_.LINE", "0,0", "1.5,2,-3", "", "7", "0.1"}));
    EXPECT_EQ(run("(command)"), "nil");
    EXPECT_TRUE(host.commands.back().empty());  // cancels the active command

    // The arguments are all converted before the host is called, so the bad second one also holds
    // back the good first one.
    EXPECT_EQ(run("(command \"x\" 'sym)"), "error: bad argument type: command argument: SYM");
    EXPECT_EQ(host.commands.size(), 2u);  // nothing was sent
    // A refusal from the host ends the evaluation like a cancel: the setq that follows does not
    // run, and after stays nil.
    host.acceptCommands = false;
    EXPECT_EQ(run("(command \"NOSUCH\") (setq after 1)"), "error: Function cancelled");
    EXPECT_EQ(run("after"), "nil");
}

TEST_F(LispEvaluatorTest, GetvarAndSetvarGoThroughTheHost) {
    LispHostValue filedia;
    filedia.kind = LispHostValue::kInteger;
    filedia.integer = 1;
    host.vars["FILEDIA"] = filedia;
    LispHostValue origin;
    origin.kind = LispHostValue::kPoint;
    origin.point[0] = 1.5;
    origin.point[1] = 2;
    // A point that is not 3D comes back as a list of two reals, so only the first two coordinates
    // are set here.
    origin.point3d = false;
    host.vars["INSBASE"] = origin;

    EXPECT_EQ(run("(getvar \"FILEDIA\")"), "1");
    EXPECT_EQ(run("(getvar \"INSBASE\")"), "(1.5 2.0)");
    EXPECT_EQ(run("(getvar \"NOSUCH\")"), "nil");
    EXPECT_EQ(run("(setvar \"FILEDIA\" 0)"), "0");
    EXPECT_EQ(host.vars["FILEDIA"].integer, 0);
    // setvar returns the value as it was given, with integers, while the host receives a point of
    // reals. Its setVar accepts a change only when the kind matches, so the list must have been
    // converted to a point.
    EXPECT_EQ(run("(setvar \"INSBASE\" '(3 4))"), "(3 4)");
    EXPECT_EQ(host.vars["INSBASE"].point[0], 3.0);
    // FILEDIA is stored as an integer, so the host returns false for a string, and the evaluator
    // turns that into the error.
    EXPECT_EQ(run("(setvar \"FILEDIA\" \"x\")"), "error: variable setting rejected: \"FILEDIA\" \"x\"");
    EXPECT_EQ(run("(getvar 1)"), "error: bad argument type: stringp: 1");
}

TEST_F(LispEvaluatorTest, CommandFunctionsRunAsCommands) {
    // Names are asked for without the C: prefix and in any letter case.
    EXPECT_FALSE(lisp.hasCommandFunction("HELLO"));
    run("(defun C:Hello (/ msg) (setq msg \"hi\") (princ msg) (princ))");
    EXPECT_TRUE(lisp.hasCommandFunction("hello"));
    EXPECT_FALSE(lisp.hasCommandFunction("MSG"));
    // Removes the events of the defun above, so that front() belongs to the command run.
    host.events.clear();
    const LispResult result = lisp.runCommandFunction("HELLO");
    EXPECT_TRUE(result.ok);
    // The function ends in (princ), so its value prints as nothing and the host sees only hi.
    EXPECT_EQ(result.value, "");
    EXPECT_EQ(host.output, "hi");
    EXPECT_EQ(host.events.front(), "start (C:HELLO)");

    // A C: name bound to something other than a function does not count as a command.
    run("(setq C:NOTFN 1)");
    EXPECT_FALSE(lisp.hasCommandFunction("NOTFN"));
    EXPECT_FALSE(lisp.runCommandFunction("MISSING").ok);
}

TEST(LispEvaluatorLifetime, FreesEverythingItHeldIncludingCycles) {
    // The count is shared by all Lisp objects, so the test compares with a starting level instead
    // of assuming zero.
    const std::size_t before = LispObject::liveBytes();
    {
        AppTestHost host;
        LispEvaluator lisp(host);
        // Values that refer back to their own symbols.
        EXPECT_TRUE(lisp.evaluate("(setq a '(a b)) (defun f () (f)) (setq g f)").ok);
        // Without live objects at this point, the comparison at the end would prove nothing.
        EXPECT_GT(LispObject::liveBytes(), before);
    }
    // The inner scope has destroyed the evaluator by now. The list in a leads back to the symbol A
    // and the body of f back to F; counting references alone could not free such loops, so they
    // must have been broken on the way out.
    EXPECT_EQ(LispObject::liveBytes(), before);
}

// A host whose command runs an evaluation again, as a command function's
// macro would.
class ReentrantHost : public AppTestHost {
public:
    // The first token is taken as Lisp text. at() throws on an empty list, so a bare (command)
    // must not be used with this host.
    bool runCommand(const std::vector<std::string>& tokens) override {
        return evaluator->evaluate(tokens.at(0)).ok;
    }
    // Not owned. Host and evaluator need each other, so the test sets this after constructing both
    // and before the first command.
    LispEvaluator* evaluator = nullptr;
};

TEST(LispEvaluatorNesting, EvaluationsInsideCommandsAreBounded) {
    ReentrantHost host;
    LispEvaluator lisp(host);
    host.evaluator = &lisp;
    EXPECT_TRUE(lisp.evaluate("(command \"(setq inner 5)\") (+ inner 1)").ok);
    // loop calls the host, which calls evaluate, which calls loop again, so real C++ stack is used
    // at each round. The evaluation that is refused returns false through runCommand, and the
    // enclosing ones then fail in turn.
    const LispResult result = lisp.evaluate("(defun loop () (command \"(loop)\")) (loop)");
    EXPECT_FALSE(result.ok);
    // Searched for rather than compared whole, since enclosing evaluations can print errors of
    // their own.
    EXPECT_NE(host.output.find("; error: evaluations nested too deeply"), std::string::npos);
    // The nesting must be fully unwound after the failure, or later evaluations would be refused.
    EXPECT_FALSE(lisp.isEvaluating());
    EXPECT_TRUE(lisp.evaluate("(+ 1 2)").ok);
}

}  // namespace
