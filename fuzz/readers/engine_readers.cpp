/*
 * Feeds input to the engine's own parsers and checks what they accept: ordered frames, values that
 * read back, sizes that make sense. Much of what is touched here belongs to the whole process,
 * such as input, display, launch options and the assets folder. The functions put that state back
 * before they return, since the next input runs in the same process.
 */
#include "engine_readers.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/app/input_script.h"
#include "engine/app/launch_options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/device/display.h"
#include "engine/io/json.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_library.h"
#include "engine/testing/temp_data_folder.h"
#include "reader_drivers.h"

namespace reader_fuzzing {

void FeedInputScript(std::string_view input) {
    const auto script = engine::InputScript::Parse(input);
    if (!script.ok()) return;
    // Starting from 0 makes a negative first frame fail as well; several events in one frame are
    // allowed.
    long long previous = 0;
    for (const engine::ScriptedPointerEvent& event : script.value().events()) {
        Require(event.frame >= previous, "frames never go backwards");
        previous = event.frame;
    }
    // Four frames are delivered however late the script's events lie, which bounds the work for
    // huge frame numbers. The reset then drops any pointer state the events left.
    for (long long frame = 0; frame < 4; ++frame) script.value().Deliver(frame);
    engine::Input::Reset();
}

void FeedPrefsFile(std::string_view input) {
    engine::ResetRunState();
    engine::Log::SetStderrEnabled(false);
    engine::testing::TempDataFolder folder;
    folder.WriteRaw(engine::Prefs::kFileName, input);
    // The fixed keys keep the list from being empty, so keys.front() below is valid even when the
    // input is no JSON object.
    std::vector<std::string> keys = {"musicVolume", "soundVolume", "aimOption"};
    if (auto json = engine::ParseJson(input); json.ok() && json.value().is_object()) {
        for (const auto& [key, value] : json.value().items()) keys.push_back(key);
    }
    for (const std::string& key : keys) {
        engine::Prefs::HasKey(key);
        engine::Prefs::GetString(key);
        engine::Prefs::GetInt(key);
        engine::Prefs::GetFloat(key);
    }
    if (engine::Prefs::SetInt("fuzzProbe", 7).ok()) {
        // The reset between write and read makes the 7 come back from the file and not from
        // memory. A failed write is accepted and skips the check.
        engine::Prefs::Reset();
        Require(engine::Prefs::GetInt("fuzzProbe") == 7, "a value written reads back");
    }
    engine::Prefs::DeleteKey(keys.front());
    engine::Prefs::Reset();
    engine::ResetRunState();
}

void FeedCommandLine(std::string_view input) {
    std::vector<std::string_view> arguments;
    // The arguments are views into the input and not copies. An empty input gives an empty list,
    // which is parsed like any other.
    while (!input.empty()) {
        const auto [argument, rest] = SplitAtFirstLine(input);
        arguments.push_back(argument);
        input = rest;
    }
    for (const std::string_view argument : arguments) {
        if (const auto instant = engine::LaunchOptions::ParseUtcDateTime(argument)) {
            // The instants are compared and not the texts, so an argument may be spelt differently
            // from the printed form as long as both name the same moment.
            const std::string text = engine::LaunchOptions::FormatUtcDateTime(*instant);
            Require(engine::LaunchOptions::ParseUtcDateTime(text) == instant, "a date reads back as written");
        }
        if (const auto area = engine::Display::ParseSafeArea(argument))
            Require(area->width >= 0 && area->height >= 0, "a safe area's sizes are not negative");
    }
    const auto parsed = engine::LaunchOptions::Parse(arguments, true);
    // A rejected command line ends the call here, after its arguments have been through the single
    // parsers above.
    if (!parsed.ok()) return;
    const engine::LaunchOptions& options = parsed.value();
    if (options.startTime) {
        // The run's clock starts there, and the start is logged.
        engine::FrameClock clock(*options.startTime);
        clock.LocalOffsetAt(clock.UtcNow());
        engine::LaunchOptions::FormatUtcDateTime(clock.UtcNow());
    }
    if (options.safeArea) {
        engine::Display::SetSafeArea(*options.safeArea);
        engine::Display::SafeArea();
        engine::Display::Reset();
    }
    engine::LaunchOptions::SetCurrent(options);
    engine::LaunchOptions::ResetCurrent();
}

void FeedSvgSprite(std::string_view input) {
    // SDL keeps one error message for the process, grown to the longest yet:
    // grown once here, it is not taken for a leak of the input that grows it.
    static const bool errorBufferMade = (SDL_SetError("%s", std::string(1024, ' ').c_str()), SDL_ClearError(), true);
    (void)errorBufferMade;
    engine::ResetRunState();
    engine::Log::SetStderrEnabled(false);
    engine::testing::TempDataFolder folder;
    folder.WriteRaw("sprites/fuzz.svg", input);
    // With the assets folder moved to the temporary one, the name "fuzz" leads to
    // sprites/fuzz.svg, the file just written.
    engine::Resources::SetAssetsFolder(folder.path());
    const engine::SpriteInfo& info = engine::SpriteLibrary::Get("fuzz");
    // The checks apply to a sprite that was found and has no picture; a file that cannot be read
    // may come back as missing.
    if (!info.missing && !info.picture) {
        // The finite test is needed besides the comparison, because infinity would pass as >= 0.
        Require(std::isfinite(info.pixelWidth) && std::isfinite(info.pixelHeight) && info.pixelWidth >= 0 &&
                    info.pixelHeight >= 0,
                "a sprite read has a size");
        info.sizeInUnits();
        Require(engine::SpriteLibrary::Source("fuzz") == input, "a sprite's source is its file");
    }
    // Undone before the temporary folder goes out of scope, so that the engine is not left with a
    // deleted path.
    engine::Resources::ResetAssetsFolder();
    engine::ResetRunState();
}

}  // namespace reader_fuzzing
