/*
 * Drives ToolFlags through a table of command lines and compares the exit code, the values stored
 * and the text printed. FlagsInto declares one switch, one value flag and one plain argument,
 * whose handlers write into a Read owned by the test. Parse gives no exit code when the tool
 * should go on, 0 after help and 2 after a refusal.
 */
#include "levelgen/tool_flags.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The defaults are what a case expects for every field that its arguments do not reach.
struct Read {
    bool check = false;
    int jobs = 1;
    std::string folder;
};

// The handlers keep a reference to read, so it must outlive the returned flags.
ToolFlags FlagsInto(Read& read) {
    ToolFlags flags("tool", "Does a thing.");
    flags.Switch("--check", "check only", [&] { read.check = true; });
    flags.Value("--jobs", "N", "1 to 8", [&](std::string_view text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars accepts the leading digits of a text such as "4x", so the end pointer must
        // also have reached the end. The field is written only after every check, which is why a
        // refused "--jobs 9" leaves jobs at 1.
        if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 8) return false;
        read.jobs = value;
        return true;
    });
    // This handler accepts any text, so the refusal of a second plain argument has to come from
    // Parse.
    flags.Plain("folder", "where", [&](std::string_view text) {
        read.folder = text;
        return true;
    });
    return flags;
}

TEST(ToolFlags, ReadsSwitchesValuesAndOnePlainArgumentOrEndsTheTool) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<int> exitCode;
        bool check;
        int jobs;
        std::string folder;
    };
    // Arguments take effect from left to right until one ends the parse: "--jobs 2 -h" has stored
    // 2 when help is reached, and "a b" has stored "a" when "b" is refused.
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, 1, ""},
        {{"--check", "assets"}, std::nullopt, true, 1, "assets"},
        {{"--jobs", "4", "x"}, std::nullopt, false, 4, "x"},
        {{"--jobs=8"}, std::nullopt, false, 8, ""},
        {{"--help"}, 0, false, 1, ""},
        {{"--jobs", "2", "-h"}, 0, false, 2, ""},
        {{"--jobs"}, 2, false, 1, ""},
        {{"--jobs", "9"}, 2, false, 1, ""},
        {{"--jobs=two"}, 2, false, 1, ""},
        {{"--check=yes"}, 2, false, 1, ""},
        {{"--fast"}, 2, false, 1, ""},
        {{"a", "b"}, 2, false, 1, "a"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto argument : c.arguments) joined += std::string(argument) + " ";
        SCOPED_TRACE(joined);
        Read read;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // Parse runs between the start and the end of the capture, so the two strings hold only
        // what it printed for this case.
        const auto exitCode = FlagsInto(read).Parse(c.arguments);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(read.check, c.check);
        EXPECT_EQ(read.jobs, c.jobs);
        EXPECT_EQ(read.folder, c.folder);
        // Help goes to standard output; a refusal names the fault on standard error, with the usage.
        EXPECT_EQ(out.starts_with("usage: tool [--check] [--jobs N] [folder]"), c.exitCode == 0) << out;
        EXPECT_EQ(err.find("usage: tool") != std::string::npos, c.exitCode == 2) << err;
    }
}

}  // namespace
