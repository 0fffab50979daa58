#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "engine/app/application.h"
#include "engine/app/input_script.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_mixer.h"
#include "engine/backend/null/null_backend.h"
#include "engine/backend/sdl/program_folder.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"
#include "engine/device/url.h"
#include "engine/io/documents_folder.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "frame/development_scenes.h"
#include "frame/game_content.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;
constexpr int kDefaultRefreshRate = 60;
// The game's icon among its assets; the installed desktop icon is the same file.
constexpr const char* kIconFile = "pomberly.svg";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "pomberly: %s\nTry 'pomberly --help'.\n", message.c_str());
    return kUsageError;
}

// A screenshot is always drawn offscreen by the software renderer, so it
// looks the same with or without a display; a plain headless run draws
// nothing at all.
std::unique_ptr<engine::Backend> MakeBackend(const engine::LaunchOptions& options) {
    if (options.headless && !options.screenshot) {
        return std::make_unique<engine::NullBackend>(options.windowWidth, options.windowHeight,
                                                     options.fps.value_or(kDefaultRefreshRate));
    }
    engine::SdlBackend::Options window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.offscreen = options.screenshot.has_value();
    window.renderer = options.renderer;
    window.icon = engine::Resources::AssetsFolder() / kIconFile;
    return engine::SdlBackend::Create(window);
}

// A development scene starts at once; any other scene asked for opens once
// the game's start-up is done.
std::string FirstScene(const engine::LaunchOptions& options) {
    if (options.scene) {
        if (auto development = DevelopmentSceneNamed(*options.scene)) return *development;
    }
    return SceneNames::kInitialLoader;
}

// What --scene accepts, for --help.
std::string SceneNamesForHelp() {
    std::string names = std::string(SceneNames::kMenu) + ", " + SceneNames::kMap + ", " + SceneNames::kPlay;
    const std::vector<std::string_view> development = DevelopmentSceneNames();
    for (std::size_t i = 0; i < development.size(); ++i) {
        names += i == 0 ? "; development scenes: " : ", ";
        names += development[i];
    }
    return names;
}

// Where this run keeps the player's files and reads its assets, for --help.
std::string FoldersForHelp(const engine::LaunchOptions& options) {
    const std::filesystem::path data = options.dataDir.value_or(engine::Storage::DataFolder());
    return fmt::format("data folder: {} (the player's files; --data-dir picks another)\nassets folder: {}\n",
                       data.string(), engine::Resources::AssetsFolder().string());
}

// The clock and the seed of the run. A headless run (or one given a start
// time) reads every "now" from a clock that moves with its frames; the seed
// defaults to the game's own rule at the start time. Both are logged, so any
// run can be repeated exactly.
void FixClockAndSeed(engine::LaunchOptions& options, std::optional<engine::FrameClock>& frameClock) {
    using namespace std::chrono;
    const auto start = options.startTime.value_or(floor<seconds>(system_clock::now()));
    if (options.headless || options.startTime) {
        frameClock.emplace(start);
        engine::Clock::Install(&*frameClock);
    }
    if (!options.seed) options.seed = GameManager::SeedFromClock();
    engine::Random::InitState(*options.seed);
    const std::string startText = engine::LaunchOptions::FormatUtcDateTime(start);
    engine::Log::Info(fmt::format("Run started at {} with seed {} (to repeat it: --start-time {} --seed {})",
                                  startText, *options.seed, startText, *options.seed));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = engine::LaunchOptions::Parse(arguments, BuildSettings::kDevelopmentBuild);
    if (!parsed.ok()) return UsageError(parsed.error());
    engine::LaunchOptions options = parsed.value();
    if (options.version) {
        std::printf("pomberly %s\n", BuildSettings::kVersion);
        return 0;
    }
    // An installed game reads the assets installed beside it, wherever the prefix is.
    engine::Resources::SetAssetsFolder(engine::Resources::AssetsFolderBeside(engine::sdl::ProgramFolder()));
    if (options.help) {
        std::fputs(engine::LaunchOptions::Help(BuildSettings::kDevelopmentBuild, SceneNamesForHelp()).c_str(),
                   stdout);
        std::fputs(FoldersForHelp(options).c_str(), stdout);
        return 0;
    }
    engine::Log::Info(std::string("Pomberly ") + BuildSettings::kVersion);
    engine::Log::Info("Assets from " + engine::Resources::AssetsFolder().string());
    std::optional<engine::FrameClock> frameClock;
    FixClockAndSeed(options, frameClock);
    engine::LaunchOptions::SetCurrent(options);
    DebugConsole::debugModeSetting = BuildSettings::kDevelopmentBuild && options.debug;

    std::optional<engine::InputScript> script;
    if (options.input) {
        auto loaded = engine::InputScript::Load(*options.input);
        if (!loaded.ok()) return UsageError(loaded.error());
        script = std::move(loaded).value();
    }
    if (options.dataDir) {
        engine::Storage::SetDataFolder(*options.dataDir);
        // The older version's files are looked for there too, never in the player's own folder.
        engine::DocumentsFolder::SetPath(*options.dataDir / "Documents");
    }
    // A headless run never starts a browser: it names the address instead.
    if (options.headless) {
        engine::Url::SetOpener([](const std::string& address) {
            engine::Log::Info("Headless run: not opening " + address);
            return true;
        });
    }

    RegisterDevelopmentScenes();
    RegisterGameContent();
    const std::string firstScene = FirstScene(options);
    if (options.scene && firstScene == SceneNames::kInitialLoader && !engine::SceneManager::HasScene(*options.scene))
        return UsageError("no scene named \"" + *options.scene + "\"");

    std::unique_ptr<engine::Backend> backend = MakeBackend(options);
    if (backend == nullptr) return kRunFailed;
    engine::Application application(std::move(backend));
    // The game is portrait: a landscape window shows it whole, between bars.
    application.KeepAspectAtMost(UIManager::kWidestScreenAspect);
    if (options.fps) engine::Display::SetRefreshRate(*options.fps);
    if (options.safeArea) engine::Display::SetSafeArea(*options.safeArea);
    if (script) application.SetInputScript(std::move(*script));
    // Headless runs stay silent; a window without a sound device plays on muted.
    if (!options.headless) engine::AudioMixer::Open();

    engine::SceneManager::LoadScene(firstScene);
    application.Run(options.frames);

    const bool saved = !options.screenshot || application.backend().SaveScreenshot(*options.screenshot);
    engine::AudioMixer::Close();
    return saved ? 0 : kRunFailed;
}
