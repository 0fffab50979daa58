/*
 * Pins down when component hooks run: on adding, enabling, reparenting, template building,
 * destruction, pausing and quitting. Recorders write each hook to the fixture's journal, and
 * Scripted adds an action in the middle of a chosen frame. A test sets up objects, often drains
 * the journal to drop the setup lines, then steps frames and compares the whole list. Order within
 * a list therefore matters as much as its content, and the number after '#' ties a line to its
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "hook_journal.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
    HookJournal journal;

    // Returns the component so that a test can disable or destroy it later.
    Recorder* Add(GameObject* o, const std::string& label) {
        return o->AddComponent<Recorder>(&journal, label);
    }
};

// Runs an action from inside its own Update on the given frame.
class Scripted : public Recorder {
  public:
    Scripted(HookJournal* journal, std::string label, int64_t frame, std::function<void()> action)
        : Recorder(journal, std::move(label)), frame_(frame), action_(std::move(action)) {}

  protected:
    void Update() override {
        Recorder::Update();
        // The Update line is written first, so whatever the action adds to the journal follows it.
        if (Time::frameCount() == frame_) action_();
    }

  private:
    int64_t frame_;
    std::function<void()> action_;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentSoAnObjectMadeOnFirstUseIsReady) {
    // Its Awake creates a helper on first use and looks at it at once.
    class Creator : public Recorder {
      public:
        explicit Creator(HookJournal* j) : Recorder(j, "creator"), j_(j) {}
        // A copy of the journal taken while Awake is still running. It already holds the helper's
        // OnEnable, which shows that AddComponent finished the helper's hooks before it returned.
        Lines seenInAwake;

      protected:
        void Awake() override {
            Recorder::Awake();
            GameObject::Create("helper")->AddComponent<Recorder>(j_, "helper");
            seenInAwake = j_->lines;
        }

      private:
        HookJournal* j_;
    };

    Creator* creator = GameObject::Create("o")->AddComponent<Creator>(&journal);

    EXPECT_EQ(creator->seenInAwake, (Lines{"creator.Awake", "helper.Awake", "helper.OnEnable"}));
    EXPECT_EQ(journal.Take(),
              (Lines{"creator.Awake", "helper.Awake", "helper.OnEnable", "creator.OnEnable"}));
}

TEST_F(LifecycleTest, StartPrecedesTheFirstUpdateAndComponentsAddedMidFrameStartNextFrame) {
    // Adds a component from its Start.
    class StartsAnother : public Recorder {
      public:
        StartsAnother(HookJournal* j) : Recorder(j, "s"), j_(j) {}

      protected:
        void Start() override {
            Recorder::Start();
            GameObject::Create("c")->AddComponent<Recorder>(j_, "c");
        }

      private:
        HookJournal* j_;
    };
    GameObject* a = GameObject::Create("a");
    // The action runs in the Update of frame 1, when that frame's starts are over, so b has to
    // wait for frame 2. The component c is added during the starts themselves and waits just the
    // same.
    a->AddComponent<Scripted>(&journal, "a", 1, [&] { Add(GameObject::Create("b"), "b"); });
    GameObject::Create("s")->AddComponent<StartsAnother>(&journal);
    journal.Take();

    game.Step(2);

    // In frame 2 c comes before b in every stage because it was added first, during Start and not
    // during Update.
    EXPECT_EQ(journal.Take(),
              (Lines{
                  "a.Start#1",  "s.Start#1",      "c.Awake",        "c.OnEnable",  // added inside s's Start
                  "a.Update#1", "b.Awake",        "b.OnEnable",                    // added inside a's Update
                  "s.Update#1", "a.LateUpdate#1", "s.LateUpdate#1",                // b and c have not started
                  "c.Start#2",  "b.Start#2",      "a.Update#2",     "s.Update#2",     "c.Update#2",
                  "b.Update#2", "a.LateUpdate#2", "s.LateUpdate#2", "c.LateUpdate#2", "b.LateUpdate#2",
              }));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsGetNoFrameHooks) {
    GameObject* parent = GameObject::Create("parent");
    // Set before the child gets its component, so that adding the component runs no Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    Add(child, "child");
    Recorder* off = Add(GameObject::Create("off"), "off");
    // The component woke on an active object when it was added, so disabling it gives an OnDisable
    // after the Awake and OnEnable already written.
    off->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"off.Awake", "off.OnEnable", "off.OnDisable"}));

    game.Step();
    EXPECT_EQ(journal.Take(), Lines{}) << "nothing woke under an inactive parent, nothing ran while disabled";

    // The child's postponed Awake runs now, inside SetActive. The other component had its Awake
    // when it was added and gets only OnEnable.
    parent->SetActive(true);
    off->SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"child.Awake", "child.OnEnable", "off.OnEnable"}));
    // Neither component has started yet, so both get Start here, in frame 2, although frame 1 has
    // already passed.
    game.Step();
    EXPECT_EQ(journal.Take(), (Lines{"child.Start#2", "off.Start#2", "child.Update#2", "off.Update#2",
                                     "child.LateUpdate#2", "off.LateUpdate#2"}));

    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.Take(), (Lines{"child.OnDisable"}));
    game.Step();
    EXPECT_EQ(journal.Take(), (Lines{"off.Update#3", "off.LateUpdate#3"}));

    // Moving the child out from under the inactive parent re-enables it.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"child.OnEnable"}));
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterTheBuildParentsBeforeChildrenInOrderAdded) {
    // Both this -1 and the 99 below are values the checks reject, so a skipped Awake or a builder
    // that never ran cannot pass unnoticed.
    int childrenSeenInAwake = -1;
    class CountsChildren : public Recorder {
      public:
        CountsChildren(HookJournal* j, int* seen) : Recorder(j, "root2"), seen_(seen) {}

      protected:
        void Awake() override {
            Recorder::Awake();
            *seen_ = transform()->childCount();
        }

      private:
        int* seen_;
    };
    size_t linesDuringBuild = 99;
    // The builder captures this test's locals by reference, so it must not be instantiated once
    // the test has returned.
    Templates::Register("tree", [&]() {
        GameObject* root = GameObject::Create("root");
        GameObject* child = GameObject::Create("child", root->transform());
        GameObject* grandchild = GameObject::Create("grandchild", child->transform());
        // Added child first: the wake order still puts the parent first.
        Add(grandchild, "grandchild");
        Add(child, "child");
        Add(root, "root1");
        root->AddComponent<CountsChildren>(&journal, &childrenSeenInAwake);
        linesDuringBuild = journal.lines.size();
        return root;
    });
    GameObject* holder = GameObject::Create("holder");
    // An offset holder tells world from local position: the x of 1 passed to Instantiate is a
    // world coordinate, so the local x becomes 1 - 10 = -9.
    holder->transform()->SetLocalPosition({10, 0, 0});

    GameObject* tree = Templates::Instantiate("tree", Vec3{1, 2, 3}, holder->transform());

    EXPECT_EQ(linesDuringBuild, 0u) << "no Awake while the builder runs";
    EXPECT_EQ(childrenSeenInAwake, 1);
    // Each component gets its OnEnable right after its own Awake, before the next component wakes.
    // The two on the root keep the order in which they were added.
    EXPECT_EQ(journal.Take(),
              (Lines{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake",
                     "child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
    // Stops the test on null, since the lines below use the pointer.
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->transform()->parent(), holder->transform());
    EXPECT_EQ(tree->transform()->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(tree->transform()->localPosition(), (Vec3{-9, 2, 3}));
}

TEST_F(LifecycleTest, UnknownTemplateIsLoggedAndGivesNull) {
    testing::LogCapture log;
    EXPECT_EQ(Templates::Instantiate("missing"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              Lines{"Template \"missing\" cannot be instantiated: no template of that name"});
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenDisablesAllBeforeDestroyingAll) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Add(parent, "parent");
    Add(child, "child");
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Scripted>(&journal, "other", 2, [&] {
        Object::Destroy(child);  // also requested on its own: still one set of hooks
        Object::Destroy(parent);
        // Reads the name after both requests, to show that the object can still be used within the
        // same frame.
        journal.Add(std::string("still there: ") + parent->name());
    });
    game.Step();
    journal.Take();

    game.Step();

    // Two requests are carried out one after the other, so the child is disabled and destroyed
    // before the parent is even disabled. Disabling everything first applies within one request,
    // as the next test shows with a single tree.
    EXPECT_EQ(journal.Take(),
              (Lines{"parent.Update#2", "child.Update#2", "other.Update#2", "still there: parent",
                     "parent.LateUpdate#2", "child.LateUpdate#2", "other.LateUpdate#2", "child.OnDisable",
                     "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}))
        << "the child was requested first, so it goes first";
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingATreeDisablesEveryComponentBeforeAnyOnDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Add(parent, "p1");
    Add(parent, "p2");
    Add(child, "c");
    // Deactivated before it gets a component, so that component never wakes. With no Awake and no
    // OnEnable behind it, it gets no OnDisable or OnDestroy either.
    GameObject* inactive = GameObject::Create("inactive", parent->transform());
    inactive->SetActive(false);
    Add(inactive, "never-woken");
    journal.Take();

    // Requested between frames, so the tree still lives through the whole next frame and goes at
    // its end.
    Object::Destroy(parent);
    game.Step();

    Lines lines = journal.Take();
    // Frame hooks carry a '#', so this drops the Start, Update and LateUpdate lines and keeps only
    // the teardown.
    std::erase_if(lines, [](const std::string& l) { return l.find('#') != std::string::npos; });
    EXPECT_EQ(lines, (Lines{"p1.OnDisable", "p2.OnDisable", "c.OnDisable", "p1.OnDestroy", "p2.OnDestroy",
                            "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ADestroyedComponentGoesAloneAndItsObjectLivesOn) {
    GameObject* o = GameObject::Create("o");
    Recorder* first = Add(o, "first");
    Add(o, "second");
    game.Step();
    journal.Take();

    // The component still gets its Update and LateUpdate of frame 2 before it goes.
    Object::Destroy(first);
    game.Step();

    EXPECT_EQ(journal.Take(), (Lines{"first.Update#2", "second.Update#2", "first.LateUpdate#2",
                                     "second.LateUpdate#2", "first.OnDisable", "first.OnDestroy"}));
    // Stops the test if the second component is missing, as the next line dereferences it.
    ASSERT_EQ(o->componentCount(), 1);
    EXPECT_EQ(o->GetComponent<Recorder>()->label(), "second");
    game.Step();
    EXPECT_EQ(journal.Take(), (Lines{"second.Update#3", "second.LateUpdate#3"}));
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachEveryWokenComponent) {
    Add(GameObject::Create("active"), "active");
    // Wakes on being added and is disabled afterwards. Pause and quit go by whether a component
    // has woken, not by whether it is enabled now.
    Add(GameObject::Create("disabled"), "disabled")->SetEnabled(false);
    GameObject* later = GameObject::Create("deactivated");
    Add(later, "deactivated");
    later->SetActive(false);
    GameObject* asleep = GameObject::Create("asleep");
    // The reverse order of the object above: inactive first, component second, so it never wakes
    // and is left out of the broadcasts.
    asleep->SetActive(false);
    Add(asleep, "asleep");
    journal.Take();

    // No frame has been stepped, so the broadcasts reach components whose Start has not run yet.
    FrameRunner::SetApplicationPaused(true);
    FrameRunner::SetApplicationPaused(true);  // no change: no second broadcast
    FrameRunner::SetApplicationPaused(false);
    FrameRunner::Quit();

    EXPECT_EQ(journal.Take(), (Lines{"active.Pause", "disabled.Pause", "deactivated.Pause", "active.Resume",
                                     "disabled.Resume", "deactivated.Resume", "active.Quit", "disabled.Quit",
                                     "deactivated.Quit"}));
}

}  // namespace
}  // namespace engine
