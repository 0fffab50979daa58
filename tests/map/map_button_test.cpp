/*
 * Checks the level buttons of the map: which star images show, how new stars fade in, when a click
 * counts as a tap, and where that tap leads. Each test opens the map at level 40, so button 40 is
 * the highest completed level and 41 the next open one. The clock is set by hand, which lets the
 * tests stop an animation midway. Some tests overwrite a button's level to try another level's
 * rules on the same map.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/device/display.h"
#include "engine/ui/image.h"
#include "events/timed_challenge_manager.h"
#include "map_scene_fixture.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace map_testing {
namespace {

using Looks = std::array<bool, 6>;  // star1On, star2On, star3On, star1Off, star2Off, star3Off

Looks LooksOf(const MapButtonScript& button) {
    return {button.star1On.Get()->activeSelf(),  button.star2On.Get()->activeSelf(),  button.star3On.Get()->activeSelf(),
            button.star1Off.Get()->activeSelf(), button.star2Off.Get()->activeSelf(), button.star3Off.Get()->activeSelf()};
}

float Alpha(const engine::Handle<engine::GameObject>& star) { return star.Get()->GetComponent<engine::Image>()->color().a; }

class MapButtonTest : public MapSceneTest {
  protected:
    void SetUp() override {
        // New Year: a seasonal event runs.
        using namespace std::chrono;
        // Set before the map opens, so that what loads with it already sees this date.
        game.clock().SetUtcNow(sys_days{year{2026} / January / day{5}} + hours{10});
        game.clock().SetLocalOffset({});
        OpenMap(40, 40);
    }

    // The pointer went down at (100, 100) and is now at `at` (pixels).
    void PointerMovedTo(engine::Vec2 at) {
        // Tests give y counted up from the bottom, as buttonDownCache holds it, while the event
        // counts down from the top, hence the flip. The step lets the input arrive before the test
        // clicks.
        engine::Input::Queue({engine::PointerEvent::Kind::Move, at.x, static_cast<float>(engine::Display::Height()) - at.y});
        game.Step();
    }
    bool IsLeavingFor(const char* scene) const {
        return GameManager::instance->sceneTransitionInProgress && GameManager::instance->sceneToOpen == scene;
    }
};

TEST_F(MapButtonTest, StarsShowAsTheLevelHasEarnedThem) {
    MapButtonScript& button = *ButtonOf(41);
    struct Case {
        int stars;
        Looks looks;
    };
    // With 0 stars the off images stay hidden too; from 1 to 3 they fill the rest of the row. A
    // count beyond the row, such as 7, shows nothing at all.
    for (const Case& c : {Case{0, {false, false, false, false, false, false}}, Case{1, {true, false, false, false, true, true}},
                          Case{2, {true, true, false, false, false, true}}, Case{3, {true, true, true, false, false, false}},
                          Case{7, {false, false, false, false, false, false}}}) {
        button.SetupButton(41, true, c.stars);
        EXPECT_EQ(LooksOf(button), c.looks) << c.stars;
    }
}

TEST_F(MapButtonTest, AFirstThreeStarWinFliesTheStarsInOneAfterAnother) {
    MapButtonScript& button = *ButtonOf(41);
    button.SetupButton(41, true, 0);
    // The arguments are the stars held before and the stars newly won. Until the flight starts,
    // the new ones show as off.
    button.InitializeNewStars(0, 3);
    EXPECT_EQ(LooksOf(button), (Looks{false, false, false, true, true, true}));
    bool done = false;
    button.HighlightNewStars(0, 3, [&done] { done = true; });
    // Star n fades in from 0.25 + 0.5 (n - 1) s over 0.5 s.
    game.StepSeconds(0.7);
    EXPECT_GT(Alpha(button.star1On), 0.5f);
    EXPECT_LT(Alpha(button.star1On), 1);
    EXPECT_FLOAT_EQ(Alpha(button.star2On), 0);
    game.StepSeconds(0.5);  // 1.2 s
    EXPECT_FLOAT_EQ(Alpha(button.star1On), 1);
    EXPECT_GT(Alpha(button.star2On), 0.5f);
    EXPECT_LT(Alpha(button.star2On), 1);
    EXPECT_FLOAT_EQ(Alpha(button.star3On), 0);
    game.StepSeconds(0.5);  // 1.7 s
    EXPECT_FLOAT_EQ(Alpha(button.star2On), 1);
    EXPECT_GT(Alpha(button.star3On), 0.5f);
    // The last fade ends at 0.25 + 0.5 * 2 + 0.5 = 1.75 s, yet done comes later, between 2.15 and
    // 2.3 s.
    game.StepSeconds(0.45);  // 2.15 s
    EXPECT_FLOAT_EQ(Alpha(button.star3On), 1);
    EXPECT_FALSE(done);
    game.StepSeconds(0.15);  // 2.3 s
    EXPECT_TRUE(done);
}

TEST_F(MapButtonTest, ImprovingTwoStarsToThreeFliesOnlyTheThird) {
    MapButtonScript& button = *ButtonOf(41);
    button.SetupButton(41, true, 0);
    button.InitializeNewStars(2, 1);
    EXPECT_EQ(LooksOf(button), (Looks{true, true, false, false, false, true}));
    bool done = false;
    button.HighlightNewStars(2, 1, [&done] { done = true; });
    EXPECT_FLOAT_EQ(Alpha(button.star1On), 1);
    EXPECT_FLOAT_EQ(Alpha(button.star3On), 0);
    // The start delay counts flying stars, not star numbers: star 3 is the first to fly here, so
    // it starts at 0.25 s. Two stars fewer save 1 s, and done falls between 1.2 and 1.3 s.
    game.StepSeconds(1.2);
    EXPECT_FALSE(done);
    game.StepSeconds(0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Alpha(button.star3On), 1);
    // Nothing to fly: done at once.
    bool none = false;
    button.HighlightNewStars(3, 1, [&none] { none = true; });
    EXPECT_TRUE(none);
}

TEST_F(MapButtonTest, ADragOfAHundredPixelsIsNotATap) {
    // Level 2 opens without the level-start popup, whatever boosters are offered.
    MapButtonScript& button = *ButtonOf(40);
    button.level = 2;
    // 100 pixels along either axis alone make a drag. These run before the tap below, because a
    // transition once started would fail their check.
    for (const engine::Vec2 at : {engine::Vec2{200, 100}, engine::Vec2{100, 200}}) {
        button.buttonDownCache = {100, 100};
        PointerMovedTo(at);
        button.levelButtonClick();
        EXPECT_FALSE(GameManager::instance->sceneTransitionInProgress) << at.x << "," << at.y;
    }
    button.buttonDownCache = {100, 100};
    // The axes are compared one by one: 99 on each is still a tap, though the straight distance is
    // about 140 pixels.
    PointerMovedTo({199, 199});
    button.levelButtonClick();
    EXPECT_TRUE(IsLeavingFor("Play"));
    EXPECT_EQ(ProgressManager::Instance()->GetActiveLevel(), 2);
}

TEST_F(MapButtonTest, FromLevelFourTheLevelStartPopupComesFirstWhenABoosterIsOffered) {
    ASSERT_FALSE(PlayManager::instance->pregameBoosterDefinitions.empty());
    // Forces the first booster to be on offer, since the popup is skipped when none is.
    PlayManager::instance->pregameBoosterDefinitions.front().IsFirebaseEnabled = [] { return true; };
    ASSERT_TRUE(PlayManager::instance->IsAnyPregameBoosterEnabled());
    MapButtonScript& button = *ButtonOf(40);
    PointerMovedTo({100, 100});
    button.buttonDownCache = {100, 100};
    button.level = 4;
    button.levelButtonClick();
    EXPECT_FALSE(GameManager::instance->sceneTransitionInProgress);
    ASSERT_NE(UIPopupScript::Instance()->currentPopupDetails, nullptr);
    EXPECT_EQ(UIPopupScript::Instance()->currentPopupDetails->title, "Level 4");

    // The pointer still rests on the press point, so this second click is a tap too. Below level 4
    // it leaves directly, even with the booster on offer.
    button.level = 3;
    button.levelButtonClick();
    EXPECT_TRUE(IsLeavingFor("Play"));
    EXPECT_EQ(ProgressManager::Instance()->GetActiveLevel(), 3);
}

TEST_F(MapButtonTest, TheNextLevelCarriesTheMarkOfTheRunningSeasonalEvent) {
    ASSERT_TRUE(TimedChallengeManager::instance->IsEnabled());
    auto* record = TimedChallengeManager::instance->GetCurrentSeasonalEventProgress();
    ASSERT_NE(record, nullptr);
    MapButtonScript& next = *ButtonOf(41);
    game.StepSeconds(0.6);
    engine::GameObject* stamp = next.seasonalEventStamp.Get();
    ASSERT_TRUE(stamp->activeSelf());
    EXPECT_EQ(stamp->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite(),
              TimedChallengeManager::instance->GetTimedChallengeSymbolSmall(*record->GetStringEnumType()).value_or(""));
    EXPECT_FALSE(ButtonOf(40)->seasonalEventStamp.Get()->activeSelf()) << "only the next level is marked";

    // The record is the manager's live one, so claiming it here is enough: the button drops the
    // mark within 0.6 s without being set up again.
    record->isClaimed = true;
    game.StepSeconds(0.6);
    EXPECT_FALSE(stamp->activeSelf());
}

TEST_F(MapButtonTest, AButtonWithoutALevelOpensNothing) {
    MapButtonScript& button = *ButtonOf(40);
    PointerMovedTo({100, 100});
    button.buttonDownCache = {100, 100};
    // With the pointer on the press point, it is the missing level and not the drag check that
    // stops the click.
    button.level = 0;
    button.levelButtonClick();
    EXPECT_TRUE(log.Contains("Level number not set for this button!"));
    EXPECT_FALSE(GameManager::instance->sceneTransitionInProgress);
}

}  // namespace
}  // namespace map_testing
