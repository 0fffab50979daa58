/*
 * Launches the game for each test, brings it to the menu and then requests scene changes through
 * the play button or GoToScene. A request raises a flag in GameManager; the tests step frames
 * until the flag falls and then read the active scene, the clouds and the log. The initialization
 * messages serve as the record of which scenes were set up and how often, so the fixture clears
 * the log once the menu stands. The clouds' pivots show whether the screen was covered at a given
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "frame/cloud_transition_handler.h"
#include "frame/game_manager.h"
#include "frame/scene_transition_manager.h"

namespace {

// A ceiling in frames for each wait, not a fixed delay: a wait that runs out fails its ASSERT_TRUE
// instead of hanging the test.
constexpr int kFramesToSettle = 60;

bool Near(engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}

class SceneTransitionTest : public ::testing::Test {
  protected:
    // The log is cleared last, after the menu is reached and one more frame has run, so that
    // messages from start-up do not enter the counts that the tests compare with 0 or 1.
    void SetUp() override {
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToSettle));
        game.Step();
        log.Clear();
    }

    GameManager& Manager() const { return *GameManager::instance; }

    bool WaitForTransitionEnd() {
        return game.StepUntil([] { return !GameManager::instance->sceneTransitionInProgress; }, kFramesToSettle);
    }

    long TimesLogged(const std::string& text) const {
        // Compares the whole text, so a longer message that merely contains it is not counted.
        return std::count_if(log.entries().begin(), log.entries().end(),
                             [&](const auto& entry) { return entry.text == text; });
    }

    CloudTransitionHandler* Clouds() const {
        return engine::GameObject::FindObjectOfType<CloudTransitionHandler>(true);
    }

    // targetCovered runs parallel to clouds, index for index. A missing handler counts as not
    // covered, and a single cloud off its mark is enough to say no.
    bool CloudsCovered() const {
        const CloudTransitionHandler* clouds = Clouds();
        if (clouds == nullptr) return false;
        for (std::size_t i = 0; i < clouds->clouds.size(); ++i) {
            if (!Near(clouds->clouds[i].Get()->pivot(), clouds->targetCovered[i])) return false;
        }
        return true;
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

TEST_F(SceneTransitionTest, PlayButtonTakesTheMenuThroughTheTransitSceneToTheMap) {
    auto* play = engine::GameObject::Find("PlayButton")->GetComponent<engine::Button>();
    play->Click();
    EXPECT_TRUE(Manager().sceneTransitionInProgress);
    game.Step(3);
    // Pressed again while the clouds come in: ignored.
    play->Click();
    ASSERT_TRUE(WaitForTransitionEnd());

    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Loading"), 1);
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Map"), 1);
    // The loading screen outlives the scene changes; its clouds rest off screen again.
    EXPECT_TRUE(Manager().transitionManager->loadingScreenInstance);
    const CloudTransitionHandler* clouds = Clouds();
    ASSERT_NE(clouds, nullptr);
    for (std::size_t i = 0; i < clouds->clouds.size(); ++i) {
        EXPECT_TRUE(Near(clouds->clouds[i].Get()->pivot(), clouds->targetUncovered[i])) << "cloud " << i;
    }
}

TEST_F(SceneTransitionTest, OnlyTheFirstOfTwoRequestsInOneFrameOpens) {
    Manager().GoToScene("Map");
    // The first request has already raised the flag, so this one is dropped and does not replace
    // the target.
    Manager().GoToScene("Play");
    ASSERT_TRUE(WaitForTransitionEnd());

    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Play"), 0);
    // Nothing was queued: the next request is the next transition.
    Manager().GoToScene("Menu");
    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneTransitionTest, CoverKillsSceneBoundTweensWithoutCompletingThem) {
    bool sceneBoundCompleted = false;
    float survivorValue = 0;
    auto& tweens = engine::TweenManager::Instance();
    // The call and the tween must both outlast the transition, or they would end by themselves and
    // prove nothing. At 60 frames a second the two waits below take at most 120 frames, or 2 s,
    // against 5 s and 3 s.
    engine::Tween sceneBound = tweens.DelayedCall(5, [&] { sceneBoundCompleted = true; });
    sceneBound.SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    engine::Tween survivor =
        tweens.To([&] { return survivorValue; }, [&](float v) { survivorValue = v; }, 1.0f, 3.0f);

    Manager().GoToScene("Map");
    ASSERT_TRUE(game.StepUntilScene("Loading", kFramesToSettle));
    // The tween with the scene-change id must be gone as soon as the transit scene is active, and
    // killing it must not run its callback.
    EXPECT_FALSE(sceneBound.IsActive());
    EXPECT_FALSE(sceneBoundCompleted);
    EXPECT_TRUE(survivor.IsActive());

    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_TRUE(survivor.IsActive());
    EXPECT_FALSE(sceneBoundCompleted);
}

TEST_F(SceneTransitionTest, TargetIsSetUpBehindTheCloudsBeforeTheyLeave) {
    bool coveredAtSetUp = false;
    bool inProgressAtSetUp = false;
    // The sink samples the state at the moment the message is written; once the wait below
    // returns, the flag is down and it would be too late to look.
    engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        if (text != "GameManager is now Initializing scene Map") return;
        coveredAtSetUp = CloudsCovered();
        inProgressAtSetUp = GameManager::instance->sceneTransitionInProgress;
    });
    Manager().GoToScene("Map");
    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_TRUE(coveredAtSetUp);
    EXPECT_TRUE(inProgressAtSetUp);
}

TEST_F(SceneTransitionTest, GoingToTheCurrentSceneSetsItUpAgain) {
    Manager().GoToScene("Menu");
    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Menu"), 1);
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Loading"), 1);
}

TEST_F(SceneTransitionTest, FirstSceneHasNoSetUpButStillUncoversAndLeadsBackToTheMenu) {
    Manager().GoToScene("InitialLoaderScene");
    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene InitialLoaderScene"), 1);
    // Its own start-up loads the menu again, this time without the transit scene.
    ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToSettle));
    EXPECT_EQ(TimesLogged("GameManager is now Initializing scene Loading"), 1);
    EXPECT_FALSE(Manager().sceneTransitionInProgress);
}

TEST_F(SceneTransitionTest, StoppedCloudTweensCannotLeaveTheTransitionStuck) {
    Manager().GoToScene("Map");
    game.Step(2);
    // Someone drops every tween mid-cover, the clouds' included.
    engine::TweenManager::Instance().KillAll();
    ASSERT_TRUE(WaitForTransitionEnd());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
}

}  // namespace
