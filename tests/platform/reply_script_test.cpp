/*
 * Checks which reply each call to a ReplyScript gets and in which frame it arrives, by recording
 * every answer with its frame number.
 */
#include "platform/reply_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/testing/headless_game.h"

namespace {

// What each call got, and in which frame.
struct Answer {
    std::string reply;
    long long frame;
    bool operator==(const Answer&) const = default;
};

class ReplyScriptTest : public ::testing::Test {
  protected:
    void Call() {
        script.Answer([this](const std::string& reply) {
            answers.push_back({reply, engine::Time::frameCount()});
        });
    }

    engine::testing::HeadlessGame game;
    platform::ReplyScript<std::string> script{"standing"};
    std::vector<Answer> answers;
};

TEST_F(ReplyScriptTest, CallsTakeQueuedRepliesInOrderThenTheStandingOne) {
    script.Queue("late", 3);
    script.Queue("soon");
    // A reply belongs to the call that took it, whatever its delay: the first call takes "late"
    // and is answered last, in frame 3.
    Call();
    Call();
    Call();
    EXPECT_TRUE(answers.empty());
    game.Step(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{"soon", 1}, {"standing", 1}, {"late", 3}}));
}

TEST_F(ReplyScriptTest, HeldCallWaitsUntilReleased) {
    script.QueueHeld();
    Call();
    Call();
    game.Step(5);
    EXPECT_EQ(answers, (std::vector<Answer>{{"standing", 1}}));
    EXPECT_EQ(script.heldCount(), 1u);
    // Released in frame 5 with a delay of 2, the answer comes in frame 7; the second release finds
    // nothing held and returns false.
    EXPECT_TRUE(script.ReleaseHeld("released", 2));
    EXPECT_FALSE(script.ReleaseHeld("nothing held"));
    game.Step(2);
    EXPECT_EQ(answers.back(), (Answer{"released", 7}));
}

}  // namespace
