/*
 * Plays typed answers into the command line's prompts and checks the status code, the value handed
 * back and the text echoed. A test pushes an input source onto the one AcEdCommandLine and then
 * calls an acedGet function, which draws its answers from that source. Keyword lists and refusal
 * flags go in through acedInitGet just before the prompt they are for. The command line, the
 * rubber band and the system variables are shared between tests, so a test has to set up the state
 * it relies on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEdRubberBand.h"
#include "host/ap/AcEdSystemVariables.h"
#include "tests/host/ap/ApTestSupport.h"

namespace {
// Queues answers for the prompts that follow. Every asking uses up one, so an answer meant to be
// refused needs another behind it.
void feed(std::vector<std::string> answers) {
    AcEdCommandLine::instance().pushSource(std::make_unique<ListInput>(std::move(answers)));
}
}  // namespace

TEST(AcEdPrompts, KeywordsMatchFullShortAndStartForms) {
    OutputCapture out;
    // The capitals in a keyword are its short form: be stands for BEgin and x for eXit. More
    // letters also match while they start the word, as BEG does, and BA is told from BEgin by its
    // second letter. Case does not matter.
    struct Case {
        const char* typed;
        int status;
        const char* keyword;
    } cases[] = {
        {"Back", RTNORM, "Back"}, {"BA", RTNORM, "Back"},   {"be", RTNORM, "BEgin"}, {"BEG", RTNORM, "BEgin"},
        {"x", RTNORM, "eXit"},    {"", RTNONE, ""},         {"*Cancel*", RTCAN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        feed({c.typed});
        acedInitGet(0, "BEgin Back eXit");
        char result[32] = "?";
        EXPECT_EQ(acedGetKword("Option: ", result, sizeof result), c.status) << c.typed;
        if (c.status == RTNORM) {
            EXPECT_STREQ(result, c.keyword) << c.typed;
        }
    }
    // A wrong option is refused and asked again.
    feed({"wrong", "Back"});
    acedInitGet(RSG_NONULL, "BEgin Back");
    char result[32];
    EXPECT_EQ(acedGetKword("Option: ", result, sizeof result), RTNORM);
    EXPECT_NE(out.text.find("Option: wrong\nInvalid option keyword.\nOption: Back\n"), std::string::npos);
    // A global keyword list answers the global name.
    feed({"Ja"});
    // Names before the underscore are what the user types, those after it are what the caller
    // gets, paired by position: Ja gives Yes, Nein would give No.
    acedInitGet(0, "Ja Nein _ Yes No");
    EXPECT_EQ(acedGetKword("? ", result, sizeof result), RTNORM);
    EXPECT_STREQ(result, "Yes");
}

TEST(AcEdPrompts, PointsIntegersAndReals) {
    OutputCapture out;
    // An @ measures from the base 10,20: @1,1 gives 10+1, 20+1, and @2<90 goes 2 straight up to
    // 10,22. Plain coordinates ignore the base, and a z left out comes back as 0.
    struct Case {
        const char* typed;
        double x, y, z;
    } cases[] = {{"1,2", 1, 2, 0}, {"1.5,-2,3", 1.5, -2, 3}, {"@1,1", 11, 21, 0}, {"@2<90", 10, 22, 0}};
    ads_point base = {10, 20, 0};
    for (const Case& c : cases) {
        feed({c.typed});
        ads_point p;
        ASSERT_EQ(acedGetPoint(base, "Point: ", p), RTNORM) << c.typed;
        EXPECT_NEAR(p[0], c.x, 1e-9) << c.typed;
        EXPECT_NEAR(p[1], c.y, 1e-9) << c.typed;
        EXPECT_NEAR(p[2], c.z, 1e-9) << c.typed;
    }
    feed({"abc", "1,2,3,4", "7,8"});
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, "Point: ", p), RTNORM);
    EXPECT_EQ(p[0], 7);
    EXPECT_NE(out.text.find("Point or option keyword required.\n"), std::string::npos);

    // Each of the first three breaks another rule: NOZERO, NONEG, then the integer format. The
    // flags hold until 4 is accepted.
    feed({"0", "-3", "12x", "4"});
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int n = 0;
    EXPECT_EQ(acedGetInt("Count: ", &n), RTNORM);
    EXPECT_EQ(n, 4);
    EXPECT_NE(out.text.find("Value must be nonzero.\n"), std::string::npos);
    EXPECT_NE(out.text.find("Value must be positive.\n"), std::string::npos);
    EXPECT_NE(out.text.find("Requires an integer value.\n"), std::string::npos);

    feed({""});
    double r = 1;
    EXPECT_EQ(acedGetReal("Radius: ", &r), RTNONE);
    feed({"Diameter"});
    acedInitGet(0, "Diameter");
    EXPECT_EQ(acedGetReal("Radius: ", &r), RTKWORD);
    char kw[16];
    acedGetInput(kw, sizeof kw);
    EXPECT_STREQ(kw, "Diameter");
}

namespace {
struct Seen {
    AcEdRubberBand::Kind kind = AcEdRubberBand::kNone;
    AcGePoint3d from;
};

// Answers a prompt once and notes the rubber band it showed (the command
// line drops the source once it is used up).
class BandInput : public AcEdInputSource {
public:
    BandInput(std::string answer, Seen& seen) : m_answer(std::move(answer)), m_seen(seen) {}
    // The band is read in here because it is up only while the prompt waits; by the time
    // acedGetDist returns it is cleared.
    Answer next(Mode) override {
        Answer a;
        if (m_used) return a;
        m_used = true;
        m_seen.kind = AcEdRubberBand::current().kind();
        m_seen.from = AcEdRubberBand::current().from();
        a.kind = Answer::kWord;
        a.text = m_answer;
        return a;
    }

private:
    std::string m_answer;
    // A reference, since the command line owns this source and the test still needs the result
    // after the source is gone.
    Seen& m_seen;
    bool m_used = false;
};
}  // namespace

TEST(AcEdPrompts, DistancesAreTypedOrPointedFromTheBasePointWhichARubberBandShows) {
    const ads_point base = {1, 1, 0};
    struct Case {
        const char* typed;
        AcEdRubberBand::Kind next;
        double distance;
    } cases[] = {
        {"2.5", AcEdRubberBand::kLine, 2.5},
        {"4,5", AcEdRubberBand::kCircle, 5.0},  // 3, 4 from the base
        {"@0,2", AcEdRubberBand::kLine, 2.0},
    };
    for (const Case& c : cases) {
        Seen seen;
        AcEdCommandLine::instance().pushSource(std::make_unique<BandInput>(c.typed, seen));
        AcEdRubberBand::current().setNext(c.next);
        double d = 0.0;
        EXPECT_EQ(acedGetDist(base, "Distance: ", &d), RTNORM) << c.typed;
        EXPECT_NEAR(d, c.distance, 1e-12) << c.typed;
        EXPECT_EQ(seen.kind, c.next) << c.typed;
        EXPECT_TRUE(seen.from.isEqualTo(AcGePoint3d(1, 1, 0))) << c.typed;
        EXPECT_EQ(AcEdRubberBand::current().kind(), AcEdRubberBand::kNone) << "cleared after " << c.typed;
    }
    // Without a base point nothing is shown and a point is no distance.
    Seen seen;
    AcEdCommandLine::instance().pushSource(std::make_unique<BandInput>("3,4", seen));
    double d = 0.0;
    EXPECT_NE(acedGetDist(nullptr, "Distance: ", &d), RTNORM);
    EXPECT_EQ(seen.kind, AcEdRubberBand::kNone);
}

TEST(AcEdPrompts, StringsKeepBlanksOnlyWhenAskedTo) {
    OutputCapture out;
    feed({"two words"});
    char buf[8];
    EXPECT_EQ(acedGetString(1, "Text: ", buf, sizeof buf), RTERROR);  // does not fit
    // Enter at a string prompt is a valid empty string, not RTNONE; the x put in the buffer shows
    // that it was overwritten.
    feed({""});
    char text[64] = "x";
    EXPECT_EQ(acedGetString(0, "Text: ", text, sizeof text), RTNORM);
    EXPECT_STREQ(text, "");
    AcEdCommandLine::instance().clearSources();
    EXPECT_EQ(acedGetString(0, "Text: ", text, sizeof text), RTCAN);  // no input left
}

TEST(AcEdPrompts, FileNamesOnTheCommandLine) {
    OutputCapture out;
    // With FILEDIA at 0 the name is asked for on the command line and not in a dialog.
    AcEdSystemVariables::instance().defineInteger("FILEDIA", 0, false, 0, 1);
    // The extension is added only to a name without one, and * adds none. Enter takes the default,
    // or cancels when there is none.
    struct Case {
        const char* typed;
        const char* def;
        const char* ext;
        int status;
        const char* name;
    } cases[] = {{"dump", nullptr, "rgd", RTNORM, "dump.rgd"},
                 {"dump.txt", nullptr, "rgd", RTNORM, "dump.txt"},
                 {"", "old.rgd", "rgd;*", RTNORM, "old.rgd"},
                 {"", nullptr, "rgd", RTCAN, ""},
                 {"x", nullptr, "*", RTNORM, "x"}};
    for (const Case& c : cases) {
        feed({c.typed});
        resbuf rb;
        int st = acedGetFileD("Enter Filename for Dump File", c.def, c.ext, 37, &rb);
        EXPECT_EQ(st, c.status) << c.typed;
        if (st == RTNORM) {
            EXPECT_EQ(rb.restype, RTSTR);
            EXPECT_STREQ(rb.resval.rstring, c.name);
            // The name was allocated for the caller, who has to free it.
            acutDelString(rb.resval.rstring);
        }
    }
    EXPECT_NE(out.text.find("Enter Filename for Dump File: dump\n"), std::string::npos);
    EXPECT_NE(out.text.find("Enter Filename for Dump File <old.rgd>: \n"), std::string::npos);
}

TEST(AcEdPrompts, VariablesTellTheEditor) {
    OutputCapture out;
    EventRecorder rec;
    AcEdSystemVariables& vars = AcEdSystemVariables::instance();
    vars.defineInteger("FILEDIA", 1, false, 0, 1);
    vars.defineString("TESTRO", "fixed", true);
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = 0;
    EXPECT_EQ(acedSetVar("filedia", &rb), RTNORM);
    rb.resval.rint = 7;
    EXPECT_EQ(acedSetVar("FILEDIA", &rb), RTREJ);
    resbuf got;
    ASSERT_EQ(acedGetVar("FILEDIA", &got), RTNORM);
    EXPECT_EQ(got.restype, RTSHORT);
    EXPECT_EQ(got.resval.rint, 0);
    EXPECT_EQ(acedGetVar("NO_SUCH_VARIABLE", &got), RTERROR);
    resbuf s;
    s.restype = RTSTR;
    char v[] = "new";
    s.resval.rstring = v;
    EXPECT_EQ(acedSetVar("TESTRO", &s), RTREJ);
    // The number at the end of a sysVarChanged entry tells success, not the value: setting 0 gives
    // 1, the refused 7 gives 0. The read-only TESTRO is turned down before any event is sent.
    EXPECT_EQ(rec.only({"sysVar"}), (std::vector<std::string>{"sysVarWillChange FILEDIA", "sysVarChanged FILEDIA 1",
                                                               "sysVarWillChange FILEDIA", "sysVarChanged FILEDIA 0"}));
}

TEST(AcEdPrompts, PrintfWritesTheWholeText) {
    OutputCapture out;
    std::string longText(5000, 'x');
    // 5000 letters, a dash, two digits and a line feed make 5004; a smaller fixed buffer would cut
    // the text.
    EXPECT_EQ(acutPrintf("%s-%d\n", longText.c_str(), 42), 5004);
    EXPECT_EQ(out.text, longText + "-42\n");
}
