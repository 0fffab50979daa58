/*
 * Follows a level through its save file: the board comes to rest, the state is written as JSON,
 * and a later opening of the play scene resumes it or throws it away. Most tests open a level,
 * read the file back into a Save, change the state or the file, and load again. Resuming needs
 * both a valid file and root.shouldLoadInGameSave, and the file is deleted whether or not it is
 * used. The separate snapshot file holds the level's start and feeds the miniature.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "board/grid_group_component.h"
#include "board/in_game_save_records.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "setup_test_fixture.h"

namespace {

using BN = PlayManager::BN;
using Save = PlayManager::serializeableGameState;

constexpr const char* kSaveFile = "inGameSaved.json";
constexpr const char* kSnapshotFile = "snapShot.json";

class InGameSaveTest : public level_testing::LevelSetupTest {
  protected:
    // Plays level n's opening: the intro ends and the board comes to rest.
    void OpenLevelUntilAtRest(int n) {
        progress().SetActiveLevel(n);
        LoadPlayScene();
        // The appearing file is the sign of rest, as the save is written when the board stops
        // being busy. The wait ends after 600 steps. A failed ASSERT in a helper leaves only the
        // helper, so the test itself goes on.
        ASSERT_TRUE(game.StepUntil([] { return engine::Storage::Exists(kSaveFile); }, 600));
    }

    // Problems are reported but not fatal: a missing or unreadable file gives a default Save.
    // Callers that look into its parts should check that they are present.
    static Save ReadSave(const char* file = kSaveFile) {
        auto text = engine::Storage::ReadText(file);
        EXPECT_TRUE(text);
        auto parsed = engine::FromJsonText<Save>(text.value_or(""));
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        return parsed.value_or(Save{});
    }

    // Every board cell's kind by (i, j).
    std::map<std::pair<int, int>, int> BoardKinds() {
        std::map<std::pair<int, int>, int> kinds;
        for (const GameObjectHandle& slot : gs().grid) {
            if (engine::GameObject* object = slot.Get()) {
                const auto* bubble = object->GetComponent<bubbleComponent>();
                kinds[{bubble->i, bubble->j}] = bubble->num;
            }
        }
        return kinds;
    }

    // Looked up on each call, because loading the scene replaces the state and the group with it.
    PlayManager::gridGroupComponent* spin() {
        return gs().gridGroup.Get()->GetComponent<PlayManager::gridGroupComponent>();
    }
};

TEST_F(InGameSaveTest, FirstRestWritesTheLevelAsItStands) {
    OpenLevelUntilAtRest(1);
    EXPECT_TRUE(play->isCurrentlySaved());
    const Save save = ReadSave();
    EXPECT_EQ(save.inGameSaveCompatibilityVersion, 1);
    EXPECT_EQ(save.gameLevel, 1);
    // Equal only because the wait stops in the very step that wrote the file.
    EXPECT_EQ(save.frameCounter, gs().frameCounter);
    EXPECT_EQ(save.punishmentcounter, 4);
    ASSERT_TRUE(save.grid && save.newbubbles && save.gridGroup);
    EXPECT_EQ(save.grid->bubbles.size(), 22u + 1) << "every bubble and the centre, not the jewel ring";
    EXPECT_EQ(save.newbubbles->newBubbleColours, queueKinds());
    EXPECT_FLOAT_EQ(save.gridGroup->rotation, gs().gridGroup.Get()->transform()->localEulerZ());
    // Slot order puts the centre (slot 2) first.
    EXPECT_EQ(save.grid->bubbles[0].i, 0);
    EXPECT_EQ(save.grid->bubbles[0].num, BN::Empty);
    const auto text = engine::Storage::ReadText(kSaveFile);
    EXPECT_EQ(text->find(' '), std::string::npos) << "compact JSON";
    // rfind from position 0 tests the beginning of the text only, so the version must stay the
    // first field.
    EXPECT_EQ(text->rfind("{\"inGameSaveCompatibilityVersion\":1,\"appVersion\":", 0), 0u);
}

TEST_F(InGameSaveTest, QuittingAndResumingRestoresTheLevel) {
    OpenLevelUntilAtRest(1);
    // Queue, score, shots, counter and spin get values of their own here, so the checks after the
    // reload cannot pass on a freshly started level.
    play->replaceNewBubble(0, 3);
    gs().score = 1234;
    gs().shots = 5;
    gs().punishmentcounter = 2;
    spin()->rotationSpeed = 1.5f;
    gs().gridGroup.Get()->transform()->SetLocalEulerZ(123);
    // Saved by hand, since these changes do not make the board go from busy to rest.
    ASSERT_TRUE(play->serializeGameState());
    const int frames = gs().frameCounter;
    const auto board = BoardKinds();
    const auto queue = queueKinds();
    const auto snapshot = engine::Storage::ReadText(kSnapshotFile);
    // The opening itself sent LevelStarted, which would spoil the check that a resumed level does
    // not.
    analytics.events.clear();

    // The menu's prompt was answered "Yes"; the play scene opens again.
    EXPECT_TRUE(play->validInGameSaveFileExists());
    root.shouldLoadInGameSave = true;
    // Another level is made active on purpose; the save has to win over it.
    progress().SetActiveLevel(3);
    LoadPlayScene();

    EXPECT_TRUE(gs().shouldLoadInSaveGame);
    // The request is used up by the load, so a later opening does not resume again by itself.
    EXPECT_FALSE(root.shouldLoadInGameSave);
    EXPECT_EQ(progress().GetActiveLevel(), 1) << "the saved level becomes the active level";
    EXPECT_EQ(BoardKinds(), board);
    EXPECT_EQ(queueKinds().size(), queue.size());
    EXPECT_EQ(queueKinds(), queue);
    EXPECT_EQ(gs().score, 1234);
    EXPECT_EQ(gs().shots, 5);
    EXPECT_EQ(gs().punishmentcounter, 2);
    EXPECT_EQ(gs().frameCounter, frames + 1) << "one level frame ran since";
    EXPECT_FLOAT_EQ(gs().gridGroup.Get()->transform()->localScale().x, 1) << "no intro";
    // Only near 1.5, because the level frame that ran after the load may already have slowed the
    // spin.
    EXPECT_NEAR(spin()->rotationSpeed, 1.5f, 0.1f);
    EXPECT_TRUE(sent("LevelContinued"));
    EXPECT_FALSE(sent("LevelStarted"));
    EXPECT_EQ(engine::Storage::ReadText(kSnapshotFile), snapshot)
        << "a resumed level keeps its first snapshot";
}

TEST_F(InGameSaveTest, SaveIsWrittenOnEachChangeFromBusyToAtRest) {
    OpenLevelUntilAtRest(2);
    // Advances the frame and runs the save check alone, so no other part of the level frame can
    // change what counts as busy. The result says whether the file exists, hence the delete before
    // each part.
    const auto step = [this] {
        gs().frameCounter += 1;
        play->handleInGameSave();
        return engine::Storage::Exists(kSaveFile);
    };
    ASSERT_TRUE(engine::Storage::Delete(kSaveFile).ok());
    EXPECT_FALSE(step()) << "still at rest: nothing new to write";
    gs().halted = true;
    // This call writes nothing but lets the check see a busy board; without it the next call would
    // find no change.
    EXPECT_FALSE(step());
    gs().halted = false;
    EXPECT_TRUE(step());

    // While a scene transition runs the board does not count as at rest.
    ASSERT_TRUE(engine::Storage::Delete(kSaveFile).ok());
    root.sceneTransitionInProgress = true;
    EXPECT_FALSE(play->CanSerialize());
    EXPECT_FALSE(step());
    root.sceneTransitionInProgress = false;
    // The transition counted as busy, so its end is a change to rest like the end of halted.
    EXPECT_TRUE(step());

    // A booster used in this frame: neither this frame nor the next writes.
    ASSERT_TRUE(engine::Storage::Delete(kSaveFile).ok());
    gs().halted = true;
    step();
    gs().halted = false;
    // step() raises the counter before the check, so + 1 names the frame of the next call. With
    // the counter at 100 the booster frame is 101: the calls at 101 and 102 write nothing, and the
    // one at 103 writes the save that was held back.
    gs().previousInGameBoosterUsedFrame = gs().frameCounter + 1;
    EXPECT_FALSE(step());
    EXPECT_FALSE(step());
    EXPECT_TRUE(step());
}

TEST_F(InGameSaveTest, FailedWriteIsNotReportedAsSaved) {
    StartLevel(2);
    // A directory with something in it stands where the file should go, so it can be neither
    // opened for writing nor simply replaced.
    std::filesystem::create_directories(engine::Storage::DataFolder() / kSaveFile / "blocker");
    EXPECT_FALSE(play->serializeGameState());
    EXPECT_FALSE(play->isCurrentlySaved());
    EXPECT_TRUE(log.Contains("Could not write inGameSaved.json"));
}

TEST_F(InGameSaveTest, InvalidSavesAreNeitherResumedNorKept) {
    OpenLevelUntilAtRest(1);
    const Save valid = ReadSave();
    // Level 9 now counts as started, so the case with level 9 can fail only because the catalogue
    // lacks it, while level 10 fails as never started.
    progress().UpdateHighestLevelStarted(9);
    struct Case {
        const char* name;
        std::function<void(Save&)> change;
    };
    // Each case changes a fresh copy of a good save, so one fault is tested at a time. The
    // unchanged "valid" case shows that the rest are refused for their change and not for
    // something they share.
    const Case cases[] = {
        {"valid", [](Save&) {}},
        {"another version", [](Save& s) { s.inGameSaveCompatibilityVersion = 2; }},
        {"level below -2", [](Save& s) { s.gameLevel = -3; }},
        {"level never started", [](Save& s) { s.gameLevel = 10; }},
        {"map level 0", [](Save& s) { s.gameLevel = 0; }},
        {"level not in the catalogue", [](Save& s) { s.gameLevel = 9; }},
        {"no board", [](Save& s) { s.grid.reset(); }},
        {"no queue", [](Save& s) { s.newbubbles.reset(); }},
        {"no spin", [](Save& s) { s.gridGroup.reset(); }},
        {"daily puzzle of a map level", [](Save& s) { s.isDailyPuzzle = true; }},
        {"champions league as daily puzzle",
         [](Save& s) {
             s.isChampionsLeague = true;
             s.gameLevel = -1;
         }},
        {"both special levels",
         [](Save& s) {
             s.isDailyPuzzle = s.isChampionsLeague = true;
             s.gameLevel = -1;
         }},
        {"special level missing",
         [](Save& s) {
             s.isDailyPuzzle = true;
             s.gameLevel = -1;
             s.dailyPuzzleIndex = 40;
         }},
        {"cell off the board", [](Save& s) { s.grid->bubbles.back().i = 21; }},
        {"unknown bubble kind", [](Save& s) { s.grid->bubbles.back().num = 44; }},
        {"unknown queue kind", [](Save& s) { s.newbubbles->newBubbleColours[1] = -1; }},
    };
    for (const Case& c : cases) {
        Save save = valid;
        c.change(save);
        ASSERT_TRUE(engine::Storage::WriteText(kSaveFile, engine::ToJsonText(save)).ok());
        const bool resumable = std::string(c.name) == "valid";
        EXPECT_EQ(play->validInGameSaveFileExists(), resumable) << c.name;

        // Set again in each round because a successful load clears it. The new GS keeps the last
        // round's shouldLoadInSaveGame from showing through.
        root.shouldLoadInGameSave = true;
        play->GS = std::make_unique<PlayManager::gameState>();
        play->AttemptToLoadSaveGameFile();
        EXPECT_EQ(gs().shouldLoadInSaveGame, resumable) << c.name;
        // Holds for the valid case as well: a save is used once and then removed, and the level
        // writes a new one when it next comes to rest.
        EXPECT_FALSE(engine::Storage::Exists(kSaveFile)) << c.name;
    }

    const std::pair<const char*, const char*> files[] = {{"malformed", "{\"gameLevel\":"}, {"empty", ""}};
    for (const auto& [name, text] : files) {
        ASSERT_TRUE(engine::Storage::WriteText(kSaveFile, text).ok());
        EXPECT_FALSE(play->validInGameSaveFileExists()) << name;
    }
    EXPECT_TRUE(log.Contains("Erroneous save game file: "));
}

TEST_F(InGameSaveTest, HostileNumbersAndListsAreNeitherResumedNorSavedAgain) {
    OpenLevelUntilAtRest(1);
    const Save valid = ReadSave();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    struct Case {
        const char* family;
        std::function<void(Save&)> change;
    };
    // Values that parse well but would do harm later. A frame counter at the top of int, for
    // instance, would overflow on the next frame, which is undefined for signed numbers, and a
    // huge queue would have to be built as objects.
    const Case cases[] = {
        {"frame counter at the top", [](Save& s) { s.frameCounter = kIntMax; }},
        {"frame counter negative", [](Save& s) { s.frameCounter = kIntMin; }},
        {"punishment counter at the bottom", [](Save& s) { s.punishmentcounter = kIntMin; }},
        {"punishment phase at the top", [](Save& s) { s.punishmentphase = kIntMax; }},
        {"champions league score at the 64-bit minimum",
         [](Save& s) { s.championsLeagueHighScoreAtLevelStart = std::numeric_limits<std::int64_t>::min(); }},
        {"negative score", [](Save& s) { s.score = -1; }},
        {"four victory stars", [](Save& s) { s.victoryStars = 4; }},
        {"booster counter at the top", [](Save& s) { s.lasersused = kIntMax; }},
        {"special level index at the top", [](Save& s) { s.championsLeagueIndex = kIntMax; }},
        {"bubble phase at the top", [](Save& s) { s.grid->bubbles.back().phase = kIntMax; }},
        {"negative balls destroyed", [](Save& s) { s.ballsDestroyed = -1; }},
        {"spin too fast", [](Save& s) { s.gridGroup->rotationSpeed = 1e30f; }},
        {"queue of 100,000", [](Save& s) { s.newbubbles->newBubbleColours.assign(100000, BN::Bubble1); }},
        {"more bubbles than cells",
         [](Save& s) { s.grid->bubbles.assign(41 * 41 + 1, s.grid->bubbles.back()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Save save = valid;
        c.change(save);
        ASSERT_TRUE(engine::Storage::WriteText(kSaveFile, engine::ToJsonText(save)).ok());
        // Cleared in each round, so the message found below belongs to this case.
        log.Clear();
        EXPECT_FALSE(play->validInGameSaveFileExists());
        EXPECT_TRUE(log.Contains("The saved level cannot be used: "));

        root.shouldLoadInGameSave = true;
        play->GS = std::make_unique<PlayManager::gameState>();
        play->AttemptToLoadSaveGameFile();
        EXPECT_FALSE(gs().shouldLoadInSaveGame);
        EXPECT_FALSE(engine::Storage::Exists(kSaveFile));
    }
    // Numbers too wide for their field, read as text.
    for (const char* text : {R"({"frameCounter":2147483648})",
                             R"({"championsLeagueHighScoreAtLevelStart":-9223372036854775809})"}) {
        ASSERT_TRUE(engine::Storage::WriteText(kSaveFile, text).ok());
        EXPECT_FALSE(play->validInGameSaveFileExists()) << text;
    }
}

TEST_F(InGameSaveTest, ValidSaveIsDeletedWhenThePlayerDeclined) {
    OpenLevelUntilAtRest(1);
    analytics.events.clear();
    // The file is still valid, but without this request the load has to start the level anew.
    root.shouldLoadInGameSave = false;
    LoadPlayScene();
    EXPECT_FALSE(gs().shouldLoadInSaveGame);
    EXPECT_TRUE(sent("LevelStarted"));
    // The new level has not come to rest yet, so no save of its own can stand in the old one's
    // place.
    EXPECT_FALSE(engine::Storage::Exists(kSaveFile));
}

TEST_F(InGameSaveTest, ResumingASpecialLevelSetsItFromTheSave) {
    root.openSpecialLevel = "dailyPuzzle";
    LoadPlayScene();
    ASSERT_TRUE(game.StepUntil([] { return engine::Storage::Exists(kSaveFile); }, 600));
    const Save save = ReadSave();
    EXPECT_EQ(save.gameLevel, -1);
    EXPECT_TRUE(save.isDailyPuzzle);

    // Overwritten before the resume, so "dailyPuzzle" below can come only from the save.
    root.openSpecialLevel = "";
    root.shouldLoadInGameSave = true;
    LoadPlayScene();
    EXPECT_TRUE(gs().shouldLoadInSaveGame);
    EXPECT_EQ(root.openSpecialLevel, "dailyPuzzle");
    EXPECT_EQ(gs().dailyPuzzleIndex, save.dailyPuzzleIndex);
    EXPECT_FALSE(gs().gameLevel);
}

TEST_F(InGameSaveTest, BoardOfOnlyTheCentreSavesTheCentre) {
    StartLevel(2);
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            // Leaves the centre and the jewel ring in place. Cells without a bubble give -1 and
            // are skipped by the same comparison.
            if (kindAt(i, j) > BN::Empty && kindAt(i, j) != BN::JewelColour)
                play->emptyGridLocation(i, j, false);
        }
    }
    ASSERT_TRUE(play->serializeGameState());
    const Save save = ReadSave();
    // The jewel ring is still on the board but is not written, which leaves one entry. The list
    // must not come out empty.
    ASSERT_EQ(save.grid->bubbles.size(), 1u);
    const PlayManager::serializeableBubble& centre = save.grid->bubbles[0];
    EXPECT_EQ(std::tie(centre.i, centre.j, centre.num, centre.innernum), std::make_tuple(0, 0, 0, 0));
}

TEST_F(InGameSaveTest, MiniatureOfTheLevelStart) {
    StartLevel(1);
    engine::GameObject* parent = engine::GameObject::Create("miniature");
    const auto [grid, radius] = play->GetLatestGridSnapshot(parent);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->name(), "dumbGrid");
    EXPECT_EQ(grid->transform()->parent(), parent->transform());
    // 22 bubbles, the centre and one further child.
    EXPECT_EQ(grid->transform()->childCount(), 22 + 1 + 1);
    // The farthest bubbles, (-3, 0) and (3, 0), lie 3 pitches out.
    const float unit = gs().gridUnit;
    // The radius reaches half a pitch beyond the farthest centres: 3.5 * 0.902 ≈ 3.157. The parent
    // is then scaled by 4 / 3.157 ≈ 1.27, so the miniature has a radius of 4 whatever the size of
    // the level.
    EXPECT_NEAR(radius, 3 * unit + unit / 2, 1e-4f);
    EXPECT_NEAR(parent->transform()->localScale().x, 4 / radius, 1e-5f);
    EXPECT_EQ(occupiedCells(), 29) << "the miniature never enters the board";

    // A champions-league snapshot gives no miniature.
    Save snapshot = ReadSave(kSnapshotFile);
    snapshot.isChampionsLeague = true;
    snapshot.gameLevel = -2;
    ASSERT_TRUE(engine::Storage::WriteText(kSnapshotFile, engine::ToJsonText(snapshot)).ok());
    EXPECT_FALSE(play->validSnapshotFileExists());
    const auto [none, fallback] = play->GetLatestGridSnapshot(parent);
    EXPECT_EQ(none, nullptr);
    // The parent is scaled even without a miniature, as if the radius were two pitches: 4 / 1.804
    // ≈ 2.22. This replaces the scale set by the first call.
    EXPECT_NEAR(parent->transform()->localScale().x, 4 / (2 * unit), 1e-5f);
}

}  // namespace
