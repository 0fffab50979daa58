/*
 * Runs a whole game with the debug console open and feeds text through its code field. Type fills
 * the field, sets the reset toggle and calls SetProgress; the tests then read the outcome from
 * ProgressManager::instance, the captured log, storage and the panel's visibility. A level number
 * and the cloud reset code build new progress and close the panel, while rejected text and the
 * codes in the developer table leave it open. The fixture opens the panel in SetUp, and outside
 * development builds that step skips the test instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/io/storage.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "frame/debug_console.h"
#include "platform/game_services/local_cloud_key_value_store.h"
#include "progress/progress_manager.h"

namespace {

using engine::LogLevel;

const std::string kHelpLine =
    "Please type level # in the field or 40718 to clear consent file or 64801 to output some progress variables.";

// A whole game run with the console in debug mode and its panel open.
class DebugConsoleCodeFieldTest : public ::testing::Test {
  protected:
    DebugConsoleCodeFieldTest() {
        // Set before the component is added, so the console is created with debug mode already on.
        DebugConsole::debugModeSetting = true;
        console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        ProgressManager::Instance();  // loaded before the logs are read
    }

    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the panel is not toggled and the test body does not
        // run.
        if (!BuildSettings::kDevelopmentBuild) GTEST_SKIP() << "the code field exists in development builds only";
        console->ToggleMenu();
    }

    // Sets both inputs on every call, so the toggle left by an earlier case cannot affect the next
    // one.
    void Type(const std::string& text, bool resetStyle) {
        console->enterLevel.Get()->SetText(text);
        console->resetProgressToggle.Get()->SetIsOn(resetStyle);
        console->SetProgress();
    }

    // Declared first, so the game run exists before the constructor body creates objects in it.
    game_testing::GameRun run;
    DebugConsole* console = nullptr;
};

TEST_F(DebugConsoleCodeFieldTest, LevelNumbersBuildTestProgressAndCloseThePanel) {
    struct Case {
        std::string typed;
        bool resetStyle;
        // The level left after everything but the digits is dropped: "12a3" gives 123 and "-5"
        // loses its sign and gives 5.
        int highestCompleted;
    };
    const Case cases[] = {
        {"12a3", false, 123},  // only the digits count
        {"-5", false, 5},
        {"1999", false, 1999},
        {" 7 ", true, 7},
        {"0", true, 0},  // the starting progress
    };
    for (const Case& c : cases) {
        Type(c.typed, c.resetStyle);
        // Fetched again after each entry, so the checks do not depend on a pointer taken before
        // the progress was rebuilt.
        const ProgressManager* progress = ProgressManager::instance;
        ASSERT_NE(progress, nullptr) << c.typed;
        EXPECT_EQ(progress->GetHighestCompletedLevel(), c.highestCompleted) << c.typed;
        // Reset-style progress makes a buyer with three stars a level; dummy progress does neither.
        EXPECT_EQ(progress->GetIsBuyer(), c.resetStyle && c.highestCompleted > 0) << c.typed;
        // An accepted level closes the panel. The toggle below opens it again, otherwise the next
        // case would find it closed before typing anything.
        EXPECT_FALSE(console->IsMenuShown()) << c.typed;
        console->ToggleMenu();
    }
}

TEST_F(DebugConsoleCodeFieldTest, TextThatIsNoLevelAndNoCodeGivesTwoErrorsAndChangesNothing) {
    struct Case {
        std::string typed;
        std::string firstError;
    };
    // 2000 is the first number past the accepted range, as 1999 passes in the level test. The last
    // word of the error tells whether the whole text reads as an integer: "+40719" does, sign
    // included, but "20 00" does not, nor does 99999999999, which exceeds 32 bits.
    const Case cases[] = {
        {"2000", "Input Error: \"2000\" True"},
        {"abc", "Input Error: \"abc\" False"},
        {"", "Input Error: \"\" False"},
        {"20 00", "Input Error: \"20 00\" False"},
        {"+40719", "Input Error: \"+40719\" True"},
        {"99999999999", "Input Error: \"99999999999\" False"},  // too large even for its digits
        {"<b>x</b>", "Input Error: \"<b>x</b>\" False"},
    };
    // Taken once before the loop, so the comparison at the end covers the combined effect of all
    // the rejected entries.
    const std::string progressBefore = ProgressManager::instance->GetDataAsJson();
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        Type(c.typed, false);
        // Compares the whole list, so a third error or a swapped order fails as well.
        EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{c.firstError, kHelpLine})) << c.typed;
        EXPECT_TRUE(console->IsMenuShown()) << c.typed;
    }
    EXPECT_EQ(ProgressManager::instance->GetDataAsJson(), progressBefore);
    // The on-screen log shows what was typed as it was typed.
    run.Step();
    // The search starts at the bracket that closes the time stamp, which keeps the check
    // independent of the clock.
    EXPECT_NE(console->consoleText.find("] ERROR: Input Error: \"<b>x</b>\" False\n"), std::string::npos);
}

TEST_F(DebugConsoleCodeFieldTest, DeveloperCodesRunTheirActionAndLeaveThePanelOpen) {
    // The file has to exist beforehand, or its absence at the end would not show that 40718
    // deleted it.
    ASSERT_TRUE(engine::Storage::WriteText("consentData.json", "{}"));
    struct Case {
        std::string typed;
        // Only messages of this level are compared with lines. An empty list therefore demands
        // silence at that level, which differs from a list holding one empty message.
        LogLevel level;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"40718", LogLevel::Info, {"Cleared and deleted consent file."}},
        {"64801", LogLevel::Info, {"boostersused: 0 removeadsalreadypurchased: False"}},
        {"537190",
         LogLevel::Info,
         {"All available resolutions:", "Resolution: 540x960 @ 60Hz", "Current resolution: 540x960 @ 60Hz"}},
        {"41292", LogLevel::Info, {""}},
        {"41291", LogLevel::Info, {}},
        {"25864", LogLevel::Error, {"Error message written by by KR"}},
        {"25865", LogLevel::Warning, {"Warning message written by by KR"}},
        {"20537", LogLevel::Warning, {"There is no play controller whose background could be switched."}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the output of one code out of the next comparison.
        engine::testing::LogCapture log;
        Type(c.typed, false);
        EXPECT_EQ(log.Messages(c.level), c.lines) << c.typed;
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty() || c.level == LogLevel::Error) << c.typed;
        EXPECT_TRUE(console->IsMenuShown()) << c.typed;
    }
    EXPECT_FALSE(engine::Storage::Exists("consentData.json"));
    // The engine's own diagnostics do not pass through the console.
    EXPECT_EQ(console->consoleText.find("written by by KR"), std::string::npos);
}

TEST_F(DebugConsoleCodeFieldTest, DummyFileCodeAppendsAThousandRuns) {
    Type("30744", false);
    Type("30744", false);
    // Two entries of 1000 runs at 100 bytes each make 200,000 bytes. Overwriting instead of
    // appending would leave half of that.
    const auto size = std::filesystem::file_size(engine::Storage::DataFolder() / DebugConsole::bigDummyFileName);
    EXPECT_EQ(size, 2u * 1000u * 100u);
}

TEST_F(DebugConsoleCodeFieldTest, CloudResetCodeBuildsLevelZeroProgressAndClosesThePanel) {
    // Plants an old cloud value first, so the code has something to reset.
    ASSERT_TRUE(engine::Storage::WriteText("cloud/key_value_store.json", R"({"cloudProgress": "old"})"));
    Type("41290", false);
    EXPECT_EQ(platform::LocalCloudKeyValueStore().GetString("cloudProgress"), "");
    ASSERT_NE(ProgressManager::instance, nullptr);
    EXPECT_EQ(ProgressManager::instance->GetHighestCompletedLevel(), 0);
    // With no level completed the active level is 1, since levels are counted from one.
    EXPECT_EQ(ProgressManager::instance->GetActiveLevel(), 1);
    EXPECT_FALSE(console->IsMenuShown());
}

}  // namespace
