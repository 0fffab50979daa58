/*
 * Checks in which frame, and where within it, MainThreadQueue runs what was posted. Hooks and
 * posted callbacks note a word and the current frame number in one shared trail, which the tests
 * compare as a whole or search for one entry. The game has to be stepped for anything posted to
 * run.
 */
#include "platform/main_thread_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/testing/headless_game.h"

namespace {

using platform::MainThreadQueue;

class UpdateHook : public engine::Component {
  public:
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class MainThreadQueueTest : public ::testing::Test {
  protected:
    MainThreadQueueTest() {
        auto* hook = engine::GameObject::Create("hook")->AddComponent<UpdateHook>();
        hook->onUpdate = [this] { Note("update"); };
    }

    void Note(const std::string& what) {
        trail.push_back(what + " " + std::to_string(engine::Time::frameCount()));
    }

    engine::testing::HeadlessGame game;
    std::vector<std::string> trail;
};

TEST_F(MainThreadQueueTest, AnswerRunsAtTheStartOfALaterFrameNeverInsideTheCaller) {
    MainThreadQueue::Post([this] { Note("answer"); });
    Note("posted");
    game.Step(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"posted 0", "answer 1", "update 1", "update 2"}));
}

TEST_F(MainThreadQueueTest, FramesLaterCountFromTheFrameThatPosts) {
    struct Case {
        int framesLater;
        int expectedFrame;
    };
    // The poster posts in frame start + 1. With 0 or 1 frames later the answer comes in start + 2,
    // with 3 in start + 4, so 0 counts as 1.
    for (const Case c : {Case{0, 2}, Case{1, 2}, Case{3, 4}}) {
        trail.clear();
        game.Step();  // frame 1, then posting from inside frame 1's Update below
        auto* poster = engine::GameObject::Create("poster")->AddComponent<UpdateHook>();
        const auto start = engine::Time::frameCount();
        poster->onUpdate = [this, poster, c] {
            MainThreadQueue::Post([this] { Note("answer"); }, c.framesLater);
            // Clearing the hook makes it post only once. It has to be the last statement, since it
            // destroys the lambda that is running and its captures.
            poster->onUpdate = nullptr;
        };
        game.Step(5);
        const std::string expected = "answer " + std::to_string(start + c.expectedFrame);
        EXPECT_NE(std::find(trail.begin(), trail.end(), expected), trail.end())
            << "framesLater " << c.framesLater;
        engine::Object::Destroy(poster->gameObject());
    }
}

TEST_F(MainThreadQueueTest, AnswerPostedByAnAnswerWaitsForTheNextFrame) {
    MainThreadQueue::Post([this] {
        Note("first");
        MainThreadQueue::Post([this] { Note("second"); });
    });
    game.Step(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"first 1", "update 1", "second 2", "update 2"}));
}

TEST_F(MainThreadQueueTest, ResetDropsWhatIsPending) {
    MainThreadQueue::Post([this] { Note("answer"); });
    engine::ResetRunState();
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
    // The reset removes the fixture's hook too, so a new one is needed; the single update entry in
    // the trail shows that the old one is gone.
    auto* hook = engine::GameObject::Create("hook")->AddComponent<UpdateHook>();
    hook->onUpdate = [this] { Note("update"); };
    game.Step();
    EXPECT_EQ(trail, (std::vector<std::string>{"update 1"}));
}

}  // namespace
