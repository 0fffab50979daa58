/*
 * Checks how command-line arguments become a LaunchOptions value or an error text, what the help
 * text says, and how UTC times are read and written. Parsing returns a Result, so the tests look
 * at ok() before they use value() or error(). The date tests call the same class directly and
 * cover both ends of the accepted range.
 */
#include "engine/app/launch_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The views point at string literals, which outlive the call. Development builds are the default
// here because --debug is refused elsewhere.
Result<LaunchOptions> Parse(std::vector<std::string_view> arguments, bool developmentBuild = true) {
    return LaunchOptions::Parse(arguments, developmentBuild);
}

TEST(LaunchOptionsTest, ReadsEveryFlag) {
    // Values are given both ways, as a separate argument ("--frames", "60") and after an equals
    // sign ("--fps=144"), so both forms have to fill the same kind of field.
    const auto parsed =
        Parse({"--headless", "--frames", "60", "--fps=144", "--data-dir", "/tmp/d", "--window", "600x800",
               "--screenshot", "out.png", "--input=taps.txt", "--scene", "Play", "--debug", "--safe-area", "0,40,540,880",
               "--seed", "4294967295", "--start-time=2026-03-01T09:30:05Z", "--renderer", "software"});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const LaunchOptions& options = parsed.value();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.fps, 144);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options.windowWidth, 600);
    EXPECT_EQ(options.windowHeight, 800);
    EXPECT_EQ(options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(options.input, std::filesystem::path("taps.txt"));
    EXPECT_EQ(options.scene, "Play");
    EXPECT_TRUE(options.debug);
    EXPECT_EQ(options.safeArea, (ScreenRect{0, 40, 540, 880}));
    EXPECT_EQ(options.renderer, RendererChoice::Software);
    EXPECT_FALSE(options.help);
    // 4294967295 is 2^32 - 1, the largest seed taken; the refusal table below tries one more.
    EXPECT_EQ(options.seed, 4294967295u);
    ASSERT_TRUE(options.startTime.has_value());
    // Midnight on 2026-03-01 is 1772323200 seconds after the epoch, and 09:30:05 adds 34205, which
    // gives 1772357405. No local time zone may enter into it.
    EXPECT_EQ(options.startTime->time_since_epoch(), std::chrono::seconds{1772357405});
}

TEST(LaunchOptionsTest, DefaultsAreAWindowedRunWithoutDebug) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.value().headless);
    EXPECT_FALSE(parsed.value().debug);
    // No frame count is different from a count of zero: the field stays empty, and "--frames 0" is
    // refused.
    EXPECT_FALSE(parsed.value().frames.has_value());
    EXPECT_EQ(parsed.value().windowWidth, 540);
    EXPECT_EQ(parsed.value().windowHeight, 960);
}

// An error has to name the flag at fault, so each case pairs arguments with a piece of the
// expected message. The cases cover missing and empty values, trailing characters such as "12x",
// numbers out of range, and values given to flags that take none.
TEST(LaunchOptionsTest, RefusesBadArgumentsNamingThem) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool developmentBuild;
        const char* message;
    };
    // The date cases fail for different reasons: no time of day, 29 February in 2026 (not a leap
    // year), hour 24, and an offset other than Z. The two inner range cases lie one second outside
    // the limits: 1677-12-31T23:59:59Z is just too early and 2262-01-01T00:00:00Z just too late.
    const std::vector<Case> cases = {
        {{"--frames"}, true, "--frames needs"},
        {{"--frames", "0"}, true, "--frames needs"},
        {{"--frames", "12x"}, true, "--frames needs"},
        {{"--fps", "-60"}, true, "--fps needs"},
        {{"--fps", "5000"}, true, "--fps needs"},
        {{"--window", "540"}, true, "--window needs"},
        {{"--window", "0x960"}, true, "--window needs"},
        {{"--window", "540x960x2"}, true, "--window needs"},
        {{"--screenshot"}, true, "--screenshot needs a value"},
        {{"--scene="}, true, "--scene needs a value"},
        {{"--headless=yes"}, true, "--headless takes no value"},
        {{"--version=1"}, true, "--version takes no value"},
        {{"--safe-area", "0,0,-5,10"}, true, "--safe-area needs"},
        {{"--safe-area"}, true, "--safe-area needs"},
        {{"--debug"}, false, "development builds only"},
        {{"--seed", "-1"}, true, "--seed needs"},
        {{"--seed", "4294967296"}, true, "--seed needs"},
        {{"--start-time", "2026-03-01"}, true, "--start-time needs"},
        {{"--start-time", "2026-02-29T10:00:00Z"}, true, "--start-time needs"},
        {{"--start-time", "2026-03-01T24:00:00Z"}, true, "--start-time needs"},
        {{"--start-time", "2026-03-01T09:30:00+01"}, true, "--start-time needs"},
        // Years the digits allow but the clock cannot hold are named with the range.
        {{"--start-time", "0000-01-01T00:00:00Z"}, true, "from 1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z"},
        {{"--start-time", "1677-12-31T23:59:59Z"}, true, "from 1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z"},
        {{"--start-time", "2262-01-01T00:00:00Z"}, true, "from 1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z"},
        {{"--start-time", "9999-12-31T23:59:59Z"}, true, "from 1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z"},
        {{"--fullscreen"}, true, "unknown argument \"--fullscreen\""},
        {{"--renderer", "opengl"}, true, "--renderer needs auto, accelerated or software"},
        {{"headless"}, true, "unknown argument \"headless\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto parsed = Parse(c.arguments, c.developmentBuild);
        // An accepted argument ends the whole test here, because the next check reads the error
        // text that a successful parse would not have.
        ASSERT_FALSE(parsed.ok());
        // Only a part of the message is compared, so the wording around it can change without
        // breaking the case.
        EXPECT_NE(parsed.error().find(c.message), std::string::npos) << parsed.error();
    }
}

TEST(LaunchOptionsTest, HelpListsDebugOnlyInDevelopmentBuilds) {
    EXPECT_NE(LaunchOptions::Help(true, "Menu").find("--debug"), std::string::npos);
    // The help has to agree with the parser, which refuses --debug outside development builds.
    EXPECT_EQ(LaunchOptions::Help(false, "Menu").find("--debug"), std::string::npos);
    EXPECT_NE(LaunchOptions::Help(false, "Menu").find("FRAME X Y down|up"), std::string::npos);
}

TEST(LaunchOptionsTest, HelpNamesTheScenesAndHowAHeadlessRunEnds) {
    const std::string help = LaunchOptions::Help(false, "Menu, Map, Play");
    // The scene list is passed in by the caller and must appear unchanged between brackets.
    EXPECT_NE(help.find("(Menu, Map, Play)"), std::string::npos) << help;
    EXPECT_NE(help.find("without --frames it runs until it is closed"), std::string::npos) << help;
    EXPECT_NE(help.find("--seed N"), std::string::npos);
    EXPECT_NE(help.find("--start-time T"), std::string::npos);
}

TEST(LaunchOptionsTest, UtcDateTimesReadAndWriteTheSameForm) {
    // Reading also takes a space in place of the T and no closing Z, and still means UTC. Writing
    // uses the T and Z form, so the text that comes out differs from the text that went in.
    const auto instant = LaunchOptions::ParseUtcDateTime("2024-02-29 23:59:59");
    ASSERT_TRUE(instant.has_value());
    // One second later is 2024-03-01T00:00:00Z, or 1709251200, so this also checks that the leap
    // day is counted.
    EXPECT_EQ(instant->time_since_epoch(), std::chrono::seconds{1709251199});
    EXPECT_EQ(LaunchOptions::FormatUtcDateTime(*instant), "2024-02-29T23:59:59Z");
    // Written to whole seconds, so a logged start time repeats the run.
    EXPECT_EQ(LaunchOptions::FormatUtcDateTime(*instant + std::chrono::milliseconds{999}), "2024-02-29T23:59:59Z");
    EXPECT_EQ(LaunchOptions::ParseUtcDateTime("1970-01-01T00:00:00Z")->time_since_epoch(), std::chrono::seconds{0});
    // Both ends of the clock's range are taken.
    const auto earliest = LaunchOptions::ParseUtcDateTime("1678-01-01T00:00:00Z");
    const auto latest = LaunchOptions::ParseUtcDateTime("2261-12-31T23:59:59Z");
    ASSERT_TRUE(earliest && latest);
    // Times before 1970 are negative counts from the epoch; the round trip shows that they are
    // written back to the right date and second.
    EXPECT_EQ(LaunchOptions::FormatUtcDateTime(*earliest), "1678-01-01T00:00:00Z");
    EXPECT_EQ(LaunchOptions::FormatUtcDateTime(*latest), "2261-12-31T23:59:59Z");
}

}  // namespace
}  // namespace engine
