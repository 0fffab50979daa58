/*
 * Checks the static log calls with and without a console, and the text they build up on screen. A
 * message goes to the engine log, and with a console in debug mode it is also appended to
 * consoleText as a stamped line. That text has a cap counted in UTF-16 units, and its oldest part
 * is dropped first. The fixture fixes the local clock, so whole lines can be compared, and the
 * last test covers which console the static calls use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_runner.h"
#include "engine/testing/log_capture.h"
#include "frame/frame_fixture.h"
#include "frame/utf16.h"

namespace {

using engine::LogLevel;

class DebugConsoleTest : public FrameFixture {
  protected:
    // Makes every stamp "[14:03:27] ", which is 11 units long; the cap tests count on that length.
    DebugConsoleTest() { SetLocalNow(2024, 5, 6, 14, 3, 27); }
};

TEST_F(DebugConsoleTest, WithoutAConsoleMessagesGoToTheEngineLogOnly) {
    engine::testing::LogCapture log;
    DebugConsole::Log("[CloudSave] pulled");
    DebugConsole::LogWarning("careful");
    DebugConsole::LogError("broken");
    // Compares all entries in order, so an extra message or a wrong level would fail too.
    EXPECT_EQ(log.entries(), (std::vector<engine::testing::LogCapture::Entry>{
                                 {LogLevel::Info, "[CloudSave] pulled"},
                                 {LogLevel::Warning, "careful"},
                                 {LogLevel::Error, "broken"},
                             }));
    EXPECT_FALSE(DebugConsole::IsDebugModeOn());
}

TEST_F(DebugConsoleTest, DebugModeOffKeepsTheOnScreenLogEmpty) {
    DebugConsole* console = AddConsole(false);
    engine::testing::LogCapture log;
    DebugConsole::Log("hello");
    EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{"hello"});
    EXPECT_EQ(console->consoleText, "");
}

TEST_F(DebugConsoleTest, DebugModeOnAppendsTimeStampedLines) {
    DebugConsole* console = AddConsole(true);
    EXPECT_TRUE(DebugConsole::IsDebugModeOn());
    DebugConsole::Log("plain");
    DebugConsole::LogWarning("low storage");
    // An empty message still gets its stamp, its prefix with the trailing space, and a line break.
    DebugConsole::LogError("");
    EXPECT_EQ(console->consoleText,
              "[14:03:27] plain\n"
              "[14:03:27] WARNING: low storage\n"
              "[14:03:27] ERROR: \n");
}

TEST_F(DebugConsoleTest, TimeStampShowsTheShiftedLocalClock) {
    DebugConsole* console = AddConsole(true);
    // One day, one hour, one minute and one second. The stamp has no date, so the day does not
    // show and 14:03:27 becomes 15:04:28.
    Helper::debugTimeOffsetSeconds = 86'400 + 3'600 + 60 + 1;
    DebugConsole::Log("later");
    EXPECT_EQ(console->consoleText, "[15:04:28] later\n");
}

TEST_F(DebugConsoleTest, OnScreenLogKeepsItsNewestUnits) {
    DebugConsole* console = AddConsole(true);
    // 9,990 units plus a line of 20 is 10 over the cap of 10,000, so ten a's leave the front and
    // 9,970 remain.
    console->consoleText = std::string(9'980, 'a') + std::string(10, 'b');
    DebugConsole::Log("12345678");  // an 11-unit stamp + 8 + line break: 20 units
    const std::string expected = std::string(9'970, 'a') + std::string(10, 'b') + "[14:03:27] 12345678\n";
    EXPECT_EQ(console->consoleText, expected);
}

TEST_F(DebugConsoleTest, OverlongMessageKeepsItsTailAndTheLineBreak) {
    DebugConsole* console = AddConsole(true);
    console->consoleText = "old line\n";
    engine::Log::SetStderrEnabled(false);  // ten thousand x's help no one reading the run
    // The line alone is 11 + 4 + 10,000 + 1 = 10,016 units. The 16 units cut from its front are
    // the stamp, "head" and one x, and the old line is gone as well.
    const std::string message = "head" + std::string(10'000, 'x');
    DebugConsole::Log(message);
    EXPECT_EQ(console->consoleText, std::string(9'999, 'x') + "\n");
}

TEST_F(DebugConsoleTest, CapNeverCutsACharacterInTwo) {
    DebugConsole* console = AddConsole(true);
    const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // Content and line make 2 + 1 + 20 = 23 units, one too many. Dropping one unit would split the
    // smile, so both of its units go and 21 remain, one below the cap.
    console->maxLogCharacters = 22;
    console->consoleText = smile + "a";
    DebugConsole::Log("12345678");  // 23 units in all: the cut falls inside the smile
    EXPECT_EQ(console->consoleText, "a[14:03:27] 12345678\n");
    EXPECT_EQ(Utf16::Length(console->consoleText), 21u);

    // Again 23 units, but now the cut falls between the x and the smile, so only the x goes and
    // the text fills the cap of 22 exactly.
    console->consoleText = "x" + smile;
    DebugConsole::Log("12345678");
    EXPECT_EQ(console->consoleText, smile + "[14:03:27] 12345678\n");
}

TEST_F(DebugConsoleTest, ValuesAreLoggedInTheirInvariantTextForm) {
    DebugConsole* console = AddConsole(true);
    engine::testing::LogCapture log;
    DebugConsole::Log(true);
    DebugConsole::Log(false);
    DebugConsole::Log(0.1);
    // A whole number held in a double is written without a decimal point, so 2.0 reads "2".
    DebugConsole::Log(2.0);
    DebugConsole::Log(1.5f);
    DebugConsole::Log(-42);
    // Dereferencing the result needs a valid date; 29 February exists in 2024, a leap year.
    DebugConsole::LogWarning(*DateTime::FromCalendar(2024, 2, 29, 7, 8, 9));
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{"True", "False", "0.1", "2", "1.5", "-42"}));
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"2024-02-29 07:08:09"});
    EXPECT_TRUE(console->consoleText.ends_with("] WARNING: 2024-02-29 07:08:09\n"));
}

TEST_F(DebugConsoleTest, SecondConsoleRemovesItselfAndTheFirstStays) {
    DebugConsole* first = AddConsole(true);
    DebugConsole* second = AddConsole(false);
    EXPECT_EQ(DebugConsole::instance, first);
    // Taken while the second console is still alive. Its raw pointer must not be used after the
    // step, but the handle can be tested and turns false once the object is gone.
    const auto secondObject = second->gameObject()->handle();
    game.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(DebugConsole::instance, first);
    // Persistent objects are kept across scene loads, so the first console goes on receiving
    // messages.
    EXPECT_TRUE(first->gameObject()->persistent());

    engine::Object::Destroy(first->gameObject());
    game.Step();
    EXPECT_EQ(DebugConsole::instance, nullptr);
    // With instance back to null, the call must work as it does when no console was ever created.
    DebugConsole::Log("still safe");
}

}  // namespace
