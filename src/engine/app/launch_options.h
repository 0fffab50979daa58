#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/renderer_choice.h"
#include "engine/device/display.h"
#include "engine/io/result.h"

namespace engine {

// What the command line asked for.
struct LaunchOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<long long> frames;  // stop after this many frames
    std::optional<int> fps;           // the display refresh rate the game sees
    std::optional<std::filesystem::path> dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> input;
    std::optional<std::string> scene;
    // Which renderer draws the window (screenshots are always drawn in software).
    RendererChoice renderer = RendererChoice::Automatic;
    // Pixels of the screen the game keeps its controls in (tests of notched screens).
    std::optional<ScreenRect> safeArea;
    // Development builds only; the game's debug mode reads it.
    bool debug = false;
    // Seed of the shared random generator; with the start time it makes a run repeatable.
    std::optional<std::uint32_t> seed;
    // The UTC moment the run's clock starts at (default: now).
    std::optional<std::chrono::system_clock::time_point> startTime;

    // Arguments without the program name. --debug is refused unless
    // developmentBuild. The failure message names the argument at fault.
    static Result<LaunchOptions> Parse(const std::vector<std::string_view>& arguments, bool developmentBuild);
    // sceneNames: the names --scene accepts, as the help should list them.
    static std::string Help(bool developmentBuild, std::string_view sceneNames);
    // "YYYY-MM-DDTHH:MM:SS" with an optional "Z" (always UTC); a space may stand for the "T".
    // None outside the clock's range (ClockRange).
    static std::optional<std::chrono::system_clock::time_point> ParseUtcDateTime(std::string_view text);
    // The same form, with "Z", to whole seconds.
    static std::string FormatUtcDateTime(std::chrono::system_clock::time_point instant);

    // The options of this run; the defaults until the application sets them.
    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
    static void ResetCurrent();
};

}  // namespace engine
