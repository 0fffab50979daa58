#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "board/play_manager.h"
#include "engine/testing/headless_game.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace reward_testing {

inline void ResetRewardStatics() {
    RewardManager::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    FirebaseHelper::ResetRunState();
    Helper::ResetRunState();
}

// A fresh run with a progress store, the reward manager and the play
// controller (whose pregame booster records give their unlock levels), as
// the root object has them; remote values
// are the compiled-in defaults (spin 0.5, laser 0.5, infinite laser 0.4,
// pregame boosters 0.05).
class RewardTest : public ::testing::Test {
  protected:
    RewardTest() {
        engine::Log::SetStderrEnabled(false);
        ResetRewardStatics();
        manager = engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        engine::GameObject::Create("GameManager")->AddComponent<PlayManager>();
    }
    ~RewardTest() override { ResetRewardStatics(); }

    // Levels 1 to n completed.
    static void CompleteLevels(int n) {
        ProgressManager* progress = ProgressManager::Instance();
        for (int level = 1; level <= n; ++level) progress->ForceStarProgress(level, 3);
    }

    static std::vector<std::string> Kinds(const std::vector<std::shared_ptr<RewardItem>>& items) {
        std::vector<std::string> kinds;
        for (const auto& item : items) kinds.push_back(item->itemTypeString);
        return kinds;
    }

    engine::testing::HeadlessGame game;
    RewardManager* manager = nullptr;
};

}  // namespace reward_testing
