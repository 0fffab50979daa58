/*
 * Checks the HUD of the map scene: which counters appear at which progress, what they show, and
 * what a tap on them does. The fixture is given a number of levels, and tests then adjust the
 * saved progress before or after making a counter to bring it into the wanted state. After a few
 * frames the parts of the counter are read directly, while the result of a tap is read from the
 * overlay message or the popup. Two suites take their level count as a parameter, because it has
 * to reach the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "map/map_scene_hud.h"
#include "map/map_opening_fixture.h"
#include "ui/ui_booster_counter_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_map_corner_buttons.h"
#include "ui/ui_overlay_message_script.h"

namespace {

class MapHudTest : public map_testing::MapOpeningTest {
  protected:
    // The default lets plain tests construct the fixture without arguments, while parameterised
    // ones pass their own count.
    explicit MapHudTest(int levels = 30) : MapOpeningTest(levels) {}

    // Gives an empty string when the overlay is missing, lacks its script or is not shown, so
    // comparing with an empty string means that no message is visible.
    std::string Overlay() const {
        const engine::GameObject* overlay = manager->uiOverlayMessage.Get();
        const auto* script = overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>() : nullptr;
        return script != nullptr && Shown(overlay) ? script->text->text() : "";
    }
    static const UIBoosterCounterScript* StatesOf(const engine::GameObject* counter) {
        return counter->GetComponent<UIBoosterCounterScript>();
    }
    std::string CounterText(const engine::GameObject* counter) {
        return counter->GetComponent<UIDisplayCounterScript>()->counterText->text();
    }
    // The details are tested for null and the groups for presence before either is read, so the
    // order of the conditions matters. Two groups mean that the shop offers both boosters.
    bool ShopIsOpen() const {
        return popup->IsPopupOpen() && popup->currentPopupDetails != nullptr &&
               popup->currentPopupDetails->title == std::optional<std::string>("Shop") &&
               popup->currentPopupDetails->shopItemGroups.has_value() &&
               popup->currentPopupDetails->shopItemGroups->size() == 2;
    }
    // An unlimited laser that began a while ago and runs for another hour.
    static void RunUnlimitedLaser() {
        ProgressManager* progress = ProgressManager::Instance();
        const int now = Helper::getUTCTimeStamp();
        // Starting 60 s in the past puts the present inside the period, with 3600 of its 3660 s
        // left.
        progress->progress.infiniteLaserFromTimestamp = now - 60;
        progress->progress.infiniteLaserUntilTimestamp = now + 3600;
    }
};

struct UnlockCase {
    int levels;
    bool laser;
    bool spin;
};

class MapHudUnlockTest : public MapHudTest, public ::testing::WithParamInterface<UnlockCase> {
  protected:
    // GetParam is static and already set when the test object is constructed, so it can be used
    // here.
    MapHudUnlockTest() : MapHudTest(GetParam().levels) {}
};

TEST_P(MapHudUnlockTest, TheBoosterCountersAppearOnceTheirBoosterIsUnlocked) {
    MapSceneHud::Initialize();
    game.Step(2);
    // Compares two booleans, so a counter that appears too early fails as well as one that is
    // missing.
    EXPECT_EQ(manager->GetLaserCounter() != nullptr, GetParam().laser);
    EXPECT_EQ(manager->GetSpinCounter() != nullptr, GetParam().spin);
    ASSERT_NE(manager->uiStarCounter.Get(), nullptr);
    EXPECT_EQ(CounterText(manager->uiStarCounter.Get()),
              std::to_string(ProgressManager::Instance()->GetTotalStarCount()));
    EXPECT_TRUE(Shown(manager->uiSettingsButton.Get()));
    EXPECT_TRUE(manager->isVisible);
}

// The three cases sit on the thresholds: nothing at 3, the laser from 4, the spin as well from 5.
INSTANTIATE_TEST_SUITE_P(ByLevel, MapHudUnlockTest,
                         ::testing::Values(UnlockCase{3, false, false}, UnlockCase{4, true, false},
                                           UnlockCase{5, true, true}));

TEST_F(MapHudTest, UnlimitedLaserShowsItsCountdownAndTheInfinityMarkAndATapSaysSo) {
    RunUnlimitedLaser();
    engine::GameObject* laser = manager->InitializeLaserCounter(nullptr, true);
    game.Step(2);
    const UIBoosterCounterScript* states = StatesOf(laser);
    EXPECT_TRUE(Shown(states->infinity));
    EXPECT_TRUE(Shown(states->glow));
    EXPECT_FALSE(Shown(states->checkmark));
    EXPECT_FALSE(Shown(states->plusButton));
    EXPECT_EQ(CounterText(laser),
              Helper::GetFormattedTimeRemaining(ProgressManager::Instance()->GetInfiniteLaserSecondsRemaining(0),
                                                "Finished", true));

    Tap(laser);
    // Finding the text at position 0 makes this a prefix test; the remaining time that follows
    // changes with the clock and is left out.
    EXPECT_EQ(Overlay().rfind("Unlimited Laser is on\nfor another ", 0), 0u) << Overlay();
}

TEST_F(MapHudTest, APersistentLaserGlowsWithItsCheckmarkAndATapExplainsIt) {
    ProgressManager::Instance()->SetShouldStartNextLevelWithLaserDueToPersistentLaser(true);
    engine::GameObject* laser = manager->InitializeLaserCounter(nullptr, true);
    game.Step(2);
    const UIBoosterCounterScript* states = StatesOf(laser);
    EXPECT_TRUE(Shown(states->glow));
    EXPECT_TRUE(Shown(states->checkmark));
    EXPECT_FALSE(Shown(states->infinity));
    EXPECT_FALSE(Shown(states->plusButton));
    // Unlike the unlimited state, this one keeps showing the owned count and not a countdown.
    EXPECT_EQ(CounterText(laser), std::to_string(ProgressManager::Instance()->GetLaserCount()));

    Tap(laser);
    EXPECT_EQ(Overlay(), "Laser is on!\nOnce activated, it stays on\nuntil you lose a level.");
}

TEST_F(MapHudTest, WithNoBoosterOnBothCountersShowThePlusAndOpenTheShop) {
    engine::GameObject* laser = manager->InitializeLaserCounter(nullptr, true);
    engine::GameObject* spin = manager->InitializeSpinCounter(nullptr, true);
    // Started after both counters exist, so it also shows that a running period leaves the spin
    // counter's plus in place and does not make it glow.
    RunUnlimitedLaser();  // the spin counter has no booster state of its own
    game.Step(2);
    EXPECT_TRUE(Shown(StatesOf(spin)->plusButton));
    EXPECT_FALSE(Shown(StatesOf(spin)->glow));

    // Ending the period brings the laser counter back to its plus without making it again, as it
    // follows the progress while frames run.
    ProgressManager::Instance()->ResetInfiniteLaserTimestamps();
    game.Step(2);
    EXPECT_TRUE(Shown(StatesOf(laser)->plusButton));
    EXPECT_FALSE(Shown(StatesOf(laser)->glow));
    Tap(spin);
    game.StepSeconds(1.0);
    EXPECT_TRUE(ShopIsOpen()) << "both booster groups, from the spin counter";
    // The first shop has to be closed and gone, or the second check would pass on it without the
    // laser's tap.
    popup->ClosePopup();
    game.StepSeconds(1.0);
    Tap(laser);
    game.StepSeconds(1.0);
    EXPECT_TRUE(ShopIsOpen()) << "and from the laser counter";
    EXPECT_EQ(Overlay(), "");
}

TEST_F(MapHudTest, ACounterMadeForAPopupIsNotAButton) {
    // The false flag is what removes the plus and the tap; the tap must then give neither a shop
    // nor a message.
    engine::GameObject* laser = manager->InitializeLaserCounter(manager->GetUICanvas()->transform(), false);
    EXPECT_FALSE(Shown(StatesOf(laser)->plusButton));
    Tap(laser);
    game.StepSeconds(1.0);
    EXPECT_FALSE(popup->IsPopupOpen());
    EXPECT_EQ(Overlay(), "");
}

TEST_F(MapHudTest, TheCloudButtonGrowsInAndShowsTheBackupStatus) {
    engine::GameObject* object = engine::Templates::Instantiate("UICloudButton", manager->GetUICanvas()->transform());
    const auto* cloud = object->GetComponent<UICloudButtonScript>();
    game.Step(2);
    // Two frames in, the scale is still below 1; the further 0.6 s is enough to finish the growth.
    EXPECT_LT(cloud->button->transform()->localScale().x, 1) << "growing in";
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(cloud->button->transform()->localScale().x, 1);
    // No sign-in yet: the idle status.
    EXPECT_EQ(cloud->text->text(), "Cloud Backup");
    // The idle status shares its symbol with a failed backup, so the symbol alone does not tell
    // the two apart.
    EXPECT_EQ(cloud->symbol->sprite(), cloud->fail);
}

class SocialButtonTest : public MapHudTest, public ::testing::WithParamInterface<int> {
  protected:
    SocialButtonTest() : MapHudTest(GetParam()) {}
};

TEST_P(SocialButtonTest, ShownFromLevelThirtyThreeOn) {
    engine::GameObject* button =
        engine::Templates::Instantiate("UIInstagramButton", manager->GetUICanvas()->transform());
    game.Step(2);
    const auto* script = button->GetComponent<UIInstagramButtonScript>();
    // The expectation follows the constant, while the levels below are fixed. If the constant
    // changes, they must change too, or they no longer lie on both sides of it.
    EXPECT_EQ(Shown(script->button->gameObject()), GetParam() > UIInstagramButtonScript::kHiddenUpToLevel);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, SocialButtonTest, ::testing::Values(32, 33));

}  // namespace
