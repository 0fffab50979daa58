// A level as the player sees it: the whole game started headless (consent
// given, as after a first session) and opened on level 2, HUD and all.
//  - BM_HeadlessLevelFrame: one whole headless frame of that level;
//  - BM_SoftwareLevelDrawing: drawing that level's frame with its board
//    grown to 397 bubbles turning half a degree a frame, through SDL's
//    software renderer at 540 x 960 as a window without a GPU does: whole
//    (a first frame, a window shown again) or only what changed.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/backend/null/null_backend.h"
#include "engine/backend/sdl/sdl_canvas.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_manager.h"
#include "engine/io/storage.h"
#include "engine/render/draw_list.h"
#include "frame/game_content.h"
#include "frame/game_run_state.h"
#include "frame/scene_names.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kBoardRadius = 11;  // 3 r (r + 1) + 1 = 397 cells
constexpr float kDegreesPerFrame = 0.5f;

// The game started on a level, for as long as it lives.
class LevelRun {
  public:
    LevelRun() {
        engine::ResetRunState();
        ResetGameRunState();
        engine::Log::SetStderrEnabled(false);
        folder_ = std::filesystem::temp_directory_path() / "pomberly-bench-level";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // A player who has finished level 1.
        std::ofstream(folder_ / "data.json")
            << R"({"activeLevel":2,"levels":[{"name":"Level1","stars":3,"highScore":1000}],"highestLevelStarted":1})";
        engine::Storage::SetDataFolder(folder_);
        engine::LaunchOptions options;
        options.headless = true;
        options.scene = SceneNames::kPlay;
        engine::LaunchOptions::SetCurrent(options);
        RegisterGameContent();
        application_ =
            std::make_unique<engine::Application>(std::make_unique<engine::NullBackend>(kWidth, kHeight, 60));
        engine::SceneManager::LoadScene(SceneNames::kInitialLoader);
        for (int frame = 0; frame < 600 && !onLevel(); ++frame) Step();
        // The level's intro (the board spinning in, the HUD sliding in) is over.
        for (int frame = 0; frame < 240; ++frame) Step();
    }
    ~LevelRun() {
        application_.reset();
        engine::ResetRunState();
        ResetGameRunState();
        std::filesystem::remove_all(folder_);
    }

    bool onLevel() const { return engine::SceneManager::ActiveSceneName() == SceneNames::kPlay; }
    void Step() { application_->StepFrame(kFrameSeconds); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Application> application_;
};

void BM_HeadlessLevelFrame(benchmark::State& state) {
    LevelRun level;
    if (!level.onLevel()) state.SkipWithError("the level did not open");
    for (auto _ : state) {
        level.Step();
        benchmark::DoNotOptimize(engine::DrawList::Current().commands().data());
    }
    state.counters["draws"] = static_cast<double>(engine::DrawList::Current().commands().size());
}
BENCHMARK(BM_HeadlessLevelFrame)->Unit(benchmark::kMicrosecond);

bool IsBubble(const engine::DrawCommand& command) {
    const auto* sprite = std::get_if<engine::SpriteDraw>(&command.shape);
    return sprite != nullptr && sprite->sprite.starts_with("bubble_light_");
}

// The level's frame with its bubbles replaced by a full board turned by degrees about the level's.
engine::DrawList WithFullBoard(const engine::DrawList& level, const engine::DrawCommand& bubble, engine::Vec2 centre,
                               float degrees) {
    engine::DrawList list;
    if (level.camera()) list.SetCamera(*level.camera());
    list.SetBackground(level.background());
    for (const engine::DrawCommand& command : level.commands())
        if (!IsBubble(command)) list.Add(command);
    const auto& corners = std::get<engine::SpriteDraw>(bubble.shape).quad.corners;
    const float side = engine::Vec2::Distance(corners[0], corners[1]);
    const float radians = degrees * 3.14159265f / 180.0f;
    const engine::Vec2 u{std::cos(radians) * side / 2, std::sin(radians) * side / 2};
    const engine::Vec2 v{-u.y, u.x};
    for (int i = -kBoardRadius; i <= kBoardRadius; ++i) {
        for (int j = -kBoardRadius; j <= kBoardRadius; ++j) {
            if (std::abs(i + j) > kBoardRadius || (i == 0 && j == 0)) continue;
            // Hex cells, turned with the board.
            const float x = (static_cast<float>(i) + static_cast<float>(j) / 2) * side;
            const float y = -0.8660254f * static_cast<float>(j) * side;
            const engine::Vec2 at{centre.x + x * std::cos(radians) - y * std::sin(radians),
                                  centre.y + x * std::sin(radians) + y * std::cos(radians)};
            engine::DrawCommand cell = bubble;
            auto& sprite = std::get<engine::SpriteDraw>(cell.shape);
            sprite.sprite = "bubble_light_" + std::to_string(1 + (i * 7 + j * 13 + 400) % 6);
            sprite.quad = {{engine::Vec2{at.x - u.x - v.x, at.y - u.y - v.y}, engine::Vec2{at.x + u.x - v.x, at.y + u.y - v.y},
                            engine::Vec2{at.x + u.x + v.x, at.y + u.y + v.y}, engine::Vec2{at.x - u.x + v.x, at.y - u.y + v.y}}};
            list.Add(cell);
        }
    }
    list.Sort();
    return list;
}

void BM_SoftwareLevelDrawing(benchmark::State& state) {
    const bool onlyChanges = state.range(0) != 0;
    LevelRun level;
    if (!level.onLevel()) state.SkipWithError("the level did not open");
    const engine::DrawList frame = engine::DrawList::Current();
    // The board's bubbles are the most common bubble size (the queue's are
    // smaller); the board turns about the star in its centre.
    std::map<long, std::pair<int, const engine::DrawCommand*>> sizes;
    std::optional<engine::Vec2> centre;
    for (const engine::DrawCommand& command : frame.commands()) {
        const auto* sprite = std::get_if<engine::SpriteDraw>(&command.shape);
        if (sprite == nullptr) continue;
        if (sprite->sprite.starts_with("board_star")) {
            centre = (sprite->quad.corners[0] + sprite->quad.corners[2]) / 2;
        } else if (IsBubble(command)) {
            auto& size = sizes[std::lround(engine::Vec2::Distance(sprite->quad.corners[0], sprite->quad.corners[1]) * 1000)];
            size = {size.first + 1, &command};
        }
    }
    const engine::DrawCommand* bubble = nullptr;
    int most = 0;
    for (const auto& [side, seen] : sizes) {
        if (seen.first > most) {
            most = seen.first;
            bubble = seen.second;
        }
    }
    if (bubble == nullptr || !centre) {
        state.SkipWithError("the level shows no board");
        return;
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::sdl::SdlCanvas canvas(renderer);
        float degrees = 0;
        canvas.Draw(WithFullBoard(frame, *bubble, *centre, degrees));
        double drawn = 0;
        std::size_t draws = 0;
        for (auto _ : state) {
            state.PauseTiming();
            degrees += kDegreesPerFrame;
            const engine::DrawList list = WithFullBoard(frame, *bubble, *centre, degrees);
            draws = list.commands().size();
            state.ResumeTiming();
            canvas.Draw(list, onlyChanges);
            SDL_RenderFlush(renderer);
            for (const SDL_Rect& rect : canvas.lastDamage().rects()) drawn += static_cast<double>(rect.w) * rect.h;
        }
        if (std::getenv("SHOT")) { SDL_RenderFlush(renderer); IMG_SavePNG(surface, std::getenv("SHOT")); }
        state.counters["draws"] = static_cast<double>(draws);
        state.counters["drawnShare"] = drawn / (static_cast<double>(state.iterations()) * kWidth * kHeight);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareLevelDrawing)->ArgName("onlyChanges")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
