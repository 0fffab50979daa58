// The world map as the player sees it: the whole game started headless and
// opened on "Map".
//  - BM_MapFrameWhileCoasting: the map's own frame step (scroller,
//    ambience, camera fit, button pool) while the map coasts through
//    completed levels, the button pool fully lent out;
//  - BM_HeadlessMapFrameWhileCoasting: the whole headless frame around it
//    (UI layout and drawing of what is in view included);
//  - BM_OpenMap: opening "Map" (scene build, layout and its first frame)
//    for a player with every level of all 158 worlds completed, so every
//    world is placed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/backend/null/null_backend.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_manager.h"
#include "engine/io/storage.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "frame/game_content.h"
#include "frame/game_run_state.h"
#include "frame/scene_names.h"
#include "map/map_manager.h"
#include "map/smooth_vertical_scrolling.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The game started on the map for a player with `completed` levels won.
class MapRun {
  public:
    explicit MapRun(int completed) {
        engine::ResetRunState();
        ResetGameRunState();
        engine::Log::SetStderrEnabled(false);
        folder_ = std::filesystem::temp_directory_path() / "pomberly-bench-map";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::string levels;
        for (int level = 1; level <= completed; ++level) {
            levels += (level > 1 ? "," : "") + std::string(R"({"name":"Level)") + std::to_string(level) +
                      R"(","stars":3,"highScore":1000})";
        }
        std::ofstream(folder_ / "data.json") << R"({"activeLevel":)" << completed << R"(,"levels":[)" << levels
                                             << R"(],"highestLevelStarted":)" << completed << "}";
        engine::Storage::SetDataFolder(folder_);
        engine::LaunchOptions options;
        options.headless = true;
        options.scene = SceneNames::kMap;
        engine::LaunchOptions::SetCurrent(options);
        RegisterGameContent();
        application_ =
            std::make_unique<engine::Application>(std::make_unique<engine::NullBackend>(kWidth, kHeight, 60));
        engine::SceneManager::LoadScene(SceneNames::kInitialLoader);
        for (int frame = 0; frame < 900 && !onMap(); ++frame) Step();
        for (int frame = 0; frame < 120; ++frame) Step();
    }
    ~MapRun() {
        application_.reset();
        engine::ResetRunState();
        ResetGameRunState();
        std::filesystem::remove_all(folder_);
    }

    bool onMap() const { return engine::SceneManager::ActiveSceneName() == SceneNames::kMap; }
    void Step() { application_->StepFrame(kFrameSeconds); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Application> application_;
};

// Coasts back and forth between levels 60 and 340, about a level a frame;
// frame runs one frame.
template <typename Frame>
void Coast(benchmark::State& state, MapRun& run, Frame frame) {
    if (!run.onMap() || MapManager::instance == nullptr) {
        state.SkipWithError("the map did not open");
        return;
    }
    MapManager& map = *MapManager::instance;
    SmoothVerticalScrolling* scrolling = map.GetScrollingScript();
    const float low = map.GetLevelButtonDistanceFromMapBottom(60);
    const float high = map.GetLevelButtonDistanceFromMapBottom(340);
    float direction = 1;
    scrolling->SetCameraY(low, 0.3f);
    for (auto _ : state) {
        const float y = engine::Camera::main()->transform()->position().y;
        if (y > high) direction = -1;
        if (y < low) direction = 1;
        scrolling->freeScrollingOn = true;
        scrolling->deltaY = 0.3f * direction;
        frame();
    }
    state.counters["lentButtons"] = static_cast<double>(map.visibleButtons.size());
}

void BM_MapFrameWhileCoasting(benchmark::State& state) {
    MapRun run(400);
    Coast(state, run, [] { MapManager::instance->MapFrame(); });
}
BENCHMARK(BM_MapFrameWhileCoasting)->Unit(benchmark::kMicrosecond);

void BM_HeadlessMapFrameWhileCoasting(benchmark::State& state) {
    MapRun run(400);
    Coast(state, run, [&run] { run.Step(); });
}
BENCHMARK(BM_HeadlessMapFrameWhileCoasting)->Unit(benchmark::kMicrosecond);

void BM_OpenMap(benchmark::State& state) {
    MapRun run(158 * 11);
    if (!run.onMap() || MapManager::instance == nullptr) {
        state.SkipWithError("the map did not open");
        return;
    }
    for (auto _ : state) {
        engine::SceneManager::LoadScene(SceneNames::kMap);
        run.Step();
        benchmark::DoNotOptimize(MapManager::instance->worlds.data());
    }
    state.counters["worlds"] = static_cast<double>(MapManager::instance->worlds.size());
}
BENCHMARK(BM_OpenMap)->Unit(benchmark::kMillisecond);

}  // namespace
