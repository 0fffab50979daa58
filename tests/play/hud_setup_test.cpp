/*
 * Tests what initializeUIElements builds on top of a level that is already set up: the score bar,
 * the chain of intro popups, the tutorial hand, the decision about an advertisement and the
 * displays of the special levels. A test first arranges the saved progress, then sets the level
 * up, adjusts the board state and at last builds the HUD, because the HUD reads all of these while
 * it is built. Popups are then followed by stepping the game and pressing their action button.
 * Tables of cases share one scene and one progress, so they reset what an earlier case would leave
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "play/level_ui_fixture.h"
#include "build_settings.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_level_scores_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_progress_bar_script.h"

namespace {

using BN = PlayManager::BN;

// No set-up on scene load: each test sets the level up itself, then builds
// the HUD.
class HudSetupTest : public level_testing::LevelWithUiTest {
  protected:
    // The number in each definition is the level that introduces the bubble: Rock comes up on
    // level 3 and Bomb on level 5. Gold gets 99, a level not played here, so when it appears it
    // comes from the Champions League visit.
    HudSetupTest() {
        play->bubbleTutorialDefinitions = {
            {BN::Rock, 3, "Rock", "Rocks do not pop.", "bubble_rock"},
            {BN::Bomb, 5, "Bomb", "A bomb clears its neighbours.", "bubble_bomb"},
            {BN::Gold, 99, "Gold", "Gold blocks the way.", "bubble_gold"},
        };
    }
    // Sets the level up and builds its HUD and intro chain.
    void SetUpLevel(int level, bool resumed = false) {
        StartLevel(level);
        // Written between the two calls: the intro chain depends on this flag, so it has to be in
        // place before the HUD is built.
        gs().shouldLoadInSaveGame = resumed;
        play->initializeUIElements();
    }

    // The titles of the intro chain as the player steps through it.
    std::vector<std::string> IntroTitles() {
        std::vector<std::string> titles;
        UIPopupScript* popup = UIPopupScript::Instance();
        // Leaves time for the first popup to slide in, which happens about a second after the
        // board has no more pending effects.
        game.StepSeconds(3);
        // The guard ends the loop after eight popups, so a chain that never closes shows up as a
        // wrong list of titles and not as a hanging test.
        for (int guard = 0; popup != nullptr && !popup->IsPopupSetToHidden() && guard < 8; ++guard) {
            const auto details = popup->currentPopupDetails;
            if (details == nullptr) break;
            titles.push_back(details->title.value_or(""));
            EXPECT_FALSE(details->isCloseButtonVisible) << titles.back();
            EXPECT_EQ(details->actionButtonText, "Continue") << titles.back();
            // Continue is the way through the chain, as the popups show no close button; the pause
            // after it lets the next popup arrive or the panel hide.
            popup->actionButton->onClick().Invoke();
            game.StepSeconds(1.5);
        }
        return titles;
    }

    // The player has won every level up to this one.
    void CompleteLevelsUpTo(int level, int stars = 1) {
        for (int n = 1; n <= level; ++n) progress().UpdateStarProgress(n, stars);
    }
};

TEST_F(HudSetupTest, ScoreBarFollowsTheBoard) {
    SetUpLevel(1);
    ASSERT_NE(gs().progressBarScript.Get(), nullptr);
    const int total = gs().starLimits;
    ASSERT_GT(total, 0);
    EXPECT_FLOAT_EQ(play->getProgress(), 1.0f - static_cast<float>(play->countTotalBubbles()) / total);

    struct Case {
        std::optional<int> victoryBubbles;
        int starLimits;
        float expected;
    };
    // Progress is one minus bubbles left over starLimits, kept within 0 and 1: 5 of 10 gives 0.5,
    // while 15 of 10 would give -0.5 and becomes 0. A limit of 0 cannot be divided by, so it
    // counts as full with no bubbles left and as empty with 3.
    const Case cases[] = {
        {0, 10, 1.0f}, {5, 10, 0.5f}, {15, 10, 0.0f}, {10, 10, 0.0f}, {0, 0, 1.0f}, {3, 0, 0.0f},
    };
    for (const Case& c : cases) {
        // A set victoryBubbles takes the place of the count on the board, which stays the same
        // through these cases.
        gs().victoryBubbles = c.victoryBubbles;
        gs().starLimits = c.starLimits;
        EXPECT_FLOAT_EQ(play->getProgress(), c.expected) << c.starLimits;
    }
}

TEST_F(HudSetupTest, LaserLevelIntroducesTheLaserOnceAndPointsAtItsButton) {
    CompleteLevelsUpTo(4, 3);
    // The introduction needs lasers in stock; with none owned the chain leaves it out.
    progress().AddToLaserCount(3);
    SetUpLevel(5);
    UIPopupScript* popup = UIPopupScript::Instance();
    game.StepSeconds(3);
    ASSERT_NE(popup->currentPopupDetails, nullptr);
    EXPECT_EQ(popup->currentPopupDetails->title, "Laser");
    EXPECT_EQ(popup->currentPopupDetails->message, "Laser is now unlocked!\nUse it to aim more accurately.");
    EXPECT_FALSE(popup->currentPopupDetails->symbolAnimate);
    popup->actionButton->onClick().Invoke();
    const engine::GameObject* hand = ui->GetTutorialHand();
    ASSERT_NE(hand, nullptr) << "Continue points the hand at the laser button";
    EXPECT_TRUE(hand->activeInHierarchy());
    // The hand stands on the button's viewport point of the canvas it is under.
    const engine::Vec3 viewport = engine::Camera::main()->WorldToViewportPoint(ui->GetLaserButtonPosition());
    // Viewport coordinates run from 0 to 1, while the hand's local position is measured from the
    // canvas centre, hence the 0.5. On a canvas 1000 wide, a viewport x of 0.75 gives 250.
    const engine::Vec2 canvas = ui->GetUICanvas()->GetComponent<engine::RectTransform>()->rect().size();
    EXPECT_NEAR(hand->transform()->localPosition().x, (viewport.x - 0.5f) * canvas.x, 1);
    EXPECT_NEAR(hand->transform()->localPosition().y, (viewport.y - 0.5f) * canvas.y, 1);
}

TEST_F(HudSetupTest, IntroChainComesInItsOrder) {
    struct Case {
        const char* what;
        int highestCompleted;
        int lasers;
        int level;
        bool resumed;
        std::vector<std::string> titles;
    };
    // The laser popup needs three things at once: level 4 as the highest completed, at least one
    // laser owned and a fresh start. The replay case has two lasers but six levels completed, so
    // the laser is no longer news.
    const Case cases[] = {
        {"laser unlock, then the level's new bubble", 4, 2, 5, false, {"Laser", "Bomb"}},
        {"no lasers owned: the new bubble only", 4, 0, 5, false, {"Bomb"}},
        {"a replay of an old level shows the new bubble only", 6, 2, 5, false, {"Bomb"}},
        {"a resumed level shows nothing new", 4, 2, 5, true, {}},
        {"the level of a bubble kind", 2, 0, 3, false, {"Rock"}},
        {"nothing new", 0, 0, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress().ClearProgressAndDeleteProgressFile();
        CompleteLevelsUpTo(c.highestCompleted);
        // Adds the difference to the present balance, so the case gets its exact number whatever
        // the count was before.
        progress().AddToLaserCount(c.lasers - progress().GetLaserCount());
        SetUpLevel(c.level, c.resumed);
        EXPECT_EQ(IntroTitles(), c.titles);
    }
}

TEST_F(HudSetupTest, PregameBombUsedOnItsFirstLevelExplainsItself) {
    // The bombs unlock after levels 14, 17 and 20: the shipped catalogue has them.
    engine::Resources::SetAssetsFolder(BuildSettings::kAssetsDir);
    // Drops the levels already held, so that StartLevel reads them from the folder set above.
    play->preprocessedLevels.reset();
    // Level 0 matches none of the levels played below, so a popup here is due to the pregame bomb
    // and not to the level's own new bubble.
    play->bubbleTutorialDefinitions = {
        {BN::Bomb, 0, "Bomb", "A bomb clears its neighbours.", "bubble_bomb"},
        {BN::FlashBomb, 0, "Flash Bomb", "It clears a line.", "bubble_flash_bomb"},
        {BN::ColorBomb, 0, "Color Bomb", "It clears a colour.", "bubble_color_bomb"},
    };
    struct Case {
        int level;
        int bomb, flashBomb, colorBomb;
        std::vector<std::string> titles;
    };
    // Each bomb explains itself on one level: with all three used on level 15 just Bomb appears,
    // level 16 is one too late for it, and on level 18 a plain bomb gets no popup.
    const Case cases[] = {
        {15, 1, 0, 0, {"Bomb"}},     {18, 0, 1, 0, {"Flash Bomb"}}, {21, 0, 0, 1, {"Color Bomb"}},
        {15, 1, 1, 1, {"Bomb"}},     {16, 1, 0, 0, {}},             {15, 0, 0, 0, {}},
        {18, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level);
        gs().pregameBoosterUsedCount_bomb = c.bomb;
        gs().pregameBoosterUsedCount_flashBomb = c.flashBomb;
        gs().pregameBoosterUsedCount_colorBomb = c.colorBomb;
        play->initializeUIElements();
        EXPECT_EQ(IntroTitles(), c.titles);
    }
}

TEST_F(HudSetupTest, StarPowerIsIntroducedOnlyToNewerPlayersButMarkedSeenByAll) {
    struct Case {
        int highestStarted;
        bool popup;
    };
    // The popup depends on the highest level started, while the seen flag is set in both cases, so
    // the veteran at 1200 is not asked again.
    for (const Case c : {Case{40, true}, Case{1200, false}}) {
        SCOPED_TRACE(c.highestStarted);
        progress().ClearProgressAndDeleteProgressFile();
        CompleteLevelsUpTo(30, 3);
        progress().UpdateHighestLevelStarted(c.highestStarted);
        StartLevel(1);
        gs().starPowerAtBeginningOfLevel = 2;
        play->initializeUIElements();
        const auto titles = IntroTitles();
        EXPECT_EQ(!titles.empty() && titles.front() == "Star Power", c.popup);
        EXPECT_TRUE(progress().GetHasUserSeenStarPower());
    }
}

TEST_F(HudSetupTest, IntroWaitsForTheBoardsPendingEffects) {
    StartLevel(3);
    PlayManager::delayedEffectClass record;
    // An empty record is enough to keep the board busy; 120 frames at 60 per second make the two
    // seconds counted below.
    play->delayEffect(gs().frameCounter + PlayManager::scaledFrameCount(120), record);
    play->initializeUIElements();
    UIPopupScript* popup = UIPopupScript::Instance();
    game.StepSeconds(2.9);
    EXPECT_FLOAT_EQ(popup->popupPanel->transform()->localPosition().x, UIPopupScript::kOutsideX)
        << "two seconds of effects, then one more before it slides in";
    game.StepSeconds(2);
    EXPECT_NEAR(popup->popupPanel->transform()->localPosition().x, UIPopupScript::kRestX, 1);
    ASSERT_NE(popup->currentPopupDetails, nullptr);
    EXPECT_EQ(popup->currentPopupDetails->title, "Rock");
}

TEST_F(HudSetupTest, AdvertisementAfterTheLevelIsDecidedAtItsStart) {
    struct Case {
        bool buyer;
        int level;
        bool expected;
        const char* line;
    };
    // The first two rows each fail one condition: the buyer is refused although level 6 is high
    // enough, and level 5 is too low for a player who has bought nothing.
    const Case cases[] = {
        {true, 6, false, "[Ads] Not trying to show ad in Map Scene due to being Buyer"},
        {false, 5, false, "[Ads] Not trying to show ad in Map Scene due to too low level"},
        {false, 6, true, "[Ads] Trying to show ad in Map Scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, a line logged by an earlier case could satisfy the check.
        log.Clear();
        progress().SetIsBuyer(c.buyer);
        SetUpLevel(c.level);
        EXPECT_EQ(root.tryToShowAdInMapScene, c.expected);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(HudSetupTest, OnlyAResumedLevelPastOneStarLightsTheSecondStarAtOnce) {
    struct Case {
        bool resumed;
        int victoryStars;
        bool forced;
    };
    // Both conditions are needed: a resumed level with one star and a fresh level with two stars
    // leave the second star to the normal course.
    for (const Case c : {Case{true, 2, true}, Case{true, 3, true}, Case{true, 1, false}, Case{false, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "resumed " << c.resumed << ", stars " << c.victoryStars);
        StartLevel(2);
        gs().shouldLoadInSaveGame = c.resumed;
        gs().victoryStars = c.victoryStars;
        play->initializeUIElements();
        const UIProgressBarScript* bar = gs().progressBarScript.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->shouldForceSecondStarOn, c.forced);
    }
}

TEST_F(HudSetupTest, ChampionsLeagueHidesTheBarAndIntroducesGoldOnTheFirstVisit) {
    CompleteLevelsUpTo(5);
    // Progress is kept between the two passes, so the visit recorded in the first one suppresses
    // the Gold popup in the second.
    for (const bool firstVisit : {true, false}) {
        SCOPED_TRACE(firstVisit ? "first visit" : "later visit");
        progress().SetActiveLevel(5);
        // Has to be set before initializeGameElements, which here takes the place of StartLevel
        // and sets up the special level.
        root.openSpecialLevel = "championsLeague";
        ASSERT_TRUE(play->initializeGameElements());
        play->initializeUIElements();
        const UIProgressBarScript* bar = gs().progressBarScript.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->gameObject()->activeSelf());
        EXPECT_TRUE(progress().GetHasUserPlayedChampionsLeague());
        EXPECT_EQ(IntroTitles(), firstVisit ? std::vector<std::string>{"Gold"} : std::vector<std::string>{});
        const auto* scores = ui->uiLevelScores.Get()->GetComponentInChildren<UILevelScoresScript>(true);
        ASSERT_NE(scores, nullptr);
        EXPECT_NE(scores->scoreText->text().find("Score"), std::string::npos) << "the league writes its scores";
    }
}

TEST_F(HudSetupTest, DailyPuzzleMarksItsFirstVisitWithoutAPopup) {
    CompleteLevelsUpTo(5);
    progress().SetActiveLevel(5);
    root.openSpecialLevel = "dailyPuzzle";
    ASSERT_TRUE(play->initializeGameElements());
    play->initializeUIElements();
    EXPECT_TRUE(progress().GetHasUserPlayedDailyPuzzle());
    EXPECT_EQ(IntroTitles(), std::vector<std::string>{});
    // The daily puzzle keeps its progress bar, unlike the league, which hides it.
    EXPECT_TRUE(gs().progressBarScript.Get()->gameObject()->activeSelf());
}

}  // namespace
