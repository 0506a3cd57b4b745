/*
 * Exercises the registry that maps runtime classes to handlers and names to views, and that sends
 * calls on an object to the handlers along its class chain. The test handlers write their tags to
 * one shared log, so the order of a dispatch, and where it stopped, can be read from the log
 * afterwards. The registry is a singleton that outlives a single test: the fixture tears it down
 * before and after, and the next call to instance() builds a new one. Handlers and views are
 * handed over with new and are deleted by deInit(), unless they were removed first.
 */
#include "core/RixDwgProbix.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/rx/AcRxClass.h"
#include "host/aec/AecSettingsStore.h"
#include "core/RixAcRxClassDbHandler.h"
#include "core/RixAcRxClassUiHandler.h"
#include "core/RixDesc.h"
#include "core/RixResourceString.h"

namespace {

// Three classes in a chain below the root: root <- middle <- leaf.
AcRxClass* middleClass() {
    // Made once per process, because descriptors are found by name and must stay the same for
    // later tests.
    static AcRxClass* cls = newAcRxClass("RixTestRegistryMiddle", "AcRxObject");
    return cls;
}
AcRxClass* leafClass() {
    // The parent has to exist first, since the leaf refers to it by name.
    middleClass();
    static AcRxClass* cls = newAcRxClass("RixTestRegistryLeaf", "RixTestRegistryMiddle");
    return cls;
}

// The dispatch picks handlers by what isA() returns, so this object reaches those of leaf, middle
// and root.
class LeafObject : public AcRxObject {
public:
    AcRxClass* isA() const override { return leafClass(); }
};

// Shared by the database and UI handlers and by the frame hook, which makes their relative order
// visible. SetUp empties it.
std::vector<std::string>& callLog() {
    static std::vector<std::string> log;
    return log;
}

// Logs its tag before it throws, so the log also shows the handler that failed.
class LoggingDbHandler : public RixAcRxClassDbHandler {
public:
    explicit LoggingDbHandler(std::string tag, bool throws = false) : m_tag(std::move(tag)), m_throws(throws) {}
    bool expand(AcRxObject*, void*, RixDbTree*) const override {
        callLog().push_back(m_tag);
        if (m_throws) throw std::runtime_error("handler failed");
        return true;
    }
    std::string m_tag;
    bool m_throws;
};

// Adds one line, or throws after adding it.
class LineHandler : public RixAcRxClassDbHandler {
public:
    LineHandler(const char* label, bool throws) : m_label(label), m_throws(throws) {}
    bool summaryInfo(const AcRxObject*, AecDesc& desc) const override {
        desc.stream(m_label, "x");
        if (m_throws) throw std::bad_alloc();
        return true;
    }
    const char* m_label;
    bool m_throws;
};

// Only selectionChanged can throw, and it throws an int, which a catch of std::exception would
// miss.
class LoggingUiHandler : public RixAcRxClassUiHandler {
public:
    explicit LoggingUiHandler(std::string tag, bool throws = false) : m_tag(std::move(tag)), m_throws(throws) {}
    bool selectionChanged(const AcRxObject*) const override {
        callLog().push_back(m_tag);
        if (m_throws) throw 42;
        return true;
    }
    bool popupCallback(const AcRxObject*, unsigned int command) const override {
        callLog().push_back(m_tag + ":" + std::to_string(command));
        return true;
    }
    void registerViews() override { callLog().push_back(m_tag + " views"); }
    std::string m_tag;
    bool m_throws;
};

// Goes up and down with the views, so zero after deInit() means that the registry deleted what it
// was given.
int s_viewsAlive = 0;

// Answers with a fixed list of names. The pointers are kept, not copied, so the names must outlive
// the view, as literals do.
class NamedView : public RixAcRxClassView {
public:
    explicit NamedView(std::vector<const char*> names) : m_names(std::move(names)) { ++s_viewsAlive; }
    ~NamedView() override { --s_viewsAlive; }
    bool getViewNames(RixStringArray& names) const override {
        for (const char* n : m_names) names.emplace_back(n);
        return !m_names.empty();
    }
    RixFrameViewType getViewType() const override { return kSummaryView; }
    CWnd* createWndDisplay(const char*, CWnd*, unsigned int) override { return nullptr; }
    std::vector<const char*> m_names;
};

// The cast holds only while the handlers in the array are LoggingDbHandler objects; do not pass an
// array with other kinds.
std::vector<std::string> tags(const RixDbHandlerArray& handlers) {
    std::vector<std::string> out;
    for (auto* h : handlers) out.push_back(static_cast<LoggingDbHandler*>(h)->m_tag);
    return out;
}

class RixDwgProbixTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes before the values are removed, because deInit() writes the preferences of a live
        // registry to the store. The other way round, settings of an earlier test would come back
        // as defaults here.
        RixDwgProbix::deInit();
        store()->removeValue("Preferences", "IntegerDisplay");
        store()->removeValue("Preferences", "EntRefDisplay");
        callLog().clear();
        RixDwgProbix::setFrameHooks({});
    }
    void TearDown() override {
        RixDwgProbix::deInit();
        RixDwgProbix::setFrameHooks({});
    }
    static AecSettingsStore* store() { return AecSettingsStore::application(resourceModuleName()); }
    RixDwgProbix* registry() { return RixDwgProbix::instance(); }
    // root: r1, r2; middle: m1; leaf: l1
    void registerChain() {
        // The leaf is registered first and the two root handlers are split up, so the expected
        // order can come only from the class chain, and within one class from the order of
        // registration.
        registry()->addDbHandler(leafClass(), new LoggingDbHandler("l1"));
        registry()->addDbHandler(AcRxObject::desc(), new LoggingDbHandler("r1"));
        registry()->addDbHandler(middleClass(), new LoggingDbHandler("m1"));
        registry()->addDbHandler(AcRxObject::desc(), new LoggingDbHandler("r2"));
    }
};

TEST_F(RixDwgProbixTest, HandlersAreCollectedAlongTheClassChainInBothOrders) {
    registerChain();
    RixDbHandlerArray base, derived;
    // The two orders reverse the classes but not the handlers within a class: r1 stays before r2
    // in both.
    EXPECT_TRUE(registry()->getDbHandlers(leafClass(), base, RixDwgProbix::kBaseClassFirst));
    EXPECT_EQ(tags(base), (std::vector<std::string>{"r1", "r2", "m1", "l1"}));
    EXPECT_TRUE(registry()->getDbHandlers(leafClass(), derived, RixDwgProbix::kDerivedClassFirst));
    EXPECT_EQ(tags(derived), (std::vector<std::string>{"l1", "m1", "r1", "r2"}));

    // Any order but 2 is base class first; what `out` held stays in front.
    RixDbHandlerArray out = {base[3]};
    EXPECT_TRUE(registry()->getDbHandlers(middleClass(), out, static_cast<RixDwgProbix::SortOrder>(0)));
    EXPECT_EQ(tags(out), (std::vector<std::string>{"l1", "r1", "r2", "m1"}));
}

TEST_F(RixDwgProbixTest, AClassWithoutHandlersLeavesTheOutputAlone) {
    registry()->addDbHandler(leafClass(), new LoggingDbHandler("l1"));
    RixDbHandlerArray out;
    registry()->getDbHandlers(leafClass(), out, RixDwgProbix::kBaseClassFirst);
    // The leaf's handler does not count for its base class. The result tells whether this call
    // found any handler, so it is false although the array still holds l1.
    EXPECT_FALSE(registry()->getDbHandlers(middleClass(), out, RixDwgProbix::kBaseClassFirst));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_FALSE(registry()->getDbHandlers(nullptr, out, RixDwgProbix::kDerivedClassFirst));
}

TEST_F(RixDwgProbixTest, DispatchCallsBaseClassFirstAndFollowsRegistrationChanges) {
    registerChain();
    LeafObject object;
    // The logging handlers ignore the parent item and the tree, so null will do for both.
    registry()->expand(&object, nullptr, nullptr);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"r1", "r2", "m1", "l1"}));

    // A handler registered twice is removed twice; the others keep their order.
    auto* twice = new LoggingDbHandler("m2");
    registry()->addDbHandler(middleClass(), twice);
    registry()->addDbHandler(middleClass(), twice);
    callLog().clear();
    // The same class was dispatched before the registration, so a handler list remembered from
    // then would lack both m2 entries.
    registry()->expand(&object, nullptr, nullptr);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"r1", "r2", "m1", "m2", "m2", "l1"}));
    EXPECT_TRUE(registry()->removeDbHandler(middleClass(), twice));
    callLog().clear();
    registry()->expand(&object, nullptr, nullptr);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"r1", "r2", "m1", "l1"}));
    EXPECT_TRUE(registry()->removeDbHandler(AcRxClass::desc(), twice));  // no array: still true
    delete twice;  // removal hands the handler back

    // Both calls return false and the database handlers stay: the next dispatch still runs r1, r2,
    // m1 and l1, which makes four entries.
    EXPECT_FALSE(registry()->removeAllDbHandlers(leafClass(), true, true));
    EXPECT_FALSE(registry()->removeAllUiHandlers(leafClass(), true, true));
    callLog().clear();
    registry()->expand(&object, nullptr, nullptr);
    EXPECT_EQ(callLog().size(), 4u);
}

TEST_F(RixDwgProbixTest, AThrowingHandlerEndsTheDispatchSilently) {
    registry()->addDbHandler(AcRxObject::desc(), new LoggingDbHandler("r1"));
    registry()->addDbHandler(middleClass(), new LoggingDbHandler("m1", true));
    registry()->addDbHandler(leafClass(), new LoggingDbHandler("l1"));
    LeafObject object;
    EXPECT_NO_THROW(registry()->expand(&object, nullptr, nullptr));
    // m1 logged itself and then threw, so l1 was not reached and the exception did not get out to
    // the caller.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"r1", "m1"}));
    EXPECT_NO_THROW(registry()->expand(nullptr, nullptr, nullptr));
}

TEST_F(RixDwgProbixTest, ADescriptionKeepsTheLinesAddedBeforeAHandlerThrew) {
    registry()->addDbHandler(AcRxObject::desc(), new LineHandler("root", false));
    registry()->addDbHandler(middleClass(), new LineHandler("middle", true));
    registry()->addDbHandler(leafClass(), new LineHandler("leaf", false));
    LeafObject object;
    RixDesc desc;
    // The middle handler adds its line and then throws, so the root's and its own line remain and
    // the leaf is not asked. That gives two lines.
    registry()->summaryInfo(&object, desc);
    AecRmCString label;
    ASSERT_EQ(desc.count(), 2);
    EXPECT_STREQ(desc.getLabel(0, label), "root");
    EXPECT_STREQ(desc.getLabel(1, label), "middle");
}

TEST_F(RixDwgProbixTest, SelectionChangesReachTheFrameEvenAfterAThrowingHandler) {
    // Static so that the lambda can set it without a capture. It is set to null separately because
    // a static keeps its value if the test runs again in the same process.
    static const AcRxObject* s_framed;
    s_framed = nullptr;
    RixDwgProbix::FrameHooks hooks;
    hooks.selectionChanged = [](const AcRxObject* object, RixUiDwgProbixTreeView*) {
        s_framed = object;
        callLog().push_back("frame");
    };
    RixDwgProbix::setFrameHooks(hooks);
    registry()->addUiHandler(middleClass(), new LoggingUiHandler("u1", true));
    registry()->addUiHandler(leafClass(), new LoggingUiHandler("u2"));
    // Adding a UI handler calls its registerViews() at once, before any object is selected.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"u1 views", "u2 views"}));
    callLog().clear();

    LeafObject object;
    registry()->selectionChanged(&object, nullptr);
    // u1 throws, so u2 is skipped, but the frame is still told about the selection and gets the
    // same object.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"u1", "frame"}));
    EXPECT_EQ(s_framed, &object);

    callLog().clear();
    registry()->popupCallback(&object, 7);
    // u1 does not throw from popupCallback, so both handlers get command 7, base class first.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"u1:7", "u2:7"}));
    EXPECT_EQ(registry()->popupMenu(&object), nullptr);
}

TEST_F(RixDwgProbixTest, CurrentSelectionComesFromTheFrameWhenThereIsOne) {
    // SetUp installed empty hooks, and without a frame to ask the selection is the null id.
    EXPECT_TRUE(registry()->curSelection().isNull());
    RixDwgProbix::FrameHooks hooks;
    hooks.curSelection = [] { return AcDbObjectId::fromValue(77); };
    RixDwgProbix::setFrameHooks(hooks);
    EXPECT_EQ(registry()->curSelection().asOldId(), 77u);
}

TEST_F(RixDwgProbixTest, PreferencesAreReadAtStartAndWrittenAtTheEnd) {
    RixDwgProbix* r = registry();
    // SetUp removed both stored values, so these are the built-in defaults.
    EXPECT_EQ(r->intDisplay(), RixDwgProbix::kHexadecimal);
    EXPECT_EQ(r->objectDisplay(), RixDwgProbix::kNameAndHandle);
    r->setIntDisplay(RixDwgProbix::kDecimal);
    // This value leaves the setting as it is, so decimal remains.
    r->setIntDisplay(RixDwgProbix::kAsPreferred);
    EXPECT_EQ(r->intDisplay(), RixDwgProbix::kDecimal);
    r->setObjectDisplay(static_cast<RixDwgProbix::ObjectDisplayType>(5));  // any value is taken
    EXPECT_FALSE(store()->hasValue("Preferences", "IntegerDisplay"));  // written only at the end

    // Ending the registry writes the preferences; the next registry() call below makes a new one,
    // which reads them back.
    RixDwgProbix::deInit();
    int value = -1;
    EXPECT_TRUE(store()->getInt("Preferences", "IntegerDisplay", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(store()->getInt("Preferences", "EntRefDisplay", value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(registry()->intDisplay(), RixDwgProbix::kDecimal);
    EXPECT_EQ(registry()->objectDisplay(), 5);

    // A stored integer display of 2 is no preference and is ignored.
    RixDwgProbix::deInit();
    // Stored while no registry exists, since preferences are read when one is made. The new
    // registry falls back to hexadecimal.
    store()->setInt("Preferences", "IntegerDisplay", 2);
    EXPECT_EQ(registry()->intDisplay(), RixDwgProbix::kHexadecimal);
}

TEST_F(RixDwgProbixTest, ANewRegistryAfterDeInitIsEmpty) {
    registerChain();
    registry()->addView(new NamedView({"Summary"}));
    RixDwgProbix::deInit();
    // Has to be checked before registry() is called again, as that call makes a new registry.
    EXPECT_FALSE(RixDwgProbix::exists());
    EXPECT_EQ(s_viewsAlive, 0);
    RixDbHandlerArray out;
    EXPECT_FALSE(registry()->getDbHandlers(leafClass(), out, RixDwgProbix::kBaseClassFirst));
    EXPECT_EQ(registry()->viewAt("Summary"), nullptr);
}

TEST_F(RixDwgProbixTest, ViewsAreBoundByNameAndListedInBucketOrder) {
    // Buckets of 17 over hash * 33 + byte: "D" 0, "A" and "R" 14, "B" 15, "C" 16.
    auto* first = new NamedView({"A", "B", "C"});
    // For a one-letter name the hash is its byte: R is 82 and 82 - 4 * 17 = 14, and A is 65 and 65
    // - 3 * 17 = 14, so the two share a bucket.
    auto* second = new NamedView({"D", "R"});
    auto* nameless = new NamedView({});
    registry()->addView(first);
    registry()->addView(second);
    // A view without names cannot be looked up, but the registry still owns it and deletes it at
    // the end.
    registry()->addView(nameless);
    EXPECT_EQ(registry()->viewAt("A"), first);
    EXPECT_EQ(registry()->viewAt("R"), second);
    EXPECT_EQ(registry()->viewAt("a"), nullptr);  // names match exactly
    EXPECT_EQ(registry()->viewAt(nullptr), nullptr);

    auto names = [this] {
        // The entry already in the list shows that names are appended and earlier content is kept.
        RixStringArray list = {"kept"};
        EXPECT_TRUE(registry()->getAllViewNames(list));
        std::string joined;
        for (const auto& n : list) joined += std::string(n.GetString()) + " ";
        return joined;
    };
    // Within a bucket the name bound last comes first.
    EXPECT_EQ(names(), "kept D R A B C ");

    // Binding a name again moves it to the new view but not in the listing;
    // the view that had it stays registered and is deleted once at the end.
    auto* third = new NamedView({"A"});
    registry()->addView(third);
    // Adding the same view twice must not lead to a second delete.
    registry()->addView(third);
    EXPECT_EQ(registry()->viewAt("A"), third);
    EXPECT_EQ(registry()->viewAt("B"), first);
    EXPECT_EQ(names(), "kept D R A B C ");
    // The four are first, second, nameless and third; first lost the name A but still serves B and
    // C.
    EXPECT_EQ(s_viewsAlive, 4);
    RixDwgProbix::deInit();
    EXPECT_EQ(s_viewsAlive, 0);
}

TEST_F(RixDwgProbixTest, AHandlerRegisteredTwiceIsDeletedOnce) {
    // Static because a local class cannot use automatic variables of the function around it.
    static int s_alive;
    s_alive = 0;
    struct Counted : RixAcRxClassDbHandler {
        Counted() { ++s_alive; }
        ~Counted() override { --s_alive; }
    };
    auto* handler = new Counted;
    registry()->addDbHandler(leafClass(), handler);
    registry()->addDbHandler(middleClass(), handler);
    // The handler is now held three times under two classes. Deleting it once per entry would
    // destroy it again after the first time, so deInit() has to recognise the repeats.
    registry()->addDbHandler(leafClass(), handler);
    RixDwgProbix::deInit();
    EXPECT_EQ(s_alive, 0);
}

}  // namespace

// An object of whatever class descriptor it is given.
class ObjectOfClass : public AcRxObject {
public:
    // The descriptor is only pointed to and must be alive whenever the object is dispatched.
    explicit ObjectOfClass(AcRxClass* cls) : m_class(cls) {}
    AcRxClass* isA() const override { return m_class; }
    AcRxClass* m_class;
};

// Two classes with different parents share one address in turn. Handlers remembered by address
// alone would give the second class the list root, middle of the first, although its chain leads
// straight to the root.
TEST_F(RixDwgProbixTest, AClassMadeWhereADeletedOneWasGetsItsOwnHandlers) {
    registry()->addDbHandler(AcRxObject::desc(), new LoggingDbHandler("root"));
    registry()->addDbHandler(middleClass(), new LoggingDbHandler("middle"));
    // Both descriptors in the same place, as a class deleted at a module's
    // unload and one made by the next module can be.
    alignas(AcRxClass) unsigned char place[sizeof(AcRxClass)];
    auto* belowMiddle = new (place) AcRxClass("RixTestBelowMiddle", middleClass());
    ObjectOfClass first(belowMiddle);
    registry()->expand(&first, nullptr, nullptr);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"root", "middle"}));
    // Placement new needs the destructor called by hand, and it must run before the storage is
    // used again. The first object's descriptor is gone from here on, so that object must not be
    // dispatched any more.
    belowMiddle->~AcRxClass();

    auto* belowRoot = new (place) AcRxClass("RixTestBelowRoot", AcRxObject::desc());
    ObjectOfClass second(belowRoot);
    callLog().clear();
    registry()->expand(&second, nullptr, nullptr);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"root"}));
    belowRoot->~AcRxClass();
}
