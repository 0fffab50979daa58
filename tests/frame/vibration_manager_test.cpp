/*
 * Checks when haptic feedback plays, when it is dropped and how bursts are thinned out. The
 * component learns whether the device supports haptics in its first frame, so most tests begin
 * with Ready, which creates it and steps once. Pops go into a short queue that is played out over
 * later frames, while direct feedback plays at once or after a delay. The haptics facility records
 * what was played, and the tests compare that record.
 */
#include "frame/vibration_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/device/haptics.h"

namespace {

using engine::HapticKind;

class VibrationManagerTest : public EffectsTest {
  protected:
    VibrationManager* Create() {
        return engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
    }
    // Created and through its first frame.
    VibrationManager* Ready() {
        VibrationManager* vibration = Create();
        game.Step();
        return vibration;
    }
    static const std::vector<HapticKind>& Played() { return engine::Haptics::Played(); }
};

TEST_F(VibrationManagerTest, NothingPlaysBeforeTheFirstFrameHasCheckedSupport) {
    VibrationManager* vibration = Create();
    // Requests made before the support check are dropped, not kept for later: the record is still
    // empty after the step, and the same call then plays.
    vibration->TriggerFeedback(3);
    vibration->PopEffect();
    EXPECT_FALSE(vibration->isSupported);
    EXPECT_EQ(vibration->popEffectQueue, 0);
    game.Step();
    EXPECT_TRUE(vibration->isSupported);
    EXPECT_TRUE(Played().empty());
    vibration->TriggerFeedback(3);
    EXPECT_EQ(Played(), std::vector<HapticKind>{HapticKind::HeavyImpact});
}

TEST_F(VibrationManagerTest, ABurstOfPopsBecomesAtMostThreeTicksOnSeparateFramesAThirtiethApart) {
    VibrationManager* vibration = Ready();
    for (int i = 0; i < 10; ++i) vibration->PopEffect();
    EXPECT_EQ(vibration->popEffectQueue, VibrationManager::POP_EFFECT_QUEUE_MAX_LENGTH);

    std::vector<float> tickTimes;
    for (int frame = 0; frame < 30; ++frame) {
        // Comparing the count before and after a single step shows how many ticks that one frame
        // played.
        const std::size_t before = Played().size();
        game.Step();
        ASSERT_LE(Played().size(), before + 1) << "one tick per frame at most";
        if (Played().size() > before) tickTimes.push_back(engine::Time::realtimeSinceStartup());
    }
    ASSERT_EQ(tickTimes.size(), 3u);
    for (std::size_t i = 1; i < tickTimes.size(); ++i) {
        // Three ticks give two gaps. The small allowance absorbs rounding from subtracting float
        // times.
        EXPECT_GE(tickTimes[i] - tickTimes[i - 1], VibrationManager::POP_EFFECT_TIMEOUT_SEC - 1e-6f);
    }
    EXPECT_EQ(Played(), std::vector<HapticKind>(3, HapticKind::SelectionChange));
    EXPECT_EQ(vibration->popEffectQueue, 0);
}

TEST_F(VibrationManagerTest, PopsQueuedWhileTicksPlayAddAtMostThreeMore) {
    VibrationManager* vibration = Ready();
    // Six frames of ten pops each: the queue never holds more than three.
    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 0; i < 10; ++i) vibration->PopEffect();
        game.Step();
    }
    const std::size_t playedDuring = Played().size();
    game.StepSeconds(0.5);
    // Once the pops stop, just the queue's content is left to play, three at most, however many
    // pops were requested.
    EXPECT_LE(Played().size(), playedDuring + 3);
    EXPECT_EQ(vibration->popEffectQueue, 0);
}

TEST_F(VibrationManagerTest, TheStoredChoiceSwitchesTheFacilityOnTheFirstFrame) {
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off);
        // The choice is stored before the component is created because it is read and applied in
        // the first frame.
        ProgressManager::Instance()->SetHapticsMute(off);
        VibrationManager* vibration = Ready();
        EXPECT_EQ(engine::Haptics::IsEnabled(), !off);
        vibration->TriggerFeedback(4);
        EXPECT_EQ(Played().size(), off ? 0u : 1u) << "requests while off reach a silent facility";

        // Passes the opposite of the stored choice, so the facility flips while the stored value
        // can be seen to stay as it was.
        vibration->SetMute(!off);
        EXPECT_EQ(engine::Haptics::IsEnabled(), off);
        EXPECT_EQ(ProgressManager::instance->GetHapticsMute(), off) << "SetMute stores nothing";
        // The old instance has to be gone before the next round, or the new one would count as a
        // second and remove itself. The reset empties the record, so the next count starts from
        // zero.
        engine::Object::Destroy(vibration->gameObject());
        game.Step();
        engine::Haptics::Reset();
    }
}

TEST_F(VibrationManagerTest, ADelayedPulseStillPlaysAfterASceneChange) {
    engine::SceneManager::RegisterScene("Map", [] {});
    engine::SceneManager::RegisterScene("Play", [] {});
    engine::SceneManager::LoadScene("Map");
    VibrationManager* vibration = Ready();
    vibration->TriggerFeedback(5, 0.5f);
    engine::SceneManager::LoadScene("Play");
    // The delay is 0.5 seconds: at 0.45 nothing may have played, and 0.1 later, at 0.55, the pulse
    // must have.
    game.StepSeconds(0.45);
    EXPECT_TRUE(Played().empty());
    game.StepSeconds(0.1);
    EXPECT_EQ(Played(), std::vector<HapticKind>{HapticKind::Warning});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Play");
}

TEST_F(VibrationManagerTest, WithoutSupportNothingHasAnyEffect) {
    engine::Haptics::SetSupported(false);
    VibrationManager* vibration = Ready();
    EXPECT_FALSE(vibration->isSupported);
    vibration->SetMute(true);
    // Muting is ignored too, so the facility keeps its enabled state.
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    vibration->PopEffect();
    vibration->TriggerFeedback(3);
    vibration->TriggerFeedback(3, 0.1f);
    // Waits well past the 0.1 second delay, so a delayed pulse would have shown up by now.
    game.StepSeconds(0.5);
    EXPECT_EQ(vibration->popEffectQueue, 0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(VibrationManagerTest, ASecondInstanceRemovesItsOwnObject) {
    VibrationManager* first = Create();
    // A handle turns false once its object is destroyed, whereas a plain pointer could not be
    // tested after that.
    const engine::Handle<engine::GameObject> second = Create()->gameObject()->handle();
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(VibrationManager::instance, first);
}

}  // namespace
