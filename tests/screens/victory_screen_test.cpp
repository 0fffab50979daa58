/*
 * Checks the victory screen on a level set up with its HUD, either by winning the level through
 * the play manager or by calling SetVictory() with a level, a score, an old best and a star
 * reward. Delays are tested by stepping to just before and just after the moment. The score
 * count-up is followed through the displayed texts frame by frame, and a screenshot is recognised
 * by the event or the error line it leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "play/level_ui_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "frame/reward_string_enum.h"
#include "progress/progress_manager.h"
#include "screens/ui_victory_script.h"
#include "screens/victory_level_window_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

using engine::LogLevel;

// A shown count without its group separators.
int Number(std::string text) {
    // Works on its own copy of the text, turning "1,000" into 1000. Text without leading digits
    // makes stoi throw.
    std::erase(text, ',');
    return std::stoi(text);
}

// Level 1 set up with its HUD, as the play scene has it, so the victory
// screen exists and has read the level-start snapshot.
class VictoryScreenTest : public level_testing::LevelWithUiTest {
  protected:
    VictoryScreenTest() {
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
    }

    UIVictoryScript& screen() {
        engine::GameObject* object = ui->uiVictory.Get();
        // A failed ASSERT returns without a value, which a function returning a reference cannot
        // do, so EXPECT is used here.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<UIVictoryScript>();
    }

    // Counts attempts, not successes, so the tests do not depend on whether a capture can work
    // where they run. A capture that succeeds leaves the share event and one that fails leaves an
    // error line. Both sources must be cleared between cases.
    int screenshotAttempts() const {
        int n = sent("ShareButtonShown") ? 1 : 0;
        for (const std::string& line : log.Messages(LogLevel::Error))
            if (line.starts_with("Victory screenshot failed: ")) ++n;
        return n;
    }
};

TEST_F(VictoryScreenTest, AWonLevelOpensTheScreenTwoSecondsLaterAndCountsTheScoreUp) {
    play->deleteAllBubbles();
    play->declareVictory();
    // 1.9 seconds and then 2.1 seconds enclose the two-second delay without depending on the exact
    // frame.
    game.StepSeconds(1.9);
    EXPECT_FALSE(screen().bannerPanel->activeSelf());

    game.StepSeconds(0.2);
    EXPECT_TRUE(screen().bannerPanel->activeSelf());
    EXPECT_EQ(screen().levelPassedText->text(), "Level 1");
    EXPECT_EQ(screen().rewardsText->text(), "<sprite name=star> 3");
    EXPECT_EQ(screen().scoreTarget, play->calculateScore());
    EXPECT_TRUE(screen().hiScorePanel->activeSelf());
    ASSERT_NE(screen().levelWindow.Get(), nullptr);
    EXPECT_TRUE(screen().levelWindow.Get()->activeSelf());
    ASSERT_NE(ui->GetLevelBackgroundDimmer(), nullptr);
    EXPECT_EQ(ui->GetLevelBackgroundDimmer(), screen().GetLevelBackgroundDimmer());

    // About 4 % of the way per 60-fps frame, from 0.
    const int target = play->calculateScore();
    // The screen has been open for about 0.1 second, some six frames. At 4 % of the remaining way
    // each, 1 - 0.96^6 is about 22 % of the target, well below half.
    const int early = Number(screen().scoreText->text());
    EXPECT_GT(early, 0);
    EXPECT_LT(early, target / 2);
    game.Step();
    EXPECT_GT(Number(screen().scoreText->text()), early);
    // Some 480 more frames leave next to nothing of the distance, so the text must have settled on
    // the exact score.
    game.StepSeconds(8);
    EXPECT_EQ(screen().scoreText->text(), Helper::GetFormattedScoreString(target));
    EXPECT_EQ(screen().hiScoreText->text(), Helper::GetFormattedScoreString(target));
}

TEST_F(VictoryScreenTest, TheMiniatureSitsOnTheLevelsOwnBackgroundAtTheSameSize) {
    auto* window = screen().levelWindow.Get()->GetComponent<VictoryLevelWindowScript>();
    ASSERT_NE(window, nullptr);
    // The visible width is the sprite's own width times its scale. Sprites differ in size, so
    // exchanging one means adapting the scale to keep this product the same.
    const auto widthInUnits = [&] {
        return engine::SpriteLibrary::Get(window->background->sprite()).sizeInUnits().x *
               window->background->transform()->localScale().x;
    };
    const float fitted = widthInUnits();
    const engine::GameObject* level = play->GetLevelBackground();
    ASSERT_NE(level, nullptr);
    const std::string levelSprite = level->GetComponent<engine::SpriteRenderer>()->sprite();
    // The miniature must start with a different sprite, or the exchange checked below would prove
    // nothing.
    ASSERT_NE(window->background->sprite(), levelSprite);

    play->deleteAllBubbles();
    play->declareVictory();
    game.StepSeconds(2.1);
    EXPECT_EQ(window->background->sprite(), levelSprite);
    EXPECT_NEAR(widthInUnits(), fitted, 1e-3f);
}

// The score counts from 0 to 1,000 against an old best of 600. The best stays at 600 for roughly
// the first 22 frames, then rises with the score.
TEST_F(VictoryScreenTest, TheBestHoldsTheOldBestUntilTheCountPassesIt) {
    ui->SetVictory(5, 1000, 600, 1);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 400; ++frame) {
        game.Step();
        // Records a text only when it changes, so the list holds the successive values and not 400
        // entries.
        if (shown.empty() || shown.back() != screen().hiScoreText->text()) shown.push_back(screen().hiScoreText->text());
    }
    // At least one value between 600 and 1,000 must have been seen, so the best counts up and does
    // not jump.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "600");
    EXPECT_EQ(shown.back(), "1,000");
    for (const std::string& best : shown) EXPECT_GE(Number(best), 600) << best;
}

// Level 0 stands for the daily puzzle, which has its own title, a purple star and no best score.
TEST_F(VictoryScreenTest, TheTitleBestAndRewardsLineFollowTheKindOfWin) {
    struct Case {
        int level;
        int starReward;
        bool completionReward;
        const char* title;
        bool bestShown;
        const char* rewards;
    };
    const Case cases[] = {
        {0, 1, false, "Daily Puzzle", false, "<sprite name=star-purple> 1"},
        {7, 2, false, "Level 7", true, "<sprite name=star> 2"},
        {40, 3, true, "Level 40", true, "<sprite name=star> 3  <sprite name=gift-levelCompletion> 1"},
    };
    for (const Case& c : cases) {
        // The variables live in the root and outlast a case, so a reward left from one would show
        // up in the next.
        root.passingVariables.levelCompletionReward.reset();
        if (c.completionReward)
            root.passingVariables.levelCompletionReward = RewardItem(RewardStringEnum::LevelCompletionReward, 1, "seed");
        ui->SetVictory(c.level, 500, 400, c.starReward);
        EXPECT_EQ(screen().levelPassedText->text(), c.title);
        EXPECT_EQ(screen().hiScorePanel->activeSelf(), c.bestShown) << c.title;
        EXPECT_EQ(screen().rewardsText->text(), c.rewards);
    }
}

TEST_F(VictoryScreenTest, AThreeStarWinFromLevel30IsCapturedThreeSecondsInUnlessContinueWasTapped) {
    struct Case {
        int level;
        int stars;
        bool continueFirst;
        bool captured;
    };
    // Both conditions are tried at their edge: level 29 against 30, and two stars against three.
    // The last case meets both but taps continue first.
    const Case cases[] = {
        {29, 3, false, false}, {30, 3, false, true}, {30, 2, false, false}, {30, 3, true, false},
    };
    for (const Case& c : cases) {
        log.Clear();
        analytics.events.clear();
        progress().SetActiveLevel(c.level);
        // The stars are settled once the level is won.
        gs().gameOver = true;
        gs().victoryStars = c.stars;
        // A tap in an earlier case would leave this set and suppress the capture here.
        screen().isContinueButtonClicked = false;
        ui->SetVictory(c.level, 100, 0, 1);
        game.StepSeconds(2.9);
        // Tapped 2.9 seconds in, shortly before the capture is due, so this shows that a waiting
        // capture is dropped.
        if (c.continueFirst) screen().continueButton->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_EQ(screenshotAttempts(), 0) << c.level;
        game.StepSeconds(0.2);
        EXPECT_EQ(screenshotAttempts(), c.captured ? 1 : 0) << c.level << " with " << c.stars;
    }
    // Events are cleared at the start of each case, so this one was sent during the last.
    EXPECT_TRUE(sent("LevelCompleted"));
}

TEST_F(VictoryScreenTest, TheScreenshotSquareHoldsTheBannerAndTheBoard) {
    // The last two numbers are the equal sides. 1350 of 1536 pixels is about 88 % of the width and
    // leaves 93 on either side. The narrower screen keeps about the same share, 474 of 540.
    EXPECT_EQ(UIVictoryScript::ScreenshotSquare(1536, 2048), (engine::ScreenRect{93, 648, 1350, 1350}));
    EXPECT_EQ(UIVictoryScript::ScreenshotSquare(540, 960), (engine::ScreenRect{32, 348, 474, 474}));
}

}  // namespace
