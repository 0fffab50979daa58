/*
 * Runs the console's win and clear commands, both directly and through typed codes, on a small
 * level and in situations where no level is live. OpenLevel loads a scene and builds a controller
 * with three bubbles; a command then acts on it, and the tests read the victory state, the queue
 * of delayed effects and the captured log. In a live level the commands file a pop for each
 * bubble. Elsewhere they log one warning and leave the state as it was. The game's statics are
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/empty_board.h"
#include "build_settings.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/input_field.h"
#include "frame/debug_console.h"
#include "frame/game_run_state.h"
#include "frame/scene_names.h"

namespace {

using engine::LogLevel;

const std::string kNoLevel = "No level is being played: winning or clearing needs a level in progress.";

// A level being played in the "Play" scene: an empty board with a few bubbles.
class DebugConsoleLevelTest : public ::testing::Test {
  public:
    // The fixture's members are public because the lambdas in the situation table reach them
    // through a DebugConsoleLevelTest&, which protected access would not allow from a derived test
    // class.
    DebugConsoleLevelTest() {
        // The scenes are registered with empty builders, so they can be loaded by name while
        // OpenLevel supplies their content.
        engine::SceneManager::RegisterScene(SceneNames::kPlay, [] {});
        engine::SceneManager::RegisterScene(SceneNames::kMenu, [] {});
        DebugConsole::debugModeSetting = true;
        console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    }
    ~DebugConsoleLevelTest() override { ResetGameRunState(); }

    void SetUp() override {
        if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the console's tools exist in development builds only";
    }

    // Steps once after LoadScene so the scene change is done before the camera and controller are
    // created. Each call replaces play, so a pointer kept from an earlier level must not be used
    // afterwards.
    void OpenLevel(const char* scene = SceneNames::kPlay) {
        engine::SceneManager::LoadScene(scene);
        game.Step();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(10.24f);
        play = engine::GameObject::Create("GameManager")->AddComponent<PlayManager>();
        PrepareEmptyBoard(*play, 5);
        // These three cells are the only bubbles added, and the count of three filed effects in
        // the win test rests on them.
        for (const auto& [i, j] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-2, 2}}) {
            play->setGrid(i, j, PlayManager::Bubble1);
        }
    }

    // Pops filed by the delayed-effect queue.
    std::size_t FiledEffects() const {
        std::size_t count = 0;
        // The queue groups records by frame, so the sizes are summed: its own size would count
        // frames, not pops. GS must not be null here.
        for (const auto& [frame, records] : play->GS->delayedEffects) count += records.size();
        return count;
    }

    struct FreshStatics {
        // Runs before the members below are built, so the headless game starts from reset statics.
        FreshStatics() { ResetGameRunState(); }
    } fresh;
    engine::testing::HeadlessGame game;
    DebugConsole* console = nullptr;
    PlayManager* play = nullptr;
};

TEST_F(DebugConsoleLevelTest, WinsActOnTheLevelBeingPlayed) {
    struct Case {
        const char* name;
        std::function<void(DebugConsole&)> command;
        bool won;
        int victoryStars;
        bool boardBlasted;
    };
    // Turns a typed code into a command of the same form as the direct calls, so both kinds share
    // one table. The inner lambda keeps only the pointer, which is fine for string literals.
    const auto code = [](const char* typed) {
        return [typed](DebugConsole& c) {
            c.enterLevel.Get()->SetText(typed);
            c.SetProgress();
        };
    };
    // Wins with one or two stars set the victory at once. WinLevel(3) and ClearLevel only send the
    // bubbles off to pop, so right after the call there is no victory and the stars are still 0.
    // The three codes match WinLevel(1), (2) and (3) in that order.
    const Case cases[] = {
        // A win with the stars the board has earned: its three bubbles give one.
        {"win 1", [](DebugConsole& c) { c.WinLevel(1); }, true, 1, true},
        {"win 2", [](DebugConsole& c) { c.WinLevel(2); }, true, 2, true},
        {"win 3", [](DebugConsole& c) { c.WinLevel(3); }, false, 0, true},
        {"clear", [](DebugConsole& c) { c.ClearLevel(); }, false, 0, true},
        {"code 53062", code("53062"), true, 1, true},
        {"code 58206", code("58206"), true, 2, true},
        {"code 53064", code("53064"), false, 0, true},
    };
    for (const Case& c : cases) {
        // A new level for each case, because a win leaves the victory flag and filed effects
        // behind.
        OpenLevel();
        engine::testing::LogCapture log;
        c.command(*console);
        EXPECT_EQ(play->GS->gameVictory, c.won) << c.name;
        EXPECT_EQ(play->GS->victoryStars, c.victoryStars) << c.name;
        EXPECT_EQ(FiledEffects(), 3u) << c.name;  // every bubble on its way to pop
        EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << c.name;
    }
}

TEST_F(DebugConsoleLevelTest, InvalidStarNumberIsAnErrorAndNothingElse) {
    // A live level is open, so the refusal comes from the star number and not from a missing
    // level.
    OpenLevel();
    // 0 and 4 lie just outside the accepted range of 1 to 3.
    for (const int stars : {0, 4, -1}) {
        engine::testing::LogCapture log;
        console->WinLevel(stars);
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Invalid star number"}) << stars;
        EXPECT_FALSE(play->GS->gameVictory);
        EXPECT_EQ(FiledEffects(), 0u);
    }
}

TEST_F(DebugConsoleLevelTest, WinAndClearOutsideALiveLevelOnlyWarn) {
    struct Case {
        const char* name;
        std::function<void(DebugConsoleLevelTest&)> arrange;
    };
    // The order matters for the first entry: it arranges nothing and relies on play still being
    // null. Placed after any other entry, it would inherit that entry's level.
    const Case situations[] = {
        {"no play scene, no controller", [](DebugConsoleLevelTest&) {}},
        {"another scene", [](DebugConsoleLevelTest& t) { t.OpenLevel(SceneNames::kMenu); }},
        {"no play state",
         [](DebugConsoleLevelTest& t) {
             t.OpenLevel();
             // Leaves a controller without a state, which is why the loop below checks GS as well
             // as play.
             t.play->GS.reset();
         }},
        {"level won",
         [](DebugConsoleLevelTest& t) {
             t.OpenLevel();
             t.play->declareVictory();
         }},
        {"level lost",
         [](DebugConsoleLevelTest& t) {
             t.OpenLevel();
             t.play->GS->gameOver = true;
         }},
    };
    const std::function<void(DebugConsole&)> commands[] = {
        [](DebugConsole& c) { c.WinLevel(1); },
        [](DebugConsole& c) { c.WinLevel(2); },
        [](DebugConsole& c) { c.WinLevel(3); },
        [](DebugConsole& c) { c.ClearLevel(); },
        [](DebugConsole& c) {
            c.enterLevel.Get()->SetText("58206");
            c.SetProgress();
        },
    };
    for (const Case& situation : situations) {
        for (const auto& command : commands) {
            // Arranged anew for every command, so the five commands do not see each other's
            // effects.
            situation.arrange(*this);
            const bool hadState = play != nullptr && play->GS != nullptr;
            // Compared with a count taken beforehand instead of zero, since arranging a situation,
            // such as declaring victory, may itself change the state.
            const std::size_t filedBefore = hadState ? FiledEffects() : 0;
            const int starsBefore = hadState ? play->GS->victoryStars : 0;
            engine::testing::LogCapture log;
            command(*console);
            // Expects exactly one warning, also for the code that reaches the win through
            // SetProgress.
            EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{kNoLevel}) << situation.name;
            EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << situation.name;
            if (hadState) {
                EXPECT_EQ(FiledEffects(), filedBefore) << situation.name;
                EXPECT_EQ(play->GS->victoryStars, starsBefore) << situation.name;
            }
        }
    }
}

}  // namespace
