/*
 * Tests the command processor by feeding it typed answers and comparing the events and the text it
 * produces. feed() pushes a list of answers onto the shared command line, and run() then reads
 * from it, taking command names and whatever the running command asks for, until the input is used
 * up. The fixture adds one host command that waits for a point and one that throws. The processor,
 * the command line and the registered commands are global, so they outlive a single test.
 */
#include <gtest/gtest.h>

#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "tests/host/ap/ApTestSupport.h"

namespace {
struct Processor : ::testing::Test {
    void SetUp() override {
        doc = acDocManagerPtr()->addDocument(std::make_unique<AcDbDatabase>(true, false), "", false);
        // The handler stores acedGetPoint's result in this fixture, so that tests can check how
        // the prompt ended; the point itself is dropped.
        AcEdCommandProcessor::instance().addHostCommand("ASKPOINT", ACRX_CMD::kModal, [this] {
            ads_point p;
            status = acedGetPoint(nullptr, "Specify a point: ", p);
        });
        AcEdCommandProcessor::instance().addHostCommand("THROWS", ACRX_CMD::kModal,
                                                        [] { throw std::runtime_error("broken"); });
    }
    void TearDown() override {
        acDocManagerPtr()->closeDocument(doc);
        // A handler that a test adds to this group captures a local by reference, so it must not
        // stay registered after the test.
        acedRegCmds()->removeGroup("TEST_GROUP");
    }
    void feed(std::vector<std::string> answers, bool script = false) {
        AcEdCommandLine::instance().pushSource(std::make_unique<ListInput>(std::move(answers), script));
    }

    AcApDocument* doc = nullptr;
    int status = 0;
};
}  // namespace

TEST_F(Processor, NotificationsAroundACommandComeInTheHostsOrder) {
    OutputCapture out;
    EventRecorder rec;
    feed({"askpoint", "1,2"});
    AcEdCommandProcessor::instance().run();
    std::vector<std::string> expected = {
        "commandWillStart ASKPOINT",    "lockModeWillChange ASKPOINT", "lockModeChanged ASKPOINT 4",
        "commandEnded ASKPOINT",        "lockModeWillChange #ASKPOINT", "lockModeChanged #ASKPOINT 2"};
    EXPECT_EQ(rec.only({"command", "lockMode"}), expected);
    EXPECT_EQ(status, RTNORM);
    EXPECT_EQ(out.text, "Command: askpoint\nSpecify a point: 1,2\nCommand: ");
}

TEST_F(Processor, CancelFailureUnknownAndVeto) {
    OutputCapture out;
    EventRecorder rec;
    // The cancel answers the first ASKPOINT's prompt; the run then goes on through a failing and
    // an unknown command to the last one, whose "_." prefix does not show in the events.
    feed({"ASKPOINT", "*Cancel*", "THROWS", "NOSUCH", "_.ASKPOINT", "3,4"});
    rec.docs.vetoNext = false;
    AcEdCommandProcessor::instance().run();
    EXPECT_EQ(rec.only({"command", "unknown"}),
              (std::vector<std::string>{"commandWillStart ASKPOINT", "commandCancelled ASKPOINT",
                                        "commandWillStart THROWS", "commandFailed THROWS", "unknownCommand NOSUCH",
                                        "commandWillStart ASKPOINT", "commandEnded ASKPOINT"}));
    EXPECT_NE(out.text.find("Specify a point: *Cancel*\n*Cancel*\n"), std::string::npos);
    EXPECT_NE(out.text.find("; error: broken\n"), std::string::npos);
    EXPECT_NE(out.text.find("Unknown command \"NOSUCH\".  Press F1 for help.\n"), std::string::npos);

    rec.log.clear();
    rec.docs.vetoNext = true;
    feed({"ASKPOINT"});
    AcEdCommandProcessor::instance().run();
    EXPECT_EQ(rec.only({"command", "lockMode"}),
              (std::vector<std::string>{"commandWillStart ASKPOINT", "lockModeWillChange ASKPOINT",
                                        "lockModeChangeVetoed ASKPOINT", "commandFailed ASKPOINT"}));
}

TEST_F(Processor, EnterRepeatsAndApplicationCommandsWinUnlessDotted) {
    OutputCapture out;
    int module = 0;
    acedRegCmds()->addCommand("TEST_GROUP", "ASKPOINT", nullptr, ACRX_CMD::kModal, [&] { ++module; });
    // ASKPOINT and the empty line after it run the module's handler, which takes no input: 2
    // calls. The dotted name reaches the host command and takes 5,5; the next empty line repeats
    // it with its dot, so 6,6 goes to the host command too.
    feed({"ASKPOINT", "", ".ASKPOINT", "5,5", "", "6,6"});
    AcEdCommandProcessor::instance().run();
    EXPECT_EQ(module, 2);
    EXPECT_EQ(AcEdCommandProcessor::instance().lastCommand(), ".ASKPOINT");  // repeated as typed
}

TEST_F(Processor, ScriptEndingInsideAPromptCancelsTheCommand) {
    OutputCapture out;
    EventRecorder rec;
    feed({"after"});  // what comes after the script still runs
    // Pushed last, so read first.
    feed({"ASKPOINT"}, true);
    AcEdCommandProcessor::instance().run();
    EXPECT_EQ(status, RTCAN);
    EXPECT_NE(out.text.find("Script 'test.scr' ended while a command was waiting for input.\n"), std::string::npos);
    EXPECT_EQ(rec.only({"commandCancelled", "unknownCommand"}),
              (std::vector<std::string>{"commandCancelled ASKPOINT", "unknownCommand AFTER"}));
}

TEST_F(Processor, LockModesDuringAndBetweenCommands) {
    AcAp::DocLockMode during = AcAp::kNone, mine = AcAp::kNone, others = AcAp::kNone;
    AcEdCommandProcessor::instance().addHostCommand("PEEK", ACRX_CMD::kModal, [&] {
        // The argument decides whether the caller's own lock counts: true gives kWrite during the
        // command, false gives kNotLocked.
        during = doc->lockMode(true);
        mine = doc->myLockMode();
        others = doc->lockMode(false);
    });
    OutputCapture out;
    feed({"PEEK"});
    AcEdCommandProcessor::instance().run();
    EXPECT_EQ(during, AcAp::kWrite);
    EXPECT_EQ(mine, AcAp::kWrite);
    EXPECT_EQ(others, AcAp::kNotLocked);
    EXPECT_EQ(doc->lockMode(true), AcAp::kNotLocked);
    EXPECT_TRUE(doc->isQuiescent());
}
