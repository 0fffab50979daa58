/*
 * Checks the in-game booster buttons against a set of plain values that stand behind their
 * getters. A test changes those values, steps a frame and looks at which state the button chose
 * and which of its parts are active. The panel is built on demand, because some values, such as
 * the owned meteor count, have to be in place before it is made. Clicks go the other way, from a
 * tapped button through its handler into a counter in the same values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "engine/ui/button.h"
#include "frame/helper.h"
#include "play_hud_fixture.h"
#include "progress/progress_manager.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_ingame_booster_button_script.h"

namespace {

using State = UIIngameBoosterButtonScript::ButtonState;

// What one button's getters answer; the test changes it between frames.
struct BoosterFacts {
    int count = 3;
    bool locked = false;
    bool activated = false;
    bool infinity = false;
    int secondsRemaining = 0;
    int clicks = 0;
};

// The lambdas hold a reference, not a copy, so a later change to the facts reaches the button
// without another Setup. The facts object must therefore outlive the use of the item.
UIIngameBoosterPanelItem ItemFor(BoosterFacts& facts) {
    return {[&facts] { ++facts.clicks; },
            [&facts] { return facts.count; },
            [&facts] { return facts.locked; },
            [&facts] { return facts.activated; },
            [&facts] { return facts.infinity; },
            [&facts] { return facts.secondsRemaining; }};
}

class BoosterButtonTest : public ui_testing::PlayHudTest {
  protected:
    // Can be called again within a test to build the panel anew. The step gives the buttons one
    // frame to read their getters.
    void MakePanel() {
        manager->InitializeIngameBoosterPanel(ItemFor(laser), ItemFor(spin), ItemFor(meteor));
        game.Step();
    }
    // Looked up through the manager at each call, so that a rebuilt panel does not leave the test
    // with an old pointer.
    UIIngameBoosterButtonScript* Laser() const {
        return manager->uiLaserButton.Get()->GetComponent<UIIngameBoosterButtonScript>();
    }
    static bool On(const engine::GameObject* part) { return part->activeSelf(); }

    BoosterFacts laser;
    BoosterFacts spin;
    BoosterFacts meteor;
};

// The precedence is locked, then infinity, then activated, then default. The count and the plus
// belong to the default state: with none left the plus joins the number, but an activated booster
// with a count of 0 shows a checkmark and no plus.
TEST_F(BoosterButtonTest, EachFrameTheFirstMatchingRulePicksTheStateAndItsParts) {
    struct Case {
        const char* name;
        bool locked, infinity, activated;
        int count;
        State state;
        bool glow, lock, number, checkmark, infinityMark, timer, plus;
    };
    const std::vector<Case> cases{
        {"default", false, false, false, 3, State::Default, false, false, true, false, false, false, false},
        {"default, none left", false, false, false, 0, State::Default, false, false, true, false, false, false, true},
        {"activated", false, false, true, 0, State::Activated, true, false, false, true, false, false, false},
        {"unlimited", false, true, false, 0, State::InfinityMode, true, false, false, false, true, true, false},
        {"unlimited beats activated", false, true, true, 3, State::InfinityMode, true, false, false, false, true, true,
         false},
        {"locked beats everything", true, true, true, 0, State::Locked, false, true, false, false, false, false, false},
    };
    MakePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facts take count, locked, activated, infinity, which is not the order of the case's
        // own fields. Assigning into the same object keeps the references in the getters valid.
        laser = {c.count, c.locked, c.activated, c.infinity, 60, 0};
        game.Step();
        const UIIngameBoosterButtonScript* button = Laser();
        EXPECT_EQ(button->currentState, c.state);
        EXPECT_EQ(On(button->activatedGlow), c.glow);
        EXPECT_EQ(On(button->lockSymbol), c.lock);
        EXPECT_EQ(On(button->number), c.number);
        EXPECT_EQ(On(button->checkmark), c.checkmark);
        EXPECT_EQ(On(button->infinity), c.infinityMark);
        EXPECT_EQ(On(button->timer), c.timer);
        EXPECT_EQ(On(button->plus), c.plus);
        // Grey only while locked.
        EXPECT_EQ(button->button->GetComponent<engine::Image>()->material(),
                  c.locked ? engine::UIMaterial::Greyscale : engine::UIMaterial::Default);
    }
}

// A button that reapplied its state in every frame would hide the number again while locked, and
// the middle check would fail.
TEST_F(BoosterButtonTest, AStateIsAppliedOnlyWhenItChanges) {
    MakePanel();
    laser.locked = true;
    game.Step();
    UIIngameBoosterButtonScript* button = Laser();
    // Something else shows the count meanwhile; staying locked does not undo it.
    button->number->SetActive(true);
    game.Step();
    EXPECT_TRUE(On(button->number));
    laser.locked = false;
    game.Step();
    EXPECT_EQ(button->currentState, State::Default);
    EXPECT_FALSE(On(button->lockSymbol));
}

TEST_F(BoosterButtonTest, UnlimitedModeCountsDownInTheTimer) {
    MakePanel();
    laser.infinity = true;
    // 3725 s is 1 h 2 min 5 s, so the values cover hours, seconds alone and the end. The infinity
    // flag stays set at 0, so the timer is still being written.
    for (const int seconds : {3725, 59, 0}) {
        laser.secondsRemaining = seconds;
        game.Step();
        EXPECT_EQ(Laser()->timerText->text(), Helper::GetFormattedTimeRemaining(seconds, "Finished", true)) << seconds;
    }
}

TEST_F(BoosterButtonTest, TheCountShowsAndATapReachesOnlyTheLatestHandler) {
    // Set before the panel is made, so that its first frame already shows 7.
    laser.count = 7;
    MakePanel();
    EXPECT_EQ(manager->uiLaserButton.Get()->GetComponent<UIDisplayCounterScript>()->counterText->text(), "7");
    Tap(Laser()->button);
    EXPECT_EQ(laser.clicks, 1);
    EXPECT_EQ(spin.clicks, 0);

    BoosterFacts other;
    // Replaces the handler instead of adding one, so the old counter stays at 1. The null getters
    // also have to be tolerated by the frames that run next.
    Laser()->Setup(ItemFor(other).OnClick, nullptr, nullptr, nullptr, nullptr, nullptr);
    game.StepSeconds(0.6);  // past the double-tap guard
    Tap(Laser()->button);
    EXPECT_EQ(laser.clicks, 1);
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(BoosterButtonTest, TheMeteorButtonIsLeftOutWhileSwitchedOffAndNoneOwned) {
    // The meteor facts still answer a count of 3 here, so it is the count in ProgressManager that
    // decides whether the button appears.
    MakePanel();
    EXPECT_FALSE(manager->uiMeteorButton);
    // Must exist before the position is asked for, since that call writes the message looked for
    // below.
    engine::testing::LogCapture log;
    EXPECT_EQ(manager->GetMeteorButtonPosition(), engine::Vec3{});
    EXPECT_TRUE(log.Contains("meteor"));
    const engine::GameObject* laserButton = manager->uiLaserButton.Get();
    // With the manager's own reference empty, the switched-off button is reached as the third
    // child of the row that holds the laser button.
    const engine::GameObject* meteorButton = laserButton->transform()->parent()->GetChild(2)->gameObject();
    EXPECT_FALSE(meteorButton->activeSelf());

    // Owning one brings it back on the next level.
    ProgressManager::Instance()->AddToMeteorCount(1);
    MakePanel();
    ASSERT_TRUE(manager->uiMeteorButton);
    EXPECT_TRUE(manager->uiMeteorButton.Get()->activeSelf());
}

TEST_F(BoosterButtonTest, ButtonPositionsAreTheFacesAtTheBottomRightClearOfTheCentre) {
    // Without a meteor the third position would be the zero vector and not a real button place.
    ProgressManager::Instance()->AddToMeteorCount(1);
    MakePanel();
    const engine::Vec3 positions[] = {manager->GetLaserButtonPosition(), manager->GetSpinButtonPosition(),
                                      manager->GetMeteorButtonPosition()};
    // Compares with the inner button, the face that is tapped, and not with the root object that
    // the manager holds.
    EXPECT_NEAR(positions[0].x, Laser()->button->transform()->position().x, 1e-4f);
    const engine::Canvas* canvas = manager->GetUICanvas();
    for (const engine::Vec3& at : positions) {
        // On a screen of 540 by 960 the bounds are x above 270 and y below 192, with y counted
        // from the bottom.
        const engine::Vec2 screen = canvas->WorldToScreen(at);
        // Right of the middle, in the lowest fifth: the shooter and its queue
        // keep the bottom centre and left.
        EXPECT_GT(screen.x, 540 * 0.5f);
        EXPECT_LT(screen.y, 960 * 0.2f);
    }
    EXPECT_LT(positions[0].x, positions[1].x);
    EXPECT_LT(positions[1].x, positions[2].x);
}

}  // namespace
