// Run-time class registration through decorators.
#include <gtest/gtest.h>

#include <memory>

#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/aec/AecRxClassDecorator.h"

namespace {
// A name that is not in the dictionary comes back as null, which the tests use to mean "not
// registered".
AcRxClass* registered(const char* name) { return static_cast<AcRxClass*>(acrxClassDictionary()->at(name)); }
}  // namespace

TEST(FrameworkDecorator, AChildWaitsForItsParentAndLeavesWithItsDecorator) {
    auto child = std::make_unique<AecRxClassDecorator>("FrameworkOrphan", "FrameworkLateParent");
    EXPECT_EQ(child->desc(), nullptr);
    EXPECT_EQ(registered("FrameworkOrphan"), nullptr);
    AecRxClassDecorator* waiting = nullptr;
    // The parent is still missing, so this retry leaves the child waiting; the count covers those
    // left over, and the pointer receives one of them.
    EXPECT_GE(AecRxClassDecorator::registerWaiting(&waiting), 1);
    ASSERT_NE(waiting, nullptr);
    EXPECT_STREQ(waiting->parentClassName(), "FrameworkLateParent");

    // The parent's registration lets the child through.
    auto parent = std::make_unique<AecRxClassDecorator>("FrameworkLateParent", "AcRxObject");
    ASSERT_NE(registered("FrameworkOrphan"), nullptr);
    EXPECT_EQ(child->desc(), registered("FrameworkOrphan"));
    EXPECT_EQ(registered("FrameworkOrphan")->myParent(), registered("FrameworkLateParent"));
    EXPECT_EQ(child->rxInit(), child->desc());  // registered already: nothing happens
    EXPECT_EQ(AecRxClassDecorator::registerWaiting(), 0);

    // The child goes before the parent it derives from, and each decorator takes its own class out
    // of the dictionary.
    child.reset();
    parent.reset();
    EXPECT_EQ(registered("FrameworkOrphan"), nullptr);
    EXPECT_EQ(registered("FrameworkLateParent"), nullptr);
}

TEST(FrameworkDecorator, AClassRemovedBehindItsBackIsRegisteredAgain) {
    AecRxClassDecorator decorator("FrameworkRemoved", "AcRxObject");
    AcRxClass* first = decorator.desc();
    ASSERT_NE(first, nullptr);
    // From here first points to a deleted class. The new one is compared with the dictionary entry
    // and not with first, because the allocator may hand out the same address again.
    deleteAcRxClass(first);
    AcRxClass* second = decorator.rxInit();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(registered("FrameworkRemoved"), second);
}

// GoogleTest runs suites whose name ends in DeathTest before the others, and the threadsafe style
// re-executes the test program for each death statement. The changes to the class dictionary are
// thus made in the child process and do not reach the other tests.
TEST(FrameworkDecoratorDeathTest, ANameHeldByAnotherClassStopsTheHost) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // A platform class's name.
    EXPECT_DEATH(AecRxClassDecorator("AcDbObject", "AcRxObject"), "Class mismatch");
    // Our class replaced by another under its name.
    EXPECT_DEATH(
        {
            AecRxClassDecorator decorator("FrameworkReplaced", "AcRxObject");
            AcRxDictionary* classes = acrxClassDictionary();
            classes->remove("FrameworkReplaced");
            newAcRxClass("FrameworkReplaced", "AcRxObject");
            decorator.rxInit();
        },
        "Class mismatch");
}
