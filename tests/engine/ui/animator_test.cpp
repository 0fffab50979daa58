/*
 * Runs an Animator through four hand-built states on one panel and checks the state name, pose and
 * events that result. The fixture registers the states, transitions and an event listener; each
 * test then sets parameters or calls Play, steps the game and compares. Transitions driven by
 * parameters show up after a step, while Play changes the state and applies its pose within the
 * call.
 */
#include "engine/ui/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A menu panel that slides shut on "isHidden" and winks on a trigger.
class AnimatorTest : public UITest {
protected:
    AnimatorTest() {
        GameObject* panel = MakeImage("Panel", MakeCanvas(), {400, 400})->gameObject();
        group = panel->AddComponent<CanvasGroup>();
        animator = panel->AddComponent<Animator>();
        animator->AddState({"Shown", 0, false, [](float) { return AnimatorPose{Vec3{1, 1, 1}, 1.0f, 0.0f}; }, "", {}});
        // Scale and alpha fall together: at t = 0.25 both are 0.75. The end of the 0.5 s pass
        // raises Closed and leads to Hidden without any parameter.
        animator->AddState({"Hiding", 0.5f, false,
                            [](float t) {
                                return AnimatorPose{Vec3{1 - t, 1 - t, 1}, 1 - t, std::nullopt};
                            },
                            "Hidden", {{1, "Closed"}}});
        animator->AddState({"Hidden", 0, false, [](float) { return AnimatorPose{Vec3{0, 0, 1}, 0.0f, std::nullopt}; },
                            "", {}});
        animator->AddState({"Wink", 0.2f, false,
                            [](float t) { return AnimatorPose{std::nullopt, std::nullopt, 10 * t}; }, "Shown",
                            {{0.5f, "Blink"}}});
        animator->AddTransition({"Shown", "Hiding", "isHidden", AnimatorCondition::BoolTrue});
        animator->AddTransition({"", "Shown", "Reset", AnimatorCondition::Trigger});
        animator->AddTransition({"Hidden", "Shown", "isHidden", AnimatorCondition::BoolFalse});
        animator->AddTransition({"Shown", "Wink", "Wink", AnimatorCondition::Trigger});
        animator->onAnimationEvent().AddListener([this](const std::string& name) { events.push_back(name); });
    }

    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, BoolsAndTriggersMoveThroughTheStatesComponentsDefine) {
    game.Step();
    EXPECT_EQ(animator->currentStateName(), "Shown");

    animator->SetTrigger("Wink");
    game.Step();
    EXPECT_TRUE(animator->IsInState("Wink"));
    // A wink lasts 0.2 s, so 0.25 s covers both the Blink point at 0.1 s and the return to Shown.
    // A trigger still set at that point would start a second wink within the next steps.
    game.StepSeconds(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"Blink"});
    EXPECT_EQ(animator->currentStateName(), "Shown");  // the trigger was used up
    game.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Shown");

    animator->SetBool("isHidden", true);
    EXPECT_TRUE(animator->GetBool("isHidden"));
    game.Step();
    EXPECT_EQ(animator->currentStateName(), "Hiding");
    game.StepSeconds(0.25);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(animator->transform()->localScale().x, 0.5f, 0.05f);
    game.StepSeconds(0.3);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Blink", "Closed"}));
    game.Step(5);
    EXPECT_EQ(animator->currentStateName(), "Hidden");

    // A trigger from any state.
    animator->SetBool("isHidden", false);
    // With isHidden still true, the transition from Shown to Hiding would fire on the step after
    // the reset and fail the second check.
    animator->SetTrigger("Reset");
    game.Step();
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    game.Step();
    EXPECT_EQ(animator->currentStateName(), "Shown");

    // A disabled animator holds its pose; enabling it starts over from the first state.
    animator->SetTrigger("Wink");
    animator->SetEnabled(false);
    game.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    // The wink requested before disabling is withdrawn here, so the steps after enabling must find
    // nothing to fire.
    animator->ResetTrigger("Wink");
    animator->SetEnabled(true);
    game.Step(3);
    EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST_F(AnimatorTest, PlayingFromAPointOfThePassKeepsThePhase) {
    game.Step();
    // Set before Play so that the pass can come to rest: with isHidden false, Hidden would lead
    // straight back to Shown.
    animator->SetBool("isHidden", true);
    animator->Play("Hiding", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Hiding");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f) << "the pose of that point at once";
    // Half of a 0.5 s pass leaves 0.25 s, so 0.3 s is enough here but would not be from the start.
    game.StepSeconds(0.3);
    EXPECT_EQ(animator->currentStateName(), "Hidden") << "the rest of the pass only";
    EXPECT_EQ(events, std::vector<std::string>{"Closed"});

    animator->Play("Wink", 3);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1) << "held to the pass";
    // An unknown state name leaves the current state as it was.
    animator->Play("Missing", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Wink");
}

}  // namespace
}  // namespace engine
