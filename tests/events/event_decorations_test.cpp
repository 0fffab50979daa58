/*
 * Starts levels on chosen dates and checks which stickers and butterflies end up on the board. The
 * fixture's constructor creates the managers, turns butterflies on and completes enough levels to
 * unlock events. A test then sets the clock before it calls StartLevel, because the decorations
 * are settled while the level is set up, and OnBoard gathers the result from the grid. The last
 * test starts no level and asks the play controller directly.
 */
#include <chrono>
#include <string>
#include <vector>

#include "board/setup_test_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

// A level set up inside an event window: the play controller asks the timed
// event manager whether stickers and butterflies belong on the board.
class EventDecorationsTest : public level_testing::LevelSetupTest {
  protected:
    EventDecorationsTest() {
        // The managers keep static run state that outlives a fixture object. It is cleared here
        // before new managers are created and again in the destructor, so tests do not inherit
        // each other's events.
        ResetEventStatics();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        events = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
        // The fixture catalogue is short: events unlock after its second level.
        events->unlockAfterLevel = 2;
        remoteConfig.values = {{"is_butterfly_events_enabled", true}};
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        // Completing levels 1 and 2 meets the unlock threshold set above and leaves level 3 as the
        // new level the tests play.
        for (int level = 1; level <= 2; ++level) progress().ForceStarProgress(level, 3);
    }
    ~EventDecorationsTest() override { ResetEventStatics(); }

    static void ResetEventStatics() {
        TimedChallengeManager::ResetRunState();
        RewardManager::ResetRunState();
    }

    void SetLocal(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        // Noon UTC with a zero local offset makes the local date equal the one passed in, whatever
        // the time zone of the machine running the test.
        game.clock().SetUtcNow(
            sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
            hours{12});
        game.clock().SetLocalOffset({});
    }

    struct Decorations {
        int stamps = 0;
        int butterflies = 0;
        std::vector<std::string> sprites;  // of every stamp and butterfly drawn
    };
    // Flags and drawn sprites are collected separately, so a test can notice a bubble that is
    // marked as decorated but shows no picture, or the wrong one. Slots without an object or
    // without a bubble are skipped.
    Decorations OnBoard() {
        Decorations found;
        for (const GameObjectHandle& slot : gs().grid) {
            const engine::GameObject* object = slot.Get();
            const auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
            if (bubble == nullptr) continue;
            found.stamps += bubble->hasSeasonalStamp ? 1 : 0;
            found.butterflies += bubble->hasButterfly ? 1 : 0;
            for (const auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                // The suffix is common to sticker and butterfly pictures, as in
                // xmasSeasonalEventThrowSprite and monarchButterflyEventThrowSprite, and separates
                // them from the other sprites under a bubble.
                if (sprite->sprite().ends_with("ThrowSprite")) found.sprites.push_back(sprite->sprite());
            }
        }
        return found;
    }

    TimedChallengeManager* events = nullptr;
};

TEST_F(EventDecorationsTest, ANewLevelInAStickerWindowCarriesTheEventsStickers) {
    SetLocal(2026, 12, 10);
    StartLevel(3);
    EXPECT_TRUE(gs().seasonalStickersEnabledOnStartup);
    EXPECT_EQ(gs().seasonalStickerTypeOnStartup, "seasonalEvent_xmas");
    EXPECT_FALSE(gs().butterfliesEnabledOnStartup);
    const Decorations found = OnBoard();
    EXPECT_GT(found.stamps, 0);
    EXPECT_LE(found.stamps, 15);
    EXPECT_EQ(found.butterflies, 0);
    // The loop below would pass on an empty list without checking anything, so the list must be
    // shown to have entries first.
    ASSERT_FALSE(found.sprites.empty());
    for (const std::string& sprite : found.sprites) EXPECT_EQ(sprite, "xmasSeasonalEventThrowSprite");
}

TEST_F(EventDecorationsTest, ButterfliesComeInTheirWindowWithTheirOwnPicture) {
    SetLocal(2026, 5, 1);  // Monarch, no seasonal event
    StartLevel(3);
    EXPECT_FALSE(gs().seasonalStickersEnabledOnStartup);
    EXPECT_TRUE(gs().butterfliesEnabledOnStartup);
    EXPECT_EQ(gs().butterflyTypeOnStartup, "butterflyEvent_monarch");
    const Decorations found = OnBoard();
    EXPECT_EQ(found.stamps, 0);
    EXPECT_GE(found.butterflies, 3);
    EXPECT_LE(found.butterflies, 7);
    // With no stamps on the board, each sprite found has to belong to a butterfly, so the two
    // numbers must agree.
    ASSERT_EQ(found.sprites.size(), static_cast<std::size_t>(found.butterflies));
    for (const std::string& sprite : found.sprites) EXPECT_EQ(sprite, "monarchButterflyEventThrowSprite");
}

TEST_F(EventDecorationsTest, StickersOnlyOnNewLevelsOfARunningUnclaimedEvent) {
    struct Case {
        const char* what;
        int year;
        unsigned month, day;
        int activeLevel;
        const char* specialLevel;
        bool claimed;
        bool expected;
    };
    // The first row is the case that gives stickers, and the others change the level, the special
    // level, the claim or the date. 27 December falls in the gap between Christmas and New Year.
    const std::vector<Case> cases = {
        {"a new level", 2026, 12, 10, 3, "", false, true},
        {"a completed level", 2026, 12, 10, 2, "", false, false},
        {"the daily puzzle, even over completed levels", 2026, 12, 10, 2, "dailyPuzzle", false, true},
        {"the champions league", 2026, 12, 10, 3, "championsLeague", false, false},
        {"a claimed event", 2026, 12, 10, 3, "", true, false},
        {"outside every window", 2026, 12, 27, 3, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocal(c.year, c.month, c.day);
        // Choosing a map level ends a special level, so it comes first.
        progress().SetActiveLevel(c.activeLevel);
        root.openSpecialLevel = c.specialLevel;
        // Clearing the records drops a claim left by the previous row. It must come before the
        // next line, which writes this row's claim into the current record.
        progress().progress.timedChallengeProgresses.clear();
        if (auto* record = events->GetCurrentSeasonalEventProgress()) record->isClaimed = c.claimed;
        EXPECT_EQ(play->SeasonalStickersEnabled(), c.expected);
    }
    // Locked timed events: no stickers anywhere.
    events->unlockAfterLevel = 3;
    // The threshold is now 3 while only levels 1 and 2 are completed. Date and daily puzzle match
    // the row above that gave stickers, so the lock alone explains the refusal.
    SetLocal(2026, 12, 10);
    root.openSpecialLevel = "dailyPuzzle";
    EXPECT_FALSE(play->SeasonalStickersEnabled());
}

}  // namespace
