#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/headless_game.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/date_time.h"
#include "frame/debug_console.h"
#include "frame/game_run_state.h"
#include "progress/progress_manager.h"

namespace timed_event_testing {

// A fresh run with the progress store, the reward manager and the timed
// event manager as the root object creates them, a still-standing clock, and
// the developer console whose debug mode forces the remote event switches on.
class TimedEventTest : public ::testing::Test {
  protected:
    TimedEventTest() {
        engine::Log::SetStderrEnabled(false);
        // The game's statics only: the engine run (and its clock) is this test's.
        ResetGameStatics();
        console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        manager = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
        SetLocal(2026, 6, 1, 10);
    }
    ~TimedEventTest() override { ResetGameRunState(); }

    // Remote switches of the events as the compiled-in defaults (off) or forced on.
    void SetSwitchesOn(bool on) { console->isDebugModeOn = on; }

    // The local wall clock reads that moment.
    void SetLocal(int year, unsigned month, unsigned day, int hour = 12) {
        using namespace std::chrono;
        const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
        game.clock().SetUtcNow(date + hours{hour});
        game.clock().SetLocalOffset({});
    }

    static DateTime At(int year, int month, int day, int hour = 12) {
        return *DateTime::FromCalendar(year, month, day, hour, 0, 0, DateTimeKind::Local);
    }

    // Levels 1 to n completed.
    static void CompleteLevels(int n) {
        ProgressManager* progress = ProgressManager::Instance();
        for (int level = 1; level <= n; ++level) progress->ForceStarProgress(level, 3);
    }

    const TimedChallengeDefinition& Definition(const TimedChallengeTypeStringEnum& type) const {
        const TimedChallengeDefinition* definition = manager->GetTimedChallengeDefinition(type);
        EXPECT_NE(definition, nullptr) << type.StringValue;
        return *definition;
    }

    engine::testing::HeadlessGame game;
    DebugConsole* console = nullptr;
    TimedChallengeManager* manager = nullptr;
};

}  // namespace timed_event_testing
