/*
 * Launches the whole game and walks it from the menu to the map to check the daily puzzle button,
 * its dial, its gifts and its popup. OpenMap puts the number of new stars into the passing
 * variables before the map scene loads; the map takes them from there, and the tests then read the
 * script, the saved record and the analytics events. The map's script belongs to one visit, so it
 * is looked up again after each return to the map. Time comes from the game's clock, which the
 * tests move by days.
 */
#include "screens/ui_daily_puzzle_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/core/scene_manager.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"
#include "screens/ui_daily_puzzle_calendar_script.h"
#include "screens/ui_gift_box_script.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

// The dial runs from 0.025 to 0.975, not from 0 to 1, so the fill is 0.025 + 0.95 * pct: 0.6 gives
// 0.025 + 0.57 = 0.595, and 0.5 stays 0.5. Input outside 0 to 1 is clamped first, so -0.2 ends
// like 0 and 1.2 like 1.
TEST(DailyPuzzleDialTest, FractionBecomesTheDialValue) {
    struct Case {
        float pct;
        float fill;
    };
    const Case cases[] = {{-0.2f, 0.025f}, {0, 0.025f}, {0.6f, 0.595f}, {0.5f, 0.5f}, {1, 0.975f}, {1.2f, 0.975f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pct);
        EXPECT_NEAR(UIDailyPuzzleScript::PctToFillAmount(c.pct), c.fill, 1e-6f);
    }
}

// The map of a player with the given completed levels, reached after a
// daily puzzle that brought newStars.
class DailyPuzzleScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installed before the launch, so that events sent while the game starts reach the fake
        // too.
        platform::Analytics::Install(&analytics);
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
        game.clock().SetUnixSeconds(kJuneFirst);
    }

    void GoTo(const char* scene) {
        GameManager::instance->GoToScene(scene);
        // Waits twice: the scene can be active while the transition is still running. A failed
        // ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(game.StepUntilScene(scene, 300));
        ASSERT_TRUE(game.StepUntil([] { return !GameManager::instance->sceneTransitionInProgress; }, 300));
    }

    // Levels are set only when they change: a new dummy progress starts a
    // fresh daily puzzle record too.
    void OpenMap(int completed, int newStars) {
        // A visit that starts on the map goes through the menu first, so that the map scene loads
        // again and reads the new stars.
        if (engine::SceneManager::ActiveSceneName() == "Map") GoTo("Menu");
        if (ProgressManager::Instance()->GetHighestCompletedLevel() != completed) {
            ProgressManager::Instance()->ConstructDummyProgress(completed, true);
        }
        // Has to be set before the map loads, because arriving there uses the value up and puts it
        // back to 0.
        GameManager::instance->passingVariables.dailyPuzzleNewStars = newStars;
        GoTo("Map");
        auto* root = engine::GameObject::Find("UIDailyPuzzleButton");
        ASSERT_NE(root, nullptr);
        // Replaces the pointer from the previous visit, whose scene has been left.
        script = root->GetComponent<UIDailyPuzzleScript>();
    }

    // The gift opens in the gift box: a tap opens it, its button claims it.
    void OpenAndClaimGiftBox() {
        // Long enough for the box to take a tap at once; it holds back an opening until 0.75
        // seconds after it is shown.
        game.StepSeconds(0.8);
        const float x = static_cast<float>(engine::Display::Width()) / 2;
        const float y = static_cast<float>(engine::Display::Height()) / 2;
        engine::Input::Queue({engine::PointerEvent::Kind::Down, x, y});
        // Press and release go into separate frames.
        game.Step();
        engine::Input::Queue({engine::PointerEvent::Kind::Up, x, y});
        game.Step();
        // Gives the contents time to land, since the claim button is shown only after them.
        game.StepSeconds(2.5);
        auto* box = engine::GameObject::FindObjectOfType<UIGiftBoxScript>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->claimButton->activeInHierarchy());
        box->claimButton->GetComponent<engine::Button>()->onClick().Invoke();
    }

    bool ButtonShown() const { return script->mapScreenButton->activeSelf(); }
    float Dial() const { return script->progressMeter->fillAmount(); }
    // Counts over the whole run, so tests compare two readings instead of expecting a fixed
    // number.
    long Claims() const {
        return std::count_if(analytics.events.begin(), analytics.events.end(),
                             [](const auto& e) { return e.name == "RewardItemClaimed"; });
    }
    // Fetches the record anew on each call, because a new dummy progress or a new date can bring
    // another one. It must exist, as the pointer is dereferenced unchecked.
    const progress_records::DailyPuzzleProgress& Record() {
        return *ProgressManager::Instance()->GetCurrentDailyPuzzleProgress();
    }

    // 2026-06-01 10:00 UTC.
    static constexpr long long kJuneFirst = 1'780'308'000;
    game_testing::GameRun game;
    platform::FakeAnalytics analytics;
    UIDailyPuzzleScript* script = nullptr;
};

TEST_F(DailyPuzzleScreenTest, ButtonNeedsLevel33AndAClockThatDidNotGoBack) {
    OpenMap(32, 0);
    EXPECT_FALSE(ButtonShown());
    OpenMap(33, 0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(script->calendarScript->month->text(), "Jun");
    EXPECT_EQ(script->calendarScript->day->text(), "1");
    // Writes a record dated in June without adding stars, which gives the clock something to be
    // behind.
    ProgressManager::Instance()->UpdateCurrentDailyPuzzleProgress(0);
    // 40 days before June 1 is April 22, so the clock falls behind the stored record. The level
    // count stays 33 below, which keeps OpenMap from replacing that record.
    game.clock().SetUnixSeconds(kJuneFirst - 40 * 86'400);
    OpenMap(33, 0);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(DailyPuzzleScreenTest, StarsFillTheDialAndTheFifthOpensTheFirstGift) {
    OpenMap(40, 3);
    EXPECT_EQ(script->maxStars, 5);
    EXPECT_EQ(Record().surplusStarsThisMonth, 3);
    EXPECT_EQ(script->earnedGift(), nullptr);
    // Cleared on arrival, or the next visit would count the same three stars again.
    EXPECT_EQ(GameManager::instance->passingVariables.dailyPuzzleNewStars, 0);
    game.StepSeconds(4);
    // Three of five stars are 0.6 of the way, which the dial shows as 0.595.
    EXPECT_NEAR(Dial(), UIDailyPuzzleScript::PctToFillAmount(3.0f / 5), 1e-4f);
    EXPECT_FALSE(script->ps->activeSelf()) << "the dial is not full yet";

    // The next day: three more make six of five. The gift is in the store
    // before anything flies.
    game.clock().Advance(std::chrono::hours(24));
    // Read before the map opens, because the gift is granted during the arrival and not by the
    // popup.
    const long before = Claims();
    OpenMap(40, 3);
    ASSERT_NE(script->earnedGift(), nullptr);
    EXPECT_EQ(script->earnedGift()->quantity, DailyPuzzleHelper::GetGiftMultiplier(0));
    // The seed is built from the year, the month without a leading zero and the progress id, and
    // ends in 0 for the first gift.
    EXPECT_EQ(script->earnedGift()->rngSeed,
              "Daily_Puzzle_2026_6_" + std::to_string(ProgressManager::Instance()->GetProgressId()) + "_0");
    EXPECT_GT(Claims(), before);
    EXPECT_EQ(Record().giftsOpenedThisMonth, 1);
    // 3 + 3 = 6 stars; five pay for the gift and one stays for the next.
    EXPECT_EQ(Record().surplusStarsThisMonth, 1);

    // The callback writes to this local, so it has to outlive the steps below. It may turn true
    // only after the gift box has been claimed.
    bool done = false;
    script->HandleDailyPuzzleStars([&done] { done = true; });
    game.StepSeconds(4);
    EXPECT_TRUE(script->ps->activeSelf()) << "the fifth star fills the dial";
    UIPopupScript* popup = UIPopupScript::Instance();
    ASSERT_TRUE(popup->IsPopupOpen());
    const auto details = popup->currentPopupDetails;
    EXPECT_EQ(details->messageSmallPrint, "Congratulations! You earned a gift:");
    ASSERT_NE(details->rewardsSequence, nullptr);
    EXPECT_EQ(details->rewardsSequence->title, "June");
    EXPECT_EQ(details->rewardsSequence->progressItemMax, 5);
    EXPECT_EQ(details->rewardsSequence->activeRewardIndex, 0);
    EXPECT_FALSE(done);
    // Taken after the grant: the popup and the gift box must not add a second claim event.
    const long granted = Claims();
    details->actionButtonOnClick();
    OpenAndClaimGiftBox();
    EXPECT_TRUE(game.StepUntil([&done] { return done; }, 1200));
    EXPECT_EQ(Claims(), granted) << "the claim only shows the gift";
    game.StepSeconds(1);
    // The next gift costs 10 stars, so the one left over fills a tenth: 0.025 + 0.095 = 0.12 on
    // the dial.
    EXPECT_NEAR(Dial(), UIDailyPuzzleScript::PctToFillAmount(1.0f / 10), 1e-4f);
}

TEST_F(DailyPuzzleScreenTest, PopupPlaysOncePerDayAndAfterTheLastGiftStillPlays) {
    OpenMap(40, 0);
    script->ShowDailyPuzzlePopup();
    UIPopupScript* popup = UIPopupScript::Instance();
    auto details = popup->currentPopupDetails;
    EXPECT_EQ(details->actionButtonText, " Play");
    EXPECT_EQ(details->messageSmallPrint, "Pass daily puzzles on the first try to earn rewards!");
    ASSERT_NE(details->rewardsSequence, nullptr);
    details->actionButtonOnClick();
    EXPECT_EQ(GameManager::instance->openSpecialLevel, "dailyPuzzle");
    // The day is marked by pressing Play, before the puzzle has loaded, so leaving the level does
    // not give it back.
    EXPECT_EQ(Record().lastPlayedDay, 1);
    EXPECT_EQ(GameManager::instance->sceneToOpen, "Play");
    ASSERT_TRUE(game.StepUntilScene("Play", 300));
    ASSERT_TRUE(game.StepUntil([] { return !GameManager::instance->sceneTransitionInProgress; }, 300));

    // Lost or won, the day is played.
    GoTo("Map");
    script = engine::GameObject::Find("UIDailyPuzzleButton")->GetComponent<UIDailyPuzzleScript>();
    game.Step(40);
    EXPECT_TRUE(script->calendarScript->monthDeactivated->activeSelf());
    EXPECT_TRUE(script->calendarScript->counter->activeSelf());
    script->ShowDailyPuzzlePopup();
    // On a played day the button starts nothing and the popup asks the player to come back. The
    // text is read after the press, from whatever details are current then.
    UIPopupScript::Instance()->currentPopupDetails->actionButtonOnClick();
    EXPECT_EQ(UIPopupScript::Instance()->currentPopupDetails->messageSmallPrint,
              "Come back tomorrow to play\nthe next daily puzzle!");

    // One update for each gift of the month, with far more stars than the 5 and 10 the first gifts
    // cost, leaves no gift to earn.
    for (int gift = 0; gift < DailyPuzzleHelper::GetMaxGifts(); ++gift) {
        ProgressManager::Instance()->UpdateCurrentDailyPuzzleProgress(100);
    }
    // June 1 is already played; only a new day makes the button start a puzzle again.
    game.clock().Advance(std::chrono::hours(24));
    script->ShowDailyPuzzlePopup();
    details = UIPopupScript::Instance()->currentPopupDetails;
    EXPECT_EQ(details->messageSmallPrint, "You've collected all gifts this month!");
    // With no gift left there is no row of rewards to show, and an info text takes its place. Play
    // still works.
    EXPECT_EQ(details->rewardsSequence, nullptr);
    EXPECT_TRUE(details->infoText.has_value());
    details->actionButtonOnClick();
    EXPECT_EQ(GameManager::instance->sceneToOpen, "Play");
}

}  // namespace
