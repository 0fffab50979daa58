/*
 * Turns the command line into a LaunchOptions value, builds the --help text and keeps the options
 * of the current run. Parse starts from the defaults and walks the arguments once, left to right,
 * handing each value to a small reader that gives nothing for bad text; the first bad argument
 * ends it with a message. A repeated flag overwrites its earlier value. Parse does not touch the
 * stored options: a caller passes its result to SetCurrent, and Current gives the defaults until
 * then.
 */
#include "engine/app/launch_options.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/app/input_script.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

// Upper bounds shared by the checks in Parse and the messages that explain a refusal, so the two
// stay in step.
constexpr int kLargestWindowSide = 16384;
constexpr int kHighestRefreshRate = 1000;

// The number text spells, or none unless the whole of it is a number within lowest to highest,
// both included. from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused,
// as is empty text.
template <typename T>
std::optional<T> ReadWhole(std::string_view text, T lowest, T highest) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A stop before the end means trailing characters: "60Hz" reads 60 but leaves "Hz", so it is
    // refused. A number too big for T sets error.
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
// height, which ReadWhole refuses. Both sides are read before either is stored, so a refusal
// leaves options as it was.
bool ReadWindowSize(std::string_view text, LaunchOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const auto width = ReadWhole<int>(text.substr(0, cross), 1, kLargestWindowSide);
    const auto height = ReadWhole<int>(text.substr(cross + 1), 1, kLargestWindowSide);
    if (!width || !height) return false;
    options.windowWidth = *width;
    options.windowHeight = *height;
    return true;
}

// Whole digits of a fixed count, e.g. the "2026" of a date.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    // Checked digit by digit because from_chars takes a minus sign for int: "-0" would otherwise
    // pass as 0.
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return ReadWhole<int>(text.substr(at, count), 0, 9999);
}

// The words of text in lines of at most 80 characters, each after indent.
std::string WrappedAtBlanks(const std::string& text, std::string_view indent) {
    constexpr std::size_t kWidth = 80;
    std::string lines;
    std::string line(indent);
    std::size_t at = 0;
    while (at < text.size()) {
        // Takes one word per turn, up to the next blank or the end of text.
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = std::string_view(text).substr(at, end - at);
        // A line longer than its indent already holds a word. With 70 characters on the line, a
        // word of 9 still fits (70 + 1 + 9 = 80) and one of 10 starts a new line. The first word
        // of a line is placed whatever its length, so a very long one is not split.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
            lines += line + '\n';
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += word;
        at = end + 1;
    }
    // The last line is still pending when the loop ends; for empty text it is the bare indent.
    return lines + line + '\n';
}

// Built on the first call, so it can be used during static initialisation too. Nothing here locks
// it against use from several threads at once.
LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}

}  // namespace

Result<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string_view>& arguments,
                                           bool developmentBuild) {
    LaunchOptions options;
    // Every refusal leaves through here, so a caller gets a message and no half-filled options.
    const auto fail = [](std::string message) {
        return Result<LaunchOptions>::Failure(ErrorKind::Parse, std::move(message));
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        // "--flag=value" and "--flag value" both work.
        std::optional<std::string_view> attached;
        // Splits at the first '=' only, so "--input=a=b" has the value "a=b". Short flags are not
        // split: "-h=1" stays whole and ends up as an unknown argument.
        if (const std::size_t equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            attached = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        // Taking the next argument moves i past it, so a branch must call this just once. The next
        // argument is taken whatever it looks like: "--frames --headless" tries to read
        // "--headless" as the number. An attached value counts even when empty, so "--seed=" does
        // not reach for the next argument.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (attached) return attached;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        // Sets the target before it knows whether a value was attached; that does no harm, as a
        // false result makes Parse fail and drop options.
        const auto takesNoValue = [&](bool& target) {
            target = true;
            return !attached.has_value();
        };

        if (flag == "--help" || flag == "-h") {
            if (!takesNoValue(options.help)) return fail(fmt::format("{} takes no value", flag));
        } else if (flag == "--version") {
            if (!takesNoValue(options.version)) return fail("--version takes no value");
        } else if (flag == "--headless") {
            if (!takesNoValue(options.headless)) return fail("--headless takes no value");
        } else if (flag == "--debug") {
            // Tested before the value, so other builds give this message for "--debug=1" as well.
            if (!developmentBuild) return fail("--debug exists in development builds only");
            if (!takesNoValue(options.debug)) return fail("--debug takes no value");
        } else if (flag == "--frames") {
            const auto text = value();
            const auto frames = text ? ReadWhole<long long>(*text, 1, 1'000'000'000'000LL) : std::nullopt;
            if (!frames) return fail("--frames needs a whole number of frames, at least 1");
            options.frames = frames;
        } else if (flag == "--fps") {
            const auto text = value();
            const auto fps = text ? ReadWhole<int>(*text, 1, kHighestRefreshRate) : std::nullopt;
            if (!fps)
                return fail(fmt::format("--fps needs a refresh rate from 1 to {} Hz", kHighestRefreshRate));
            options.fps = fps;
        } else if (flag == "--window") {
            const auto text = value();
            if (!text || !ReadWindowSize(*text, options)) {
                return fail(
                    fmt::format("--window needs WIDTHxHEIGHT in pixels, each 1 to {}", kLargestWindowSide));
            }
        } else if (flag == "--seed") {
            const auto text = value();
            // from_chars accepts no minus sign for an unsigned type, so "-1" is refused instead of
            // wrapping round to 4294967295.
            const auto seed = text ? ReadWhole<std::uint32_t>(*text, 0, std::numeric_limits<std::uint32_t>::max()) : std::nullopt;
            if (!seed) return fail("--seed needs a whole number from 0 to 4294967295");
            options.seed = seed;
        } else if (flag == "--start-time") {
            const auto text = value();
            const auto start = text ? ParseUtcDateTime(*text) : std::nullopt;
            if (!start) {
                return fail("--start-time needs a UTC date and time, YYYY-MM-DDTHH:MM:SSZ, from " +
                            ClockRange::Description());
            }
            options.startTime = start;
        } else if (flag == "--renderer") {
            const auto text = value();
            const auto choice = text ? ParseRendererChoice(*text) : std::nullopt;
            if (!choice) return fail("--renderer needs auto, accelerated or software");
            options.renderer = *choice;
        } else if (flag == "--safe-area") {
            const auto text = value();
            const auto area = text ? Display::ParseSafeArea(*text) : std::nullopt;
            if (!area) return fail("--safe-area needs x,y,width,height in pixels, the sizes not negative");
            options.safeArea = area;
        } else if (flag == "--data-dir" || flag == "--screenshot" || flag == "--input" || flag == "--scene") {
            const auto text = value();
            // Catches both a flag at the end of the line, which has no value, and an empty one
            // such as "--scene=".
            if (!text || text->empty()) return fail(fmt::format("{} needs a value", flag));
            if (flag == "--data-dir") options.dataDir = std::filesystem::path(*text);
            if (flag == "--screenshot") options.screenshot = std::filesystem::path(*text);
            if (flag == "--input") options.input = std::filesystem::path(*text);
            if (flag == "--scene") options.scene = std::string(*text);
        } else {
            // Quotes the argument as typed, with any "=value" that was cut from flag. No value was
            // read on this path, so i still points at it.
            return fail(fmt::format("unknown argument \"{}\"", arguments[i]));
        }
    }
    return Result<LaunchOptions>::Success(std::move(options));
}

// Checks the form first, then the digits, then the calendar, and leaves the range of the clock to
// ClockRange.
std::optional<std::chrono::system_clock::time_point> LaunchOptions::ParseUtcDateTime(std::string_view text) {
    using namespace std::chrono;
    // Removes one "Z" at most, so a second one makes the text too long. The length is tested
    // before any character is looked at, which keeps the fixed positions below inside the text.
    if (text.ends_with('Z')) text.remove_suffix(1);
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto y = Digits(text, 0, 4);
    const auto mo = Digits(text, 5, 2);
    const auto d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2);
    const auto mi = Digits(text, 14, 2);
    const auto s = Digits(text, 17, 2);
    // 24:00:00 and a leap second written as :60 are refused.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Digits alone let 30 February or month 13 through; ok() knows the length of each month, leap
    // years included.
    if (!date.ok()) return std::nullopt;
    // Counted in seconds first: the clock's nanoseconds cannot hold every year the digits can.
    const sys_seconds instant = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    return ClockRange::FromUnixSeconds(instant.time_since_epoch().count());
}

std::string LaunchOptions::FormatUtcDateTime(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    // floor rounds down before 1970 too, where a plain cast would round towards zero. Half a
    // second before the epoch becomes -1 s, which falls on day -1 with 86399 s left over, so it
    // prints as 23:59:59 of 31 December 1969.
    const auto whole = floor<seconds>(instant);
    // The type needs its full name because the variable being declared hides the short one.
    const auto days = floor<std::chrono::days>(whole);
    const year_month_day date{days};
    const hh_mm_ss time{whole - days};
    // Zero padding gives each field the fixed width that ParseUtcDateTime expects.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// The limits and the default window size are written out in this text, so a change to the ones
// Parse or LaunchOptions uses has to be made here too.
std::string LaunchOptions::Help(bool developmentBuild, std::string_view sceneNames) {
    std::string help =
        "usage: pomberly [options]\n"
        "  --headless          run without a window, stepping one frame at the target frame rate\n"
        "                      at a time; without --frames it runs until it is closed (Ctrl+C)\n"
        "  --frames N          stop after N frames\n"
        "  --fps N             the display refresh rate the game sees, in Hz\n"
        "  --seed N            seed the shared random generator (0 to 4294967295)\n"
        "  --start-time T      the UTC date and time the run's clock starts at,\n"
        "                      YYYY-MM-DDTHH:MM:SSZ (default: now); a headless run's clock\n"
        "                      then moves exactly one frame per frame, so the same input,\n"
        "                      seed and start time repeat the same run\n"
        "  --data-dir DIR      keep the player's files in DIR (and read the older version's\n"
        "                      files from DIR/Documents)\n"
        "  --window WxH        window (screen) size in pixels, default 540x960\n"
        "  --screenshot FILE   save the last frame as a PNG (drawn offscreen, no display needed)\n"
        "  --input FILE        replay pointer events and typing from FILE\n"
        "  --scene NAME        start in scene NAME once start-up is done\n";
    // Continues the --scene entry above, so it has to come right after it; the indent lines the
    // names up with the column of descriptions.
    help += WrappedAtBlanks("(" + std::string(sceneNames) + ")", "                      ");
    help += "  --renderer R        auto (accelerated only on a real GPU), accelerated or software\n";
    help += "  --safe-area X,Y,W,H the screen's safe area in pixels (origin bottom left)\n";
    // Listed just where Parse accepts it.
    if (developmentBuild) help += "  --debug             turn the game's debug mode on\n";
    help +=
        "  --version           show the version\n"
        "  --help              show this text\n"
        "input file: ";
    help += InputScript::kFormatHelp;
    help += '\n';
    return help;
}

// Refers to the stored object itself, so a reference kept by a caller shows what a later
// SetCurrent or ResetCurrent puts there.
const LaunchOptions& LaunchOptions::Current() {
    return CurrentOptions();
}
void LaunchOptions::SetCurrent(const LaunchOptions& options) {
    CurrentOptions() = options;
}
void LaunchOptions::ResetCurrent() {
    CurrentOptions() = LaunchOptions{};
}

}  // namespace engine
