/*
 * Checks what the debug panel shows and when: its toggle, log label, frame rate and clock lines,
 * and hiding. CreateConsole sets the static debug mode and adds the console; the tests step the
 * game to draw a frame, then read widget texts or search the draw list with Drawn. Tests that need
 * the built panel skip outside development builds, while the visibility rule, the inactive console
 * and the folder listing are checked in every build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <variant>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/io/documents_folder.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "engine/render/draw_list.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "frame/frame_fixture.h"

namespace {

class DebugConsolePanelTest : public FrameFixture {
  protected:
    // The setting is static, so without this a later test would start with debug mode still on.
    ~DebugConsolePanelTest() override { DebugConsole::debugModeSetting = false; }

    DebugConsole* CreateConsole(bool debugMode) {
        // Comes before the component is added, as the console decides at its start whether to
        // build the panel.
        DebugConsole::debugModeSetting = debugMode;
        return engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    }

    // Whether a text of the frame just drawn reads exactly so.
    static bool Drawn(const std::string& text) {
        for (const engine::DrawCommand& command : engine::DrawList::Current().commands()) {
            // Gives null for shapes that are not text. The comparison below is for equality, so
            // "DEV" is not found inside a longer text.
            const auto* draw = std::get_if<engine::TextDraw>(&command.shape);
            if (draw != nullptr && draw->text == text) return true;
        }
        return false;
    }
};

TEST_F(DebugConsolePanelTest, PanelShowsOnlyWithDebugModeInADevelopmentBuild) {
    struct Case {
        bool debugMode;
        bool developmentBuild;
        bool shown;
    };
    // All four combinations. The build kind is passed as an argument, so the rule for both kinds
    // can be checked whichever one the tests are compiled as.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                         Case{true, true, true}}) {
        EXPECT_EQ(DebugConsole::IsShownInBuild(c.debugMode, c.developmentBuild), c.shown)
            << c.debugMode << c.developmentBuild;
    }
}

TEST_F(DebugConsolePanelTest, WithoutDebugModeTheConsoleStaysInactiveAndStillLogs) {
    engine::testing::LogCapture log;
    DebugConsole* console = CreateConsole(false);
    game.Step(2);
    EXPECT_FALSE(console->gameObject()->activeSelf());
    // Without debug mode the panel's widgets are not built, so references such as this one stay
    // null and must not be followed.
    EXPECT_EQ(console->console.Get(), nullptr);
    EXPECT_FALSE(Drawn("DEV"));
    DebugConsole::Log("still logged");
    EXPECT_TRUE(log.Contains("still logged"));
    EXPECT_EQ(console->consoleText, "");
}

TEST_F(DebugConsolePanelTest, DebugConsoleStartsWithTheToggleShownAndThePanelHidden) {
    if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the panel exists in development builds only";
    // The clock is set before the console exists, because the console stamps its first log line
    // while being created.
    SetLocalNow(2024, 5, 6, 14, 3, 27);
    DebugConsole* console = CreateConsole(true);
    game.Step();
    EXPECT_TRUE(console->gameObject()->activeSelf());
    EXPECT_FALSE(console->IsMenuShown());
    EXPECT_TRUE(Drawn("DEV"));
    // The dots are a placeholder that stays until the first frame rate is measured.
    EXPECT_EQ(console->fpsText.Get()->text(), "...");
    EXPECT_EQ(console->consoleText, "[14:03:27] Instantiating debug console...\n");

    console->ToggleMenu();
    // Drawn looks at the last frame drawn, so a step is needed before it can find "Go".
    // IsMenuShown changes at once, as the second toggle shows.
    game.Step();
    EXPECT_TRUE(console->IsMenuShown());
    EXPECT_TRUE(Drawn("Go"));
    console->ToggleMenu();
    EXPECT_FALSE(console->IsMenuShown());
}

TEST_F(DebugConsolePanelTest, LogLabelShowsTheLogAsWritten) {
    if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the panel exists in development builds only";
    DebugConsole* console = CreateConsole(true);
    DebugConsole::LogWarning("<color=red>not markup</color>");
    game.Step();
    // The stored log keeps the raw text, and only the label gets the escaped form. Without
    // escaping, the label would take the color tag as markup and not show it.
    EXPECT_EQ(console->logText.Get()->text(), engine::EscapeRichText(console->consoleText));
    EXPECT_NE(console->consoleText.find("WARNING: <color=red>not markup</color>\n"), std::string::npos);
}

TEST_F(DebugConsolePanelTest, FrameRateLineEverySixtyFrames) {
    if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the panel exists in development builds only";
    DebugConsole* console = CreateConsole(true);
    // One frame short of the sixty that make up a measurement, so the placeholder must still be
    // there; the next step completes it.
    game.Step(59);
    EXPECT_EQ(console->fpsText.Get()->text(), "...");
    game.Step(1);
    const std::string line = console->fpsText.Get()->text();
    // Only the start and the end of the line are fixed; the value between the slashes is left
    // open.
    EXPECT_TRUE(line.starts_with("60.0 fps<size=75%>\n60Hz/")) << line;
    EXPECT_TRUE(line.ends_with("/60</size>")) << line;
    EXPECT_NEAR(console->fps, 60, 0.01);
}

TEST_F(DebugConsolePanelTest, ClockLineFollowsTheTimeSkipInDebugMode) {
    if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the panel exists in development builds only";
    SetLocalNow(2024, 5, 6, 14, 3, 27);
    DebugConsole* console = CreateConsole(true);
    console->ApplyToSkipInSeconds(86'400);
    console->ApplyToSkipInSeconds(-3'600);
    // 86,400 - 3,600 = 82,800 seconds: one day forward and one hour back. That moves 14:03:27 on 6
    // May to 13:03:27 on 7 May, as the clock line shows.
    EXPECT_EQ(Helper::debugTimeOffsetSeconds, 82'800);
    game.Step();
    const std::string line = console->timeText.Get()->text();
    EXPECT_TRUE(line.starts_with("Local time: 2024-05-07 13:03:27 (Invariant: 05/07/2024 13:03:27")) << line;

    // Shifting never wraps the offset around.
    console->ApplyToSkipInSeconds(INT32_MAX);
    // The offset was already 82,800, so the first large shift reaches the limit and this one shows
    // that it holds there.
    console->ApplyToSkipInSeconds(INT32_MAX);
    EXPECT_EQ(Helper::debugTimeOffsetSeconds, INT32_MAX);
}

TEST_F(DebugConsolePanelTest, HideForOneFrameKeepsTheCanvasOffForTwoFrames) {
    if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the panel exists in development builds only";
    DebugConsole* console = CreateConsole(true);
    game.Step();
    // The canvas is off in the step right after the call and is back by the third. Hide and Show
    // below act at once, with no step needed.
    console->HideForOneFrame();
    game.Step();
    EXPECT_FALSE(console->canvas.Get()->enabled());
    EXPECT_FALSE(Drawn("DEV"));
    game.Step(2);
    EXPECT_TRUE(console->canvas.Get()->enabled());
    EXPECT_TRUE(Drawn("DEV"));

    console->Hide();
    EXPECT_FALSE(console->canvas.Get()->enabled());
    console->Show();
    EXPECT_TRUE(console->canvas.Get()->enabled());
}

TEST_F(DebugConsolePanelTest, FolderListingStopsAtTheFirstFolderThatCannotBeListed) {
    const std::string olderDataFolder = "/data/data/com.quillmoor.pomberly/";
    // The expected output depends on this folder being absent, since the listing stops at the
    // first folder it cannot read.
    if (std::filesystem::exists(olderDataFolder)) GTEST_SKIP() << "this machine has the older version's folder";
    engine::DocumentsFolder::SetPath(game.dataFolder().path());
    // Debug mode is off: the listing writes to the engine log and needs no panel.
    DebugConsole* console = CreateConsole(false);
    engine::testing::LogCapture log;
    console->CheckCoronaProgress();
    const std::string data = engine::Storage::DataFolder().string();
    const std::string documents = game.dataFolder().path().string();
    // The list ends with the attempt on the first folder, so any further folder being tried would
    // add a line and fail the check.
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Persistent data path: " + data,
                                        "Data path: " + engine::Resources::AssetsFolder().string(),
                                        "Special folder personal: " + documents,
                                        "Special folder MyDocuments: " + documents,
                                        "Listing files in " + olderDataFolder}));
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error)[0].starts_with("Could not list " + olderDataFolder));
    engine::DocumentsFolder::ResetPath();
}

}  // namespace
