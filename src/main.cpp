#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "engine/app/application.h"
#include "engine/app/engine_test_scene.h"
#include "engine/app/input_script.h"
#include "engine/app/launch_options.h"
#include "engine/backend/null/null_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"
#include "engine/io/storage.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;
constexpr int kDefaultRefreshRate = 60;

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
    return engine::SdlBackend::Create(window);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = engine::LaunchOptions::Parse(arguments, BuildSettings::kDevelopmentBuild);
    if (!parsed.ok()) return UsageError(parsed.error());
    const engine::LaunchOptions& options = parsed.value();
    if (options.help) {
        std::fputs(engine::LaunchOptions::Help(BuildSettings::kDevelopmentBuild).c_str(), stdout);
        return 0;
    }
    engine::LaunchOptions::SetCurrent(options);
    engine::Log::Info(std::string("Pomberly ") + BuildSettings::kVersion);

    std::optional<engine::InputScript> script;
    if (options.input) {
        auto loaded = engine::InputScript::Load(*options.input);
        if (!loaded.ok()) return UsageError(loaded.error());
        script = std::move(loaded).value();
    }
    if (options.dataDir) engine::Storage::SetDataFolder(*options.dataDir);

    engine::RegisterEngineTestScene();
    const std::string firstScene = options.scene.value_or(engine::kEngineTestSceneName);
    if (!engine::SceneManager::HasScene(firstScene))
        return UsageError("no scene named \"" + firstScene + "\"");

    std::unique_ptr<engine::Backend> backend = MakeBackend(options);
    if (backend == nullptr) return kRunFailed;
    engine::Application application(std::move(backend));
    if (options.fps) engine::Display::SetRefreshRate(*options.fps);
    if (script) application.SetInputScript(std::move(*script));

    engine::SceneManager::LoadScene(firstScene);
    application.Run(options.frames);

    if (options.screenshot && !application.backend().SaveScreenshot(*options.screenshot)) return kRunFailed;
    return 0;
}
