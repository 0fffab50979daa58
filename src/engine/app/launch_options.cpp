#include "engine/app/launch_options.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/app/input_script.h"

namespace engine {
namespace {

constexpr int kLargestWindowSide = 16384;
constexpr int kHighestRefreshRate = 1000;

template <typename T>
std::optional<T> ReadWhole(std::string_view text, T lowest, T highest) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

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

LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}

}  // namespace

Result<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string_view>& arguments,
                                           bool developmentBuild) {
    LaunchOptions options;
    const auto fail = [](std::string message) {
        return Result<LaunchOptions>::Failure(ErrorKind::Parse, std::move(message));
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        // "--flag=value" and "--flag value" both work.
        std::optional<std::string_view> attached;
        if (const std::size_t equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            attached = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        const auto value = [&]() -> std::optional<std::string_view> {
            if (attached) return attached;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        const auto takesNoValue = [&](bool& target) {
            target = true;
            return !attached.has_value();
        };

        if (flag == "--help" || flag == "-h") {
            if (!takesNoValue(options.help)) return fail(fmt::format("{} takes no value", flag));
        } else if (flag == "--headless") {
            if (!takesNoValue(options.headless)) return fail("--headless takes no value");
        } else if (flag == "--debug") {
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
            if (!text || text->empty()) return fail(fmt::format("{} needs a value", flag));
            if (flag == "--data-dir") options.dataDir = std::filesystem::path(*text);
            if (flag == "--screenshot") options.screenshot = std::filesystem::path(*text);
            if (flag == "--input") options.input = std::filesystem::path(*text);
            if (flag == "--scene") options.scene = std::string(*text);
        } else {
            return fail(fmt::format("unknown argument \"{}\"", arguments[i]));
        }
    }
    return Result<LaunchOptions>::Success(std::move(options));
}

std::string LaunchOptions::Help(bool developmentBuild) {
    std::string help =
        "usage: pomberly [options]\n"
        "  --headless          run without a window, stepping frames at the target frame rate\n"
        "  --frames N          stop after N frames\n"
        "  --fps N             the display refresh rate the game sees, in Hz\n"
        "  --data-dir DIR      keep the player's files in DIR\n"
        "  --window WxH        window (screen) size in pixels, default 540x960\n"
        "  --screenshot FILE   save the last frame as a PNG (drawn offscreen, no display needed)\n"
        "  --input FILE        replay pointer events and typing from FILE\n"
        "  --scene NAME        start in scene NAME once start-up is done\n"
        "  --renderer R        auto (accelerated only on a real GPU), accelerated or software\n"
        "  --safe-area X,Y,W,H the screen's safe area in pixels (origin bottom left)\n";
    if (developmentBuild) help += "  --debug             turn the game's debug mode on\n";
    help +=
        "  --help              show this text\n"
        "input file: ";
    help += InputScript::kFormatHelp;
    help += '\n';
    return help;
}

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
