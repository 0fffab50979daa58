/*
 * Tests the steps shown when the player comes back to the map: which ones are queued, in what
 * order they run, and what each one shows and reports. Conditions are set through the managers'
 * hand-over fields, the progress store and fake remote values; the queue is then either counted or
 * run with stepped time. A second theme is that rewards are already in the store before their step
 * runs, so a step may change the displayed counters but not the balances.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <variant>

#include "events/reward_manager.h"
#include "frame/pregame_booster_string_enum.h"
#include "frame/reward_string_enum.h"
#include "map/map_opening_steps.h"
#include "map/map_scene_hud.h"
#include "map/map_scene_open_queue.h"
#include "map/map_opening_fixture.h"
#include "ui/ui_display_counter_script.h"

namespace {

using MapSceneOpenQueue::Step;

class MapOpeningStepsTest : public map_testing::MapOpeningTest {
  protected:
    // Builds the queue without running it. Building is enough to use up the hand-over fields, so a
    // second call in the same test can return fewer steps than the first.
    std::list<Step> BackSteps() {
        std::list<Step> queue;
        MapOpeningSteps::QueueBackSteps(queue, *map, MapSceneHud{});
        return queue;
    }

    // A welcome-back gift decided 21 days after the last visit.
    void DecideGift() {
        remoteConfig.values["enable_welcome_back_gift"] = true;
        const int now = Helper::getUTCTimeStamp();
        // 21 days are three whole weeks, which makes a gift of quantity 3. The contents go into
        // the progress store during this call, before any popup is shown.
        map->CheckIfWelcomeBackGiftShouldBeGranted(now - 21 * 86400, now);
        ASSERT_TRUE(map->welcomeBackGift);
    }

    void TapAction() {
        // Gives the popup a second to finish opening before its button is tapped.
        game.StepSeconds(1.0);
        ASSERT_TRUE(popup->IsPopupOpen());
        Tap(popup->actionButton->gameObject());
    }
};

// Works by counting: the stars step is the constant 1, and each condition that is met adds one to
// it. The queues are thrown away unrun, so the cleared fields checked here show that the hand-over
// happens at queueing time.
TEST_F(MapOpeningStepsTest, EachBackStepIsQueuedOnlyUnderItsConditionAndTakesItsHandOver) {
    // The daily puzzle stars are always queued.
    EXPECT_EQ(BackSteps().size(), 1u);

    gameManager->passingVariables.levelCompletionReward = RewardItem(RewardStringEnum::Spin, 0, "x");
    EXPECT_EQ(BackSteps().size(), 1u) << "a reward of nothing is not shown";
    gameManager->passingVariables.levelCompletionReward = RewardItem(RewardStringEnum::Spin, 2, "x");
    EXPECT_EQ(BackSteps().size(), 2u);
    EXPECT_FALSE(gameManager->passingVariables.levelCompletionReward) << "taken once";

    DecideGift();
    gameManager->shouldAskForReviewInMapScene = true;
    // Stars, gift and rating make 3. The reward set above is no longer counted, because the
    // previous call took it.
    EXPECT_EQ(BackSteps().size(), 3u);
    EXPECT_FALSE(map->welcomeBackGift);
    EXPECT_FALSE(gameManager->shouldAskForReviewInMapScene);
    EXPECT_EQ(BackSteps().size(), 1u) << "a second opening shows none of them";

    // Unlike the hand-over fields, a remote value is not used up: the league's step is counted
    // again in the calls below.
    remoteConfig.values["enable_champions_league"] = true;
    EXPECT_EQ(BackSteps().size(), 2u) << "the league's own step";

    ProgressManager::Instance()->UpdateChampionsLeagueHighScore(50'000, true);
    remoteConfig.values["champions_league_high_score_cut_off"] = std::int64_t{50'000};
    EXPECT_EQ(BackSteps().size(), 2u) << "a score at the cut-off is kept";
    remoteConfig.values["champions_league_high_score_cut_off"] = std::int64_t{40'000};
    // 50,000 is now above the cut-off of 40,000, so the reset step joins the stars and the league
    // step.
    EXPECT_EQ(BackSteps().size(), 3u);
}

TEST_F(MapOpeningStepsTest, TheStepsRunInOrderAndTheBlockerDropsAfterTheLast) {
    DecideGift();
    gameManager->shouldAskForReviewInMapScene = true;
    ProgressManager::Instance()->UpdateChampionsLeagueHighScore(90'000, true);
    remoteConfig.values["champions_league_high_score_cut_off"] = std::int64_t{40'000};
    // The league itself is not switched on here, so the queue holds stars, gift, rating and high
    // score reset. The stars step opens no popup that the test has to close.
    MapSceneOpenQueue::Run(BackSteps(), 0.25f);

    // Half a second outlasts the first delay of 0.25 s, so the gift popup is already open.
    game.StepSeconds(0.5);
    EXPECT_EQ(PopupTitle(), "Welcome Back!");
    EXPECT_TRUE(BlockerUp());
    EXPECT_FALSE(ProgressManager::Instance()->GetReviewAsked()) << "the rating step comes later";
    TapAction();
    OpenAndClaimBox();
    game.StepSeconds(3.0);

    EXPECT_TRUE(ProgressManager::Instance()->GetReviewAsked());
    ASSERT_EQ(PopupTitle(), "Hi There!");
    EXPECT_TRUE(BlockerUp());
    // "No", then "No" to the feedback: the queue goes on.
    popup->GetCurrentPopupDetails()->actionChoiceButtons->NegativeActionOnClick();
    // The first "No" does not complete the rating step; it leads to the feedback question, which
    // needs an answer of its own.
    game.StepSeconds(1.0);
    ASSERT_EQ(PopupTitle(), "Sorry to hear that!");
    popup->GetCurrentPopupDetails()->actionChoiceButtons->NegativeActionOnClick();
    game.StepSeconds(3.0);

    EXPECT_EQ(PopupTitle(), "Oops!");
    EXPECT_EQ(ProgressManager::Instance()->GetChampionsLeagueHighScore(), 0);
    const auto reset = Named("ChampionsLeagueHighScoreReset");
    ASSERT_EQ(reset.size(), 1u);
    // The event carries the score from before the reset, while the store already reads 0.
    EXPECT_EQ(std::get<std::int64_t>(reset[0].parameters[0].value), 90'000);
    TapAction();
    game.StepSeconds(1.0);
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(popup->IsPopupOpen());
}

TEST_F(MapOpeningStepsTest, TheWelcomeBackStepShowsTheGrantedContentsWithoutGrantingAgain) {
    // Both counters must exist before the step, since the end of the test reads their buffers.
    manager->InitializeLaserCounter(nullptr, true);
    manager->InitializeSpinCounter(nullptr, true);
    DecideGift();
    ProgressManager* progress = ProgressManager::Instance();
    // Read after the gift was decided, so these balances already include it. Finding the same
    // values at the end proves that the step added nothing.
    const int spins = progress->GetSpinCount();
    const int lasers = progress->GetLaserCount();
    const int until = progress->progress.infiniteLaserUntilTimestamp;
    const auto contents = map->welcomeBackGiftContents;
    ASSERT_TRUE(contents.rewardItems);

    bool done = false;
    // Called directly rather than through the queue, so the callback stands in for the queue's
    // completion.
    MapOpeningSteps::ShowWelcomeBackGift(*map->welcomeBackGift, contents, [&done] { done = true; });
    const auto claimed = Named("WelcomeBackGiftClaimed");
    ASSERT_EQ(claimed.size(), 1u);
    // The claim is reported when the popup opens, before any tap, with the gift's quantity first.
    EXPECT_EQ(std::get<std::int64_t>(claimed[0].parameters[0].value), 3);
    EXPECT_EQ(PopupTitle(), "Welcome Back!");
    TapAction();
    ASSERT_NE(manager->uiGiftBox.Get(), nullptr);
    const auto* box = manager->uiGiftBox.Get()->GetComponent<UIGiftBoxScript>();
    EXPECT_EQ(box->rewardItems.size(), contents.rewardItems->size()) << "the box holds the kept contents";
    OpenAndClaimBox();
    game.StepSeconds(4.0);

    EXPECT_TRUE(done);
    EXPECT_EQ(progress->GetSpinCount(), spins);
    EXPECT_EQ(progress->GetLaserCount(), lasers);
    EXPECT_EQ(progress->progress.infiniteLaserUntilTimestamp, until);
    // Held back at the popup, the counters have counted the contents back in.
    for (engine::GameObject* counter : {manager->GetSpinCounter(), manager->GetLaserCounter()}) {
        // A buffer is the part of the balance a counter still holds back. Both must be back at 0,
        // or the display would stay below the real balance.
        const auto* shown = counter->GetComponent<UIDisplayCounterScript>();
        EXPECT_EQ(shown->displayValueBuffer, 0);
        EXPECT_EQ(shown->secondsRemainingDisplayValueBuffer, 0);
    }
}

TEST_F(MapOpeningStepsTest, TheLevelCompletionRewardIsShownNotGrantedAgain) {
    manager->InitializeSpinCounter(nullptr, true);
    ProgressManager* progress = ProgressManager::Instance();
    const RewardItem reward(RewardStringEnum::Spin, 2, "level-31");
    // Grants the reward first, as the step expects to find it in the store. With 5 spins after the
    // grant, the counter shows 3 when the step starts and 5 once the icons have landed, while the
    // store stays at 5.
    RewardManager::instance->AddToProgress(reward, "LevelCompletionReward");
    const int spins = progress->GetSpinCount();
    auto* shown = manager->GetSpinCounter()->GetComponent<UIDisplayCounterScript>();

    bool done = false;
    MapOpeningSteps::ShowLevelCompletionReward(reward, [&done] { done = true; });
    EXPECT_EQ(shown->CounterDisplayValue(), std::to_string(spins - 2)) << "held back until the icons land";
    game.StepSeconds(4.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(progress->GetSpinCount(), spins);
    EXPECT_EQ(shown->CounterDisplayValue(), std::to_string(spins));
}

}  // namespace

namespace {

TEST_F(MapOpeningStepsTest, TheMapScreenOpeningReportsTheBoosterBalances) {
    // The expected value below is read from the store instead of being written as 4, so the check
    // also holds for a player who already owned some.
    ProgressManager::Instance()->AddToPregameBoosterCount(PregameBoosterStringEnum::FlashBomb, 4);
    MapOpeningSteps::SendMapScreenOpen();
    const auto opened = Named("MapScreenOpen");
    ASSERT_EQ(opened.size(), 1u);
    const auto& parameters = opened[0].parameters;
    // Stops the test before an index past the end. More parameters may follow these four.
    ASSERT_GE(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].name, "pregameBoosterBalance_bomb");
    EXPECT_EQ(parameters[1].name, "pregameBoosterBalance_flashBomb");
    EXPECT_EQ(std::get<std::int64_t>(parameters[1].value),
              ProgressManager::Instance()->GetPregameBoosterCount(PregameBoosterStringEnum::FlashBomb));
    EXPECT_EQ(parameters[2].name, "pregameBoosterBalance_colorBomb");
    EXPECT_EQ(parameters[3].name, "notifPermission");
    // The permission is sent as text, not as a number or flag; std::get would throw if the variant
    // held another type.
    EXPECT_EQ(std::get<std::string>(parameters[3].value), "false");
}

}  // namespace
