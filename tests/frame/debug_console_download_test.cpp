/*
 * Downloads level text from a local HTTP server through the console and checks where it ends up:
 * in the play controller, in storage and in the test progress opened for it. The download is a
 * routine that advances as the game is stepped, so Download starts it and steps until the log
 * shows an outcome. That makes the log capture part of the control flow, and it must exist before
 * Download is called. Endpoints and the documents folder are static state, which the fixture
 * changes for a test and puts back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/io/documents_folder.h"
#include "engine/io/http_get_test_server.h"
#include "engine/io/storage.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "frame/debug_console.h"
#include "frame/game_run_state.h"
#include "progress/progress_manager.h"

namespace {

using engine::LogLevel;
using engine::testing::LocalHttpServer;

// The console and a play controller, with the "S" level editor served from
// a local server.
class DebugConsoleDownloadTest : public ::testing::Test {
  protected:
    DebugConsoleDownloadTest() {
        DebugConsole::debugModeSetting = true;
        console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        play = engine::GameObject::Create("GameManager")->AddComponent<PlayManager>();
        // The first address is the plain one and the second the tiled one; the flag passed to
        // LevelEditorEndpoint picks between them.
        DebugConsole::levelEditorEndpoints["S"] = {server.Url("/s.json"), server.Url("/s_tiled.json")};
        // Points the documents folder into the run's own data folder, so the machine's real one is
        // not used.
        engine::DocumentsFolder::SetPath(game.dataFolder().path());
        ProgressManager::Instance();  // loaded before the logs are read
    }
    // These statics outlive the fixture. Without the restore, later tests would keep an address of
    // a server that is gone.
    ~DebugConsoleDownloadTest() override {
        engine::DocumentsFolder::ResetPath();
        DebugConsole::levelEditorEndpoints = savedEndpoints;
        ResetGameRunState();
    }

    // Runs the download until it has logged its outcome.
    void Download(engine::testing::LogCapture& log, const char* identifier = "S") {
        console->StartRoutine(console->DownloadLevels(identifier));
        // Success is recognised by its message. A failure logs the error as a second Info line
        // after "Trying to load levels...", hence the count of two. The short sleep gives the real
        // network exchange time to proceed between checks.
        const bool finished = game.StepUntil(
            [&log] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return log.Contains("Levels Loaded!") || log.Messages(LogLevel::Info).size() >= 2;
            },
            5000);
        // A failed ASSERT in a helper leaves only the helper, so the calling test still runs its
        // own checks.
        ASSERT_TRUE(finished);
        game.Step();
    }

    // Members are built in declaration order, so this one resets the game's statics before
    // HeadlessGame is constructed.
    struct FreshStatics {
        FreshStatics() { ResetGameRunState(); }
    } fresh;
    engine::testing::HeadlessGame game;
    LocalHttpServer server;
    // A copy, not a reference. It is taken during member initialisation, before the constructor
    // body replaces the "S" entry.
    const decltype(DebugConsole::levelEditorEndpoints) savedEndpoints = DebugConsole::levelEditorEndpoints;
    DebugConsole* console = nullptr;
    PlayManager* play = nullptr;
};

TEST_F(DebugConsoleDownloadTest, ReceivedLevelsAreCleanedStoredAndOpenedAsTestProgress) {
    server.SetReply(LocalHttpServer::Reply(200, "OK",
                                           "{\"levels\":[ // the first\n"
                                           "{\"numColours\":3},\n"
                                           "{\"numColors\":2, \"name\":\"x\"}]} // end"));
    engine::testing::LogCapture log;
    Download(log);

    // Each // comment is cut up to its line end, but the space before it and the line break stay:
    // "[ // the first\n" becomes "[ \n". The key numColours is rewritten to numColors, and the key
    // already spelled so is left alone.
    const std::string cleaned = "{\"levels\":[ \n{\"numColors\":3},\n{\"numColors\":2, \"name\":\"x\"}]} ";
    EXPECT_EQ(play->loadedLevels, cleaned);
    EXPECT_EQ(engine::Storage::ReadText(DebugConsole::downloadedLevelsFileName), cleaned);
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"Trying to load levels...", "Levels Loaded!"}));

    const ProgressManager* progress = ProgressManager::instance;
    // The active level is 101 although 102 counts as completed, so here it is not simply the one
    // after the highest completed level.
    EXPECT_EQ(progress->GetHighestCompletedLevel(), 102);
    EXPECT_EQ(progress->GetActiveLevel(), 101);
    EXPECT_TRUE(progress->GetIsBuyer());
    EXPECT_GE(progress->GetSpinCount(), 98);
    EXPECT_GE(progress->GetLaserCount(), 98);
}

TEST_F(DebugConsoleDownloadTest, FailedDownloadsReportTheErrorAndKeepTheOldText) {
    struct Case {
        const char* name;
        std::string reply;
        std::string error;
    };
    // The 404 reply carries well-formed levels, which must be ignored because of the status. The
    // last reply announces 100 bytes but sends 15, which leaves the 85 named in the error.
    const Case cases[] = {
        {"not found", LocalHttpServer::Reply(404, "Not Found", "{\"levels\":[{}]}"), "HTTP 404"},
        {"dropped connection", "", "Empty reply from server"},
        {"body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"levels\":[{}]}",
         "transfer closed with 85 bytes remaining to read"},
    };
    for (const Case& c : cases) {
        // Both the controller and the file start with known text, so an overwrite of either one
        // would show.
        play->SaveLoadedLevels("old levels");
        ASSERT_TRUE(engine::Storage::WriteText(DebugConsole::downloadedLevelsFileName, "old levels"));
        server.SetReply(c.reply);
        const int activeBefore = ProgressManager::Instance()->GetActiveLevel();
        engine::testing::LogCapture log;
        Download(log);
        EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"Trying to load levels...", c.error}))
            << c.name;
        EXPECT_EQ(play->loadedLevels, "old levels") << c.name;
        EXPECT_EQ(engine::Storage::ReadText(DebugConsole::downloadedLevelsFileName), "old levels") << c.name;
        EXPECT_EQ(ProgressManager::instance->GetActiveLevel(), activeBefore) << c.name;
        // A successful download turns the player into a buyer, so false shows that no test
        // progress was built.
        EXPECT_FALSE(ProgressManager::instance->GetIsBuyer()) << c.name;
    }
}

TEST_F(DebugConsoleDownloadTest, AddressesGoByIdentifierAndAnEmptyOneDownloadsNothing) {
    EXPECT_EQ(DebugConsole::LevelEditorEndpoint("S", true), server.Url("/s_tiled.json"));
    EXPECT_EQ(DebugConsole::LevelEditorEndpoint("S", false), server.Url("/s.json"));
    EXPECT_EQ(DebugConsole::LevelEditorEndpoint("Normal", false), std::nullopt);

    // The identifier is known here but has no addresses, which must end in a warning and not in a
    // request.
    DebugConsole::levelEditorEndpoints["T"] = {};
    engine::testing::LogCapture log;
    console->StartRoutine(console->DownloadLevels("T"));
    // Download cannot be used here: it waits for a success message or two Info lines, and this
    // path logs a warning.
    game.Step(3);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"No level-editor address is set for \"T\": the download is off."});
    EXPECT_EQ(server.requests(), 0);
}

}  // namespace
