/*
 * Drives the scene manager one headless frame at a time and checks when loads take effect. The two
 * scenes registered by the fixture each build a root with a recording child, so lifecycle hooks
 * and the scene-loaded event write into one journal whose order the tests compare. A load call
 * only queues the work; a later Step applies it. The number after # in a journal line is the frame
 * count, so an extra step in a test shifts the expected text.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "hook_journal.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        for (const char* name : {"First", "Second"}) {
            // The builder runs when the scene is loaded, not here. It copies the name pointer,
            // which refers to a string literal and so outlives the loop.
            SceneManager::RegisterScene(name, [this, name] {
                GameObject* root = GameObject::Create(std::string(name) + " root");
                GameObject::Create("child", root->transform())->AddComponent<Recorder>(&journal, name);
            });
        }
        // Logging the active scene inside the event shows that the switch has already happened
        // when listeners are told.
        SceneManager::AddSceneLoaded([this](const Scene& scene, LoadSceneMode) {
            journal.Add("sceneLoaded " + scene.name + " active=" + SceneManager::ActiveSceneName());
        });
    }

    testing::HeadlessGame game;
    HookJournal journal;
};

TEST_F(SceneManagerTest, ALoadIsAppliedAtTheNextFrameWithTheEventAfterAwakeAndBeforeStart) {
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_TRUE(journal.lines.empty()) << "nothing happens inside the caller's stack";

    game.Step();

    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    // The event sits between OnEnable and Start: listeners meet objects that are awake but not yet
    // started, and those objects still get their first Update in the same frame.
    EXPECT_EQ(journal.Take(), (Lines{"First.Awake", "First.OnEnable", "sceneLoaded First active=First",
                                     "First.Start#1", "First.Update#1", "First.LateUpdate#1"}));
}

TEST_F(SceneManagerTest, ALoadReplacesSceneObjectsAndKeepsPersistentOnesWithTheirComponents) {
    SceneManager::LoadScene("First");
    game.Step();
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>(&journal, "keeper");
    GameObject::Create("keeper child", keeper->transform());
    GameObject::DontDestroyOnLoad(keeper);
    // A handle rather than a pointer, because the load destroys the old root and only the handle
    // can still be tested afterwards.
    const Handle<GameObject> oldRoot = GameObject::Find("First root")->handle();
    // Frame 2 uses up the keeper's first-time hooks and Take empties the journal, so frame 3 alone
    // is compared below.
    game.Step();
    journal.Take();

    SceneManager::LoadScene("Second");
    game.Step();

    // The old scene is torn down before the new one wakes. The keeper gets no second Awake or
    // Start, just its updates, and they come ahead of those of the newer object.
    EXPECT_EQ(journal.Take(), (Lines{"First.OnDisable", "First.OnDestroy", "Second.Awake", "Second.OnEnable",
                                     "sceneLoaded Second active=Second", "Second.Start#3", "keeper.Update#3",
                                     "Second.Update#3", "keeper.LateUpdate#3", "Second.LateUpdate#3"}));
    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(keeper->persistent());
    EXPECT_NE(keeper->transform()->FindChild("keeper child"), nullptr);
    EXPECT_NE(GameObject::Find("Second root"), nullptr);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadRefusesChildObjects) {
    testing::LogCapture log;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject::DontDestroyOnLoad(child);
    EXPECT_FALSE(child->persistent());
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);

    // A child placed under a persistent object survives with it.
    GameObject::DontDestroyOnLoad(root);
    GameObject* moved = GameObject::Create("moved");
    moved->transform()->SetParent(root->transform());
    SceneManager::LoadScene("First");
    game.Step();
    EXPECT_EQ(GameObject::Find("moved"), moved);
}

TEST_F(SceneManagerTest, LoadsRequestedInsideCallbacksWaitForTheNextFrame) {
    int handler = 0;
    // The id is captured by reference because it is assigned only once AddSceneLoaded has
    // returned. Removing a listener from inside the event has to work while the listeners are
    // being called.
    handler = SceneManager::AddSceneLoaded([&](const Scene& scene, LoadSceneMode) {
        if (scene.name == "First") SceneManager::LoadScene("Second");
        SceneManager::RemoveSceneLoaded(handler);  // removing itself while the event runs
    });
    SceneManager::LoadScene("First");
    game.Step();
    // One Step applies First only. If the load queued from inside its event were drained in the
    // same pass, Second would be active here.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    game.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    game.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second") << "the handler ran once";
}

TEST_F(SceneManagerTest, LoadsOfOneFrameApplyInOrder) {
    SceneManager::LoadScene("Second");
    SceneManager::LoadScene("First");
    game.Step();
    Lines events;
    for (const std::string& line : journal.Take()) {
        if (line.starts_with("sceneLoaded")) events.push_back(line);
    }
    EXPECT_EQ(events, (Lines{"sceneLoaded Second active=Second", "sceneLoaded First active=First"}));
    // Both loads ran in the single step: Second was built and announced, then replaced by First,
    // which leaves no root of it.
    EXPECT_EQ(GameObject::Find("Second root"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadRisesHoldsAtPointNineUntilAllowedThenCompletesOnce) {
    SceneManager::LoadScene("First");
    game.Step();
    journal.Take();

    AsyncOperation load = SceneManager::LoadSceneAsync("Second");
    load.SetAllowSceneActivation(false);
    int completions = 0;
    load.OnCompleted([&] {
        ++completions;
        journal.Add("completed");
    });

    std::vector<float> progress{load.progress()};
    // Ten frames are more than the rise to 0.9 takes, so the last sample shows the hold.
    for (int i = 0; i < 10; ++i) {
        game.Step();
        progress.push_back(load.progress());
        EXPECT_FALSE(load.isDone());
    }
    EXPECT_EQ(progress.front(), 0.0f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_GT(progress[1], 0.0f) << "progress rises over the frames";
    EXPECT_LT(progress[1], 0.9f);
    EXPECT_EQ(progress.back(), 0.9f) << "and holds at exactly 0.9 while activation is held";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");

    load.SetAllowSceneActivation(true);
    EXPECT_FALSE(load.isDone()) << "activation waits for the frame";
    game.Step();

    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    Lines lines = journal.Take();
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Second.Awake"), at("sceneLoaded Second active=Second"));
    EXPECT_LT(at("sceneLoaded Second active=Second"), at("completed"));
    // Frame 1 loaded First and frames 2 to 11 were the loop above, so activation falls in frame
    // 12.
    EXPECT_LT(at("completed"), at("Second.Start#12"));

    bool lateCallback = false;
    load.OnCompleted([&] { lateCallback = true; });
    EXPECT_TRUE(lateCallback) << "a callback added after completion runs at once";
    game.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndAnAsyncLoadOfOneStillCompletes) {
    SceneManager::LoadScene("First");
    game.Step();
    testing::LogCapture log;

    SceneManager::LoadScene("Nowhere");
    AsyncOperation load = SceneManager::LoadSceneAsync("Nowhere either");
    bool completed = false;
    load.OnCompleted([&] { completed = true; });
    EXPECT_TRUE(game.StepUntil([&] { return load.isDone(); }, 10));

    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_NE(GameObject::Find("First root"), nullptr);
    // One error for each unknown name. The async load still reports done, so code waiting on it is
    // not stuck, and First stays loaded.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace engine
