#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/io/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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

namespace {

using Type = TimedChallengeTypeStringEnum;

TEST(TimedChallengeMeterTest, TheMeterRunsFromOneTwentiethToNineTenths) {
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
    TimedChallengeButtonTest() {
        TimedChallengeManager::ResetRunState();
        engine::Clock::Install(&game.clock());
        using namespace std::chrono;
        game.clock().SetUtcNow(sys_days{year{2026} / June / 1} + hours{10});
        game.clock().SetLocalOffset({});
        engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        events = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
    }
    ~TimedChallengeButtonTest() override { ResetGameRunState(); }

    // This week's challenge, its record put at `count` of `goal`.
    const Type& WeeklyAt(int count, int goal) {
        for (const TimedChallengeDefinition& definition : events->timedChallengeDefinitions) {
            if (definition.category != TimedChallengeCategory::WeeklyChallenge) continue;
            auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(*definition.type);
            if (record == nullptr) continue;
            record->progressCount = count;
            record->progressMax = goal;
            return *definition.type;
        }
        ADD_FAILURE() << "no weekly challenge runs";
        return Type::WeeklyChallenge_LevelChallenge;
    }
    UITimedChallengeButtonScript* ButtonOf(const Type& type) const {
        const auto* panel = hud.uiTimedChallenge.Get()->GetComponent<UITimedChallengePanelScript>();
        for (engine::Transform* child : panel->buttonContainer->children()) {
            auto* button = child->gameObject()->GetComponent<UITimedChallengeButtonScript>();
            if (button != nullptr && button->type == &type) return button;
        }
        return nullptr;
    }

    TimedChallengeManager* events = nullptr;
    MapSceneHud hud;
};

TEST_F(TimedChallengeButtonTest, ACompletedWeeklyStageIsGrantedAtSetUpAndPaidOutByItsStep) {
    const Type& weekly = WeeklyAt(2, 3);
    events->SetItemsToAnimate(weekly, 1);
    hud = MapSceneHud::Initialize();
    UITimedChallengeButtonScript* button = ButtonOf(weekly);
    ASSERT_NE(button, nullptr);

    // Granted and saved before any opening step runs.
    EXPECT_EQ(events->GetItemsToAnimate(weekly), 0);
    ASSERT_TRUE(button->stageReward);
    const auto granted = Named("RewardItemClaimed");
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(std::get<std::string>(granted.back().parameters[3].value), "TimedChallenge_" + weekly.StringValue);
    const auto stored = engine::FromJsonText<progress_records::ProgressData>(game.dataFolder().ReadRaw("data.json"));
    ASSERT_TRUE(stored.ok());
    bool claimedInFile = false;
    for (const auto& record : stored.value().timedChallengeProgresses)
        claimedInFile = claimedInFile || (record.type == weekly.StringValue && record.isClaimed);
    EXPECT_TRUE(claimedInFile);
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), UITimedChallengeButtonScript::PctToFillAmount(2.0f / 3));

    bool done = false;
    button->HandleNewItemsToAnimate([&done] { done = true; });
    game.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), 0.905f) << "filled by the arriving item";
    ASSERT_TRUE(popup->IsPopupOpen());
    EXPECT_EQ(*popup->currentPopupDetails->messageSmallPrint, "Congratulations! Your reward is:");
    EXPECT_FALSE(popup->currentPopupDetails->isCloseButtonVisible);
    const auto claimedEvents = Named("TimedChallengeRewardClaimed");
    ASSERT_EQ(claimedEvents.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(claimedEvents[0].parameters[1].value), 2) << "progressCount of the copy";

    Tap(popup->actionButton->gameObject());
    game.StepSeconds(0.5);
    if (manager->uiGiftBox.Get() != nullptr && Shown(manager->uiGiftBox.Get())) OpenAndClaimBox();
    game.StepSeconds(4.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(button->isAnimating);
    EXPECT_FALSE(Shown(button->mapScreenButton)) << "a claimed record hides its button";
}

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
    MapOpeningSteps::QueueBackSteps(queue, *map, hud);
    const auto* panel = hud.uiTimedChallenge.Get()->GetComponent<UITimedChallengePanelScript>();
    // The column holds the gift wheel and daily puzzle buttons too, then one button per event.
    std::size_t eventButtons = 0;
    for (const engine::Transform* child : panel->buttonContainer->children())
        if (child->gameObject()->GetComponent<UITimedChallengeButtonScript>() != nullptr) ++eventButtons;
    EXPECT_EQ(eventButtons, events->timedChallengeDefinitions.size());
    // The daily puzzle stars, then one per event button.
    EXPECT_EQ(queue.size(), 1 + events->timedChallengeDefinitions.size());
}

TEST_F(TimedChallengeButtonTest, APromotedSeasonalEventIsGreyedWithItsFirstDay) {
    using namespace std::chrono;
    game.clock().SetUtcNow(sys_days{year{2026} / January / 26} + hours{10});
    hud = MapSceneHud::Initialize();
    UITimedChallengeButtonScript* button = ButtonOf(Type::SeasonalEvent_ValentinesDay);
    ASSERT_NE(button, nullptr);
    game.Step(2);
    EXPECT_TRUE(button->isComingSoon);
    EXPECT_TRUE(Shown(button->mapScreenButton));
    EXPECT_EQ(button->timerText->text(), "Coming Soon!");
    EXPECT_EQ(button->buttonSymbol->material(), engine::UIMaterial::Greyscale);
    EXPECT_FLOAT_EQ(button->progressMeter->fillAmount(), 0);
    Tap(button->mapScreenButton->transform()->children().front()->gameObject());
    game.StepSeconds(1.0);
    ASSERT_TRUE(popup->IsPopupOpen());
    EXPECT_EQ(*popup->currentPopupDetails->messageSmallPrint, "This event will start on January 27!");
}

}  // namespace
