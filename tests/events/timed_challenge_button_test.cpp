/*
 * Tests the event buttons of the map: their meter, the popups they open, and the opening step in
 * which newly won items fly in and a finished stage is paid out. Three fixtures build on each
 * other, sharing the `events` manager, the `hud` that holds the buttons, and the popup of the base
 * fixture. A test first sets the clock, the progress record and the items waiting to be animated,
 * then calls MapSceneHud::Initialize, because the buttons take up that state during set-up. Only
 * then can it look up a button, start its step or open its popup, and move game time forward to
 * see the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/star_race_helper.h"
#include "events/timed_challenge_manager.h"
#include "events/ui_timed_challenge_panel_script.h"
#include "frame/debug_console.h"
#include "frame/game_run_state.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "map/map_opening_fixture.h"
#include "map/map_opening_steps.h"
#include "map/map_scene_hud.h"
#include "map/map_scene_open_queue.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

TEST(TimedChallengeMeterTest, TheMeterRunsFromOneTwentiethToNineTenths) {
    // The expected fill is 0.095 + 0.81 * pct with pct held to 0..1, so 0.5 gives 0.5, while -0.5
    // and 2.5 land on the same ends as 0 and 1.
    const struct {
        float pct;
        float fill;
    } cases[] = {{-0.5f, 0.095f}, {0, 0.095f}, {0.5f, 0.5f}, {1, 0.905f}, {2.5f, 0.905f}};
    for (const auto& c : cases) EXPECT_NEAR(UITimedChallengeButtonScript::PctToFillAmount(c.pct), c.fill, 1e-6f) << c.pct;
}

// The map's canvases with the timed event manager on a clock standing on
// Monday 2026-06-01, for a player past the events' unlock level.
class TimedChallengeButtonTest : public map_testing::MapOpeningTest {
  protected:
    // The run state is reset and the clock installed before the manager is created, so the manager
    // starts without leftovers of an earlier test and on the test's own time. With the local
    // offset at zero, the local date equals the UTC date set here.
    TimedChallengeButtonTest() {
        TimedChallengeManager::ResetRunState();
        engine::Clock::Install(&game.clock());
        using namespace std::chrono;
        game.clock().SetUtcNow(sys_days{year{2026} / June / 1} + hours{10});
        game.clock().SetLocalOffset({});
        engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        events = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
    }
    // Clears the run state again, so that nothing of this test's game reaches the next one in the
    // same process.
    ~TimedChallengeButtonTest() override { ResetGameRunState(); }

    // This week's challenge, its record put at `count` of `goal`.
    const Type& WeeklyAt(int count, int goal) {
        // The first weekly definition that has a current progress record is taken, and those
        // without one are skipped. Count and goal are written straight into that record, so this
        // must run before the HUD is set up.
        for (const TimedChallengeDefinition& definition : events->timedChallengeDefinitions) {
            if (definition.category != TimedChallengeCategory::WeeklyChallenge) continue;
            auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(*definition.type);
            if (record == nullptr) continue;
            record->progressCount = count;
            record->progressMax = goal;
            return *definition.type;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, and a fatal
        // assertion can't be used where a value is returned. A valid type is therefore still
        // handed back.
        ADD_FAILURE() << "no weekly challenge runs";
        return Type::WeeklyChallenge_LevelChallenge;
    }
    // Searches the children of the panel's button column, so `hud` must already hold an
    // initialized HUD. Returns null when no child belongs to the type.
    UITimedChallengeButtonScript* ButtonOf(const Type& type) const {
        const auto* panel = hud.uiTimedChallenge.Get()->GetComponent<UITimedChallengePanelScript>();
        for (engine::Transform* child : panel->buttonContainer->children()) {
            auto* button = child->gameObject()->GetComponent<UITimedChallengeButtonScript>();
            // Event types are compared by address, not by text: a button matches only if it points
            // to the very same enumeration object. Children of other kinds have no such component
            // and give null here.
            if (button != nullptr && button->type == &type) return button;
        }
        return nullptr;
    }

    TimedChallengeManager* events = nullptr;
    MapSceneHud hud;
};

// Follows one finished stage from set-up to the end of its step. The reward is granted and saved
// first, and the flying item, the popup and the claim only show it afterwards, so the grant
// doesn't depend on the player staying for the animation.
TEST_F(TimedChallengeButtonTest, ACompletedWeeklyStageIsGrantedAtSetUpAndPaidOutByItsStep) {
    const Type& weekly = WeeklyAt(2, 3);
    // 2 of 3 plus 1 waiting item reaches the goal exactly, which makes this step a paying one.
    events->SetItemsToAnimate(weekly, 1);
    hud = MapSceneHud::Initialize();
    UITimedChallengeButtonScript* button = ButtonOf(weekly);
    ASSERT_NE(button, nullptr);

    // Granted and saved before any opening step runs.
    EXPECT_EQ(events->GetItemsToAnimate(weekly), 0);
    ASSERT_TRUE(button->stageReward);
    const auto granted = Named("RewardItemClaimed");
    ASSERT_FALSE(granted.empty());
    // Event parameters are read by position and by type: std::get throws if the value holds
    // another alternative, so a change in the order of the event's parameters shows up here.
    EXPECT_EQ(std::get<std::string>(granted.back().parameters[3].value), "TimedChallenge_" + weekly.StringValue);
    // Reads the saved file itself rather than the progress in memory, which proves that the claim
    // was written during set-up.
    const auto stored = engine::FromJsonText<progress_records::ProgressData>(game.dataFolder().ReadRaw("data.json"));
    ASSERT_TRUE(stored.ok());
    bool claimedInFile = false;
    for (const auto& record : stored.value().timedChallengeProgresses)
        claimedInFile = claimedInFile || (record.type == weekly.StringValue && record.isClaimed);
    EXPECT_TRUE(claimedInFile);
    // Although the stage is already granted, the meter still shows the state before the item: 2/3
    // gives 0.095 + 0.54 = 0.635. It moves to 0.905 only when the item arrives.
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), UITimedChallengeButtonScript::PctToFillAmount(2.0f / 3));

    bool done = false;
    // The callback holds a reference to the local `done`, so the step has to finish while this
    // test body is still running.
    button->HandleNewItemsToAnimate([&done] { done = true; });
    game.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), 0.905f) << "filled by the arriving item";
    ASSERT_TRUE(popup->IsPopupOpen());
    EXPECT_EQ(*popup->currentPopupDetails->messageSmallPrint, "Congratulations! Your reward is:");
    // Without a close button the action button is the way on, and that is what the test taps
    // below.
    EXPECT_FALSE(popup->currentPopupDetails->isCloseButtonVisible);
    const auto claimedEvents = Named("TimedChallengeRewardClaimed");
    ASSERT_EQ(claimedEvents.size(), 1u);
    // The claim event reports the count as it stood before the item, 2 and not 3.
    EXPECT_EQ(std::get<std::int64_t>(claimedEvents[0].parameters[1].value), 2) << "progressCount of the copy";

    Tap(popup->actionButton->gameObject());
    game.StepSeconds(0.5);
    // A gift box is opened only if one is showing, since the kind of reward isn't fixed by this
    // test. Both ways must end with the step done.
    if (manager->uiGiftBox.Get() != nullptr && Shown(manager->uiGiftBox.Get())) OpenAndClaimBox();
    game.StepSeconds(4.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(button->isAnimating);
    EXPECT_FALSE(Shown(button->mapScreenButton)) << "a claimed record hides its button";
}

// The opposite case: 1 + 2 items make 3 of 10, so nothing is granted, no popup interrupts the step
// and it ends by itself. The meter stops at 0.095 + 0.81 * 0.3 = 0.338.
TEST_F(TimedChallengeButtonTest, ABelowGoalWeeklyStepShowsNoPopupAndTheButtonStays) {
    const Type& weekly = WeeklyAt(1, 10);
    events->SetItemsToAnimate(weekly, 2);
    hud = MapSceneHud::Initialize();
    UITimedChallengeButtonScript* button = ButtonOf(weekly);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->stageReward);
    bool done = false;
    button->HandleNewItemsToAnimate([&done] { done = true; });
    game.StepSeconds(3.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(popup->IsPopupOpen());
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), UITimedChallengeButtonScript::PctToFillAmount(0.3f));
    EXPECT_TRUE(Shown(button->mapScreenButton));
    EXPECT_NE(button->timerText->text(), "");
}

TEST_F(TimedChallengeButtonTest, TheQueueHasOneStepPerEventButton) {
    hud = MapSceneHud::Initialize();
    std::list<MapSceneOpenQueue::Step> queue;
    // The steps are only queued and counted here, not run.
    MapOpeningSteps::QueueBackSteps(queue, *map, hud);
    const auto* panel = hud.uiTimedChallenge.Get()->GetComponent<UITimedChallengePanelScript>();
    // The column holds the gift wheel and daily puzzle buttons too, then one button per event.
    std::size_t eventButtons = 0;
    for (const engine::Transform* child : panel->buttonContainer->children())
        if (child->gameObject()->GetComponent<UITimedChallengeButtonScript>() != nullptr) ++eventButtons;
    // A button exists for every definition, whether or not its event is running on the test's
    // date.
    EXPECT_EQ(eventButtons, events->timedChallengeDefinitions.size());
    // The daily puzzle stars, then one per event button.
    EXPECT_EQ(queue.size(), 1 + events->timedChallengeDefinitions.size());
}

// On January 26 the event is one day from its start, which is within the promotion period. The
// button is then visible but grey, and a tap tells the start date.
TEST_F(TimedChallengeButtonTest, APromotedSeasonalEventIsGreyedWithItsFirstDay) {
    using namespace std::chrono;
    // The date has to change before the HUD is initialized, because the fixture's constructor left
    // the clock in June.
    game.clock().SetUtcNow(sys_days{year{2026} / January / 26} + hours{10});
    hud = MapSceneHud::Initialize();
    UITimedChallengeButtonScript* button = ButtonOf(Type::SeasonalEvent_ValentinesDay);
    ASSERT_NE(button, nullptr);
    game.Step(2);
    EXPECT_TRUE(button->isComingSoon);
    EXPECT_TRUE(Shown(button->mapScreenButton));
    EXPECT_EQ(button->timerText->text(), "Coming Soon!");
    EXPECT_EQ(button->buttonSymbol->material(), engine::UIMaterial::Greyscale);
    // Exactly 0, not the 0.095 that PctToFillAmount gives for no progress: an event that hasn't
    // started shows an empty meter.
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), 0);
    // The tap goes to the first child of the button's root object, not to the root itself.
    Tap(button->mapScreenButton->transform()->children().front()->gameObject());
    game.StepSeconds(1.0);
    ASSERT_TRUE(popup->IsPopupOpen());
    EXPECT_EQ(*popup->currentPopupDetails->messageSmallPrint, "This event will start on January 27!");
}

// Friday 2026-06-05 for a player with 45 levels completed: the star race
// runs; QuestDay moves to Tuesday 2026-06-02, when the treasure quest runs.
class TimedChallengeStatusPopupTest : public TimedChallengeButtonTest {
  protected:
    // The base constructor has already run, so the clock moves on here from Monday to Friday. Both
    // remote switches are turned on and 45 levels completed, since the two events need their
    // switch and enough levels to run.
    TimedChallengeStatusPopupTest() {
        for (const char* key : {"is_treasure_quest_enabled", "enable_star_race"}) remoteConfig.values[key] = true;
        ProgressManager::Instance()->ConstructDummyProgress(45, true);
        using namespace std::chrono;
        game.clock().SetUtcNow(sys_days{year{2026} / June / 5} + hours{12});
    }

    // Has to be called before anything that reads the quest's record or sets up the HUD, as both
    // go by the current date.
    void QuestDay() {
        using namespace std::chrono;
        game.clock().SetUtcNow(sys_days{year{2026} / June / 2} + hours{12});
    }

    // The status popup of that event's button, opened as a tap does.
    std::shared_ptr<PopupDetails> OpenStatus(const Type& type) {
        hud = MapSceneHud::Initialize();
        UITimedChallengeButtonScript* button = ButtonOf(type);
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // noted and null returned. Callers stop on that null with their own ASSERT_NE.
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        button->ShowStatusPopup();
        return popup->currentPopupDetails;
    }
    // "How it works" opens from the info button and its close brings the status back.
    std::shared_ptr<PopupDetails> HowItWorksOf(const std::shared_ptr<PopupDetails>& status) {
        EXPECT_TRUE(status->infoButtonOnClick);
        status->infoButtonOnClick();
        std::shared_ptr<PopupDetails> how = popup->currentPopupDetails;
        EXPECT_EQ(how->title, "How it works");
        EXPECT_TRUE(how->isCloseButtonVisible);
        return how;
    }
};

TEST_F(TimedChallengeStatusPopupTest, TheTreasureQuestsStatusCarriesItsBodyAndPlaysTheNextLevel) {
    QuestDay();
    const std::shared_ptr<PopupDetails> status = OpenStatus(Type::TreasureQuest);
    ASSERT_NE(status, nullptr);
    const TimedChallengeDefinition* quest = events->GetTimedChallengeDefinition(Type::TreasureQuest);
    const auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(Type::TreasureQuest);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(status->title, quest->GetTitle());
    EXPECT_EQ(status->messageSmallPrint, quest->GetDescription(record->progressMax));
    ASSERT_NE(status->treasureQuestRewardsSequence, nullptr);
    EXPECT_EQ(status->treasureQuestRewardsSequence->progressItemMax, record->progressMax);
    EXPECT_EQ(status->rewardsSequence, nullptr) << "the quest's own body instead of the ladder";
    // Level 46 lies in world 5.
    const bool nextLevelAvailable = 5 <= map->GetHighestAvailableWorld();
    // Compares two truth values, so the test holds whether or not world 5 can be played: "Play"
    // must be offered exactly when the next level is reachable. The has_value check comes first to
    // keep an empty optional from being read.
    EXPECT_EQ(status->actionButtonText.has_value() && *status->actionButtonText == "Play", nextLevelAvailable);

    const std::shared_ptr<PopupDetails> how = HowItWorksOf(status);
    EXPECT_EQ(how->message,
              "<line-height=100><sprite name=trophy> Beat levels on the first try!\n<sprite name=arrow-down>\n"
              "<sprite name=treasureQuest-gem> Earn gem stones!\n<sprite name=arrow-down>\n<sprite name=chest> "
              "Claim the treasure chest!\n<sprite name=arrow-down>\n<sprite name=retry> If you fail, you start "
              "over!");
    ASSERT_TRUE(how->closeButtonOnClick);
    how->closeButtonOnClick();
    // Compares the shared pointers, so closing must bring back the same details object and not an
    // equal new one.
    EXPECT_EQ(popup->currentPopupDetails, status);
}

TEST_F(TimedChallengeStatusPopupTest, TheStarRacesStatusCarriesTheRaceAndExplainsTheNextRace) {
    const std::shared_ptr<PopupDetails> status = OpenStatus(Type::StarRace);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->title, events->GetTimedChallengeDefinition(Type::StarRace)->GetTitle());
    EXPECT_FALSE(status->messageSmallPrint.has_value());
    ASSERT_NE(status->starRaceRewardsSequence, nullptr);
    // The flag lives in the progress record, and opening the status popup is what clears it.
    EXPECT_FALSE(ProgressManager::Instance()->GetCurrentTimedChallengeProgress(Type::StarRace)->hasNotOpenedInfoPopup)
        << "seen once opened";

    const std::shared_ptr<PopupDetails> how = HowItWorksOf(status);
    EXPECT_EQ(how->message,
              "<line-height=100><sprite name=star> Collect stars from levels!\n<sprite name=arrow-down>\n"
              "<sprite name=trophy> Reach the finish line first!\n<sprite name=arrow-down>\n<sprite name=gift> Win "
              "the prize!");
    EXPECT_EQ(how->infoText,
              "<sprite name=info-white> The next race will start after you reach the finish line even if you did "
              "not win the prize!");
    how->closeButtonOnClick();
    EXPECT_EQ(popup->currentPopupDetails, status);
}

// The opening step of a treasure quest or star race that took `items` at the
// level's end, its record at `count` before them.
class EventOpeningStepTest : public TimedChallengeStatusPopupTest {
  protected:
    // Sets count and waiting items first, then builds the HUD and starts the step. The event must
    // be running on the current date, otherwise there is no record and null is returned. It stops
    // at the popup, or at the end of a step that shows none.
    UITimedChallengeButtonScript* StepWith(const Type& type, int count, int items) {
        auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(type);
        EXPECT_NE(record, nullptr);
        if (record == nullptr) return nullptr;
        record->progressCount = count;
        goal = record->progressMax;
        events->SetItemsToAnimate(type, items);
        hud = MapSceneHud::Initialize();
        UITimedChallengeButtonScript* button = ButtonOf(type);
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        // Counts the calls in a member, not a local, because the callback may come only later,
        // during Continue(). A count also tells one call from two.
        button->HandleNewItemsToAnimate([this] { ++done; });
        // Every item has flown in once a popup shows or the step has ended.
        game.StepUntil([this] { return popup->IsPopupOpen() || done > 0; }, 60 * 20);
        game.StepSeconds(0.5);
        return button;
    }
    // "Continue" of the open popup, then whatever the claim shows.
    void Continue() {
        // This assertion leaves only Continue(), not the calling test, so the test's own check of
        // `done` still runs afterwards.
        ASSERT_TRUE(popup->IsPopupOpen());
        Tap(popup->actionButton->gameObject());
        game.StepSeconds(0.5);
        if (manager->uiGiftBox.Get() != nullptr && Shown(manager->uiGiftBox.Get())) OpenAndClaimBox();
        game.StepSeconds(4.0);
    }

    int goal = 0;
    int done = 0;
};

TEST_F(EventOpeningStepTest, AQuestBelowItsGoalJumpsForwardInItsPopup) {
    QuestDay();
    ASSERT_TRUE(StepWith(Type::TreasureQuest, 1, 1));
    // The goal is known only after StepWith has run. It must be above 2 for 1 + 1 to stay below
    // it.
    ASSERT_GT(goal, 2);
    ASSERT_TRUE(popup->IsPopupOpen());
    const std::shared_ptr<PopupDetails> shown = popup->currentPopupDetails;
    EXPECT_EQ(shown->title, events->GetTimedChallengeDefinition(Type::TreasureQuest)->GetTitle());
    EXPECT_EQ(shown->messageSmallPrint, events->GetTimedChallengeDefinition(Type::TreasureQuest)->GetDescription(2));
    EXPECT_FALSE(shown->isCloseButtonVisible);
    EXPECT_EQ(shown->actionButtonText, "Continue");
    ASSERT_NE(shown->treasureQuestRewardsSequence, nullptr);
    // The popup gets the old count and the increase separately, 1 and 1, so that it can show the
    // jump from stage 1 to stage 2.
    EXPECT_EQ(shown->treasureQuestRewardsSequence->progressItemCount, 1);
    EXPECT_EQ(shown->treasureQuestRewardsSequence->animateAddToProgressItemCount, 1);
    EXPECT_TRUE(Named("TimedChallengeRewardClaimed").empty());
    EXPECT_EQ(done, 0) << "the queue waits for the player";
    Continue();
    EXPECT_EQ(done, 1);
}

TEST_F(EventOpeningStepTest, AQuestReachingItsGoalPaysTheTreasureBeforeThePopup) {
    QuestDay();
    // The goal is read before the step, because the starting count depends on it: goal - 1 plus
    // one item completes the quest.
    auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(Type::TreasureQuest);
    ASSERT_NE(record, nullptr);
    const int lastStage = record->progressMax - 1;
    ASSERT_TRUE(StepWith(Type::TreasureQuest, lastStage, 1));
    ASSERT_TRUE(popup->IsPopupOpen());
    const std::shared_ptr<PopupDetails> shown = popup->currentPopupDetails;
    EXPECT_EQ(shown->messageSmallPrint, "Congratulations! You got the treasure!");
    ASSERT_NE(shown->treasureQuestRewardsSequence, nullptr);
    EXPECT_EQ(shown->treasureQuestRewardsSequence->progressItemCount, lastStage);
    EXPECT_EQ(shown->treasureQuestRewardsSequence->animateAddToProgressItemCount, 1);
    const auto claimed = Named("TimedChallengeRewardClaimed");
    // The claim event is already there while the popup is still open, so the treasure doesn't wait
    // for "Continue".
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_GT(std::get<std::int64_t>(claimed[0].parameters[5].value), 0) << "the claim is due";
    Continue();
    EXPECT_EQ(done, 1);
}

TEST_F(EventOpeningStepTest, AFinishedRaceGrantsOnlyAWinnersPrize) {
    ASSERT_TRUE(StepWith(Type::StarRace, 0, 30));
    ASSERT_TRUE(popup->IsPopupOpen());
    const std::shared_ptr<PopupDetails> shown = popup->currentPopupDetails;
    EXPECT_FALSE(shown->messageSmallPrint.has_value());
    ASSERT_NE(shown->starRaceRewardsSequence, nullptr);
    EXPECT_EQ(shown->starRaceRewardsSequence->progressItemCount, 0);
    // 30 items are more than the race needs, and the popup is given only as many as lead from 0 to
    // the goal.
    EXPECT_EQ(shown->starRaceRewardsSequence->animateAddToProgressItemCount, goal);
    // The rank depends on the other racers in the sequence, so the test works out whether the
    // player won instead of assuming it. One claim event is sent either way, but its reward value
    // is above 0 only for a winner.
    const bool won = StarRaceHelper::GetPlayerRank(goal, *shown->starRaceRewardsSequence) <= 1;
    const auto claimed = Named("TimedChallengeRewardClaimed");
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(claimed[0].parameters[5].value) > 0, won);
    Continue();
    EXPECT_EQ(done, 1);
}

}  // namespace
