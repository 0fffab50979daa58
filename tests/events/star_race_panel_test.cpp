/*
 * Tests the star race popup, from the message that sums up the standings to the rockets moving in
 * their lanes. Each test builds a race record, opens it through the popup and then steps game time
 * to see the lanes before, during and after the animation. A rocket's height is its share of the
 * goal, so the expected positions follow from the star counts. The race starts at the current
 * moment, which leaves the rivals no time to gather stars.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/timed_challenge_manager.h"
#include "events/ui_star_race_panel_script.h"
#include "frame/debug_console.h"
#include "frame/game_run_state.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_shell_fixture.h"

namespace {

// Builds a race record in which the player had count stars before and gains add more. Race r has a
// prize of 3 + r spins, so the first race shows x3.
std::shared_ptr<UIRewardsSequencePanel> Race(int race, int races, int count, int add, int goal) {
    auto section = std::make_shared<UIRewardsSequencePanel>();
    section->title = "Rewards";
    section->progressItemCount = count;
    section->animateAddToProgressItemCount = add;
    section->progressItemMax = goal;
    section->activeRewardIndex = race;
    // Starting now means zero elapsed seconds for the rivals' progress.
    section->lastRestartLocalTimestamp = Helper::getLocalTimeStamp();
    for (int r = 0; r < races; ++r)
        section->rewardItems.push_back(std::make_shared<RewardItem>(RewardStringEnum::Spin, 3 + r, "race"));
    return section;
}

TEST(StarRaceMessageTest, TheMessageTellsTheStandings) {
    const std::vector<int> nobodyThere{6, 2, 3};
    // The standings after the gain list the player first, and count + add equals that entry: 8 + 2
    // = 10 reaches the goal and selects a finishing message, 4 + 1 = 5 asks for more stars. Race
    // index 2 of 3 is the last one, so its wording speaks of the end instead of a next race.
    const struct {
        int race;
        int count;
        int add;
        int rank;
        std::vector<int> after;
        std::string message;
    } cases[] = {
        {0, 8, 2, 1, {10, 4, 5}, "Congratulations! You won the race!"},
        {0, 8, 2, 2, {10, 11, 5}, "You finished 2nd! You qualified to the next race!"},
        {2, 8, 2, 3, {10, 12, 11}, "You were 3rd! The event has now ended!"},
        {0, 4, 1, 2, {5, 10, 2}, "Collect <color=#FFC000><sprite name=star> 10</color> to proceed to the next race!"},
        {2, 4, 0, 2, {4, 10, 2}, "Collect <color=#FFC000><sprite name=star> 10</color> to finish the race!"},
    };
    for (const auto& c : cases) {
        const auto record = Race(c.race, 3, c.count, c.add, 10);
        EXPECT_EQ(UIStarRacePanelScript::MessageFor(*record, c.rank, c.after), c.message) << c.message;
    }
}

// Brings up the scene with the two managers the panel tests use and opens race records in the
// popup.
class StarRacePanelTest : public ui_testing::UIShellTest {
  protected:
    StarRacePanelTest() {
        TimedChallengeManager::ResetRunState();
        // The clock is installed and set before the managers and the scene are created, so they
        // start at a fixed time with local time equal to UTC.
        engine::Clock::Install(&game.clock());
        using namespace std::chrono;
        game.clock().SetUtcNow(sys_days{year{2026} / June / 3} + hours{10});
        game.clock().SetLocalOffset({});
        console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
        InitializeScene();
    }
    // Clears the run-wide state, so that nothing set here reaches the next test.
    ~StarRacePanelTest() override { ResetGameRunState(); }

    // Opens the popup on a race and lets one step pass before handing out the panel, so the lanes
    // can be read by the caller.
    UIStarRacePanelScript* Show(std::shared_ptr<UIRewardsSequencePanel> section) {
        auto details = std::make_shared<PopupDetails>();
        details->title = "Star Race";
        details->starRaceRewardsSequence = std::move(section);
        popup->ShowPopup(details, 0, 0, 0.4f);
        game.Step();
        return popup->starRacePanel->GetComponent<UIStarRacePanelScript>();
    }
    // The lower anchor as a fraction of the lane: 4 of 10 stars is 0.4, and values above 1 lie
    // past the top.
    static float Height(const UIStarRaceRocketScript* lane) { return lane->rocket->anchorMin().y; }

    DebugConsole* console = nullptr;
};

TEST_F(StarRacePanelTest, ThePlayersRocketClimbsWithItsNewStars) {
    const UIStarRacePanelScript* panel = Show(Race(0, 3, 4, 2, 10));
    ASSERT_EQ(panel->itemObjects.size(), 5u) << "the player and four rivals in the first race";
    const UIStarRaceRocketScript* player = panel->itemObjects.front();
    EXPECT_TRUE(Shown(player->playerRocket));
    EXPECT_FALSE(Shown(panel->itemObjects[1]->playerRocket));
    EXPECT_FLOAT_EQ(Height(player), 0.4f);
    // Together with the step made while opening, this stays just under the half second of waiting,
    // so the height is still that of the old 4 stars.
    game.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(Height(player), 0.4f) << "it waits half a second";
    // Enough for the rest of the wait and the whole climb to 6 / 10.
    game.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Height(player), 0.6f);
    EXPECT_EQ(player->starsText->text(), "6");
    EXPECT_EQ(panel->groupTitleText->text(), "Race 1/3");
    EXPECT_TRUE(Shown(panel->itemObjects.back()->laneDividerRight));
    EXPECT_FALSE(Shown(player->laneDividerRight));
    EXPECT_FALSE(Shown(player->rankText->gameObject())) << "ranks only in debug mode";
    // With 6 of 10 stars in a race that has just begun, the panel shows the event's own
    // description filled in with the goal.
    const TimedChallengeDefinition* race =
        TimedChallengeManager::instance->GetTimedChallengeDefinition(TimedChallengeTypeStringEnum::StarRace);
    EXPECT_EQ(panel->messageText->text(), race->GetDescription(10));
}

TEST_F(StarRacePanelTest, TheLeaderReachingTheGoalLeavesTheLaneAndOpensThePrize) {
    // 8 + 2 stars reach the goal of 10 exactly.
    const UIStarRacePanelScript* panel = Show(Race(0, 3, 8, 2, 10));
    const UIStarRaceRocketScript* player = panel->itemObjects.front();
    EXPECT_TRUE(Shown(player->giftBanner)) << "the leader's lane carries the prize";
    EXPECT_EQ(player->giftMultiplierText->text(), "x3");
    // The prize icon shows its own multiplier too.
    ASSERT_NE(player->gift->multiplier, nullptr);
    EXPECT_TRUE(player->gift->multiplier->gameObject()->activeInHierarchy());
    EXPECT_EQ(player->gift->multiplier->text(), "x3");
    EXPECT_EQ(panel->messageText->text(), "Congratulations! You won the race!");
    game.StepSeconds(1.7);
    // The goal alone would be height 1, so passing 1.5 shows that the rocket flew on instead of
    // stopping there.
    EXPECT_GT(Height(player), 1.5f) << "off the top of the lane";
    EXPECT_TRUE(Shown(player->gift->highlighter));
    EXPECT_NEAR(player->giftTop->transform()->localEulerZ(), 25, 0.5f);
}

TEST_F(StarRacePanelTest, WithoutNewStarsNothingMovesAndDebugModeShowsRanks) {
    // Set before the panel opens, so the lanes are built with debug mode on.
    console->isDebugModeOn = true;
    const UIStarRacePanelScript* panel = Show(Race(1, 3, 3, 0, 10));
    // The second race has one rival fewer: the player and three others.
    ASSERT_EQ(panel->itemObjects.size(), 4u);
    const UIStarRaceRocketScript* player = panel->itemObjects.front();
    // Longer than the climb takes when there are new stars, so a height still at 3 / 10 means that
    // no movement was started.
    game.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Height(player), 0.3f);
    EXPECT_TRUE(Shown(player->rankText->gameObject()));
    EXPECT_EQ(player->rankText->text(), "1");
}

}  // namespace
