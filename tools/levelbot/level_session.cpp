/*
 * Sets up one level on a backend without a window and drives it frame by frame. The constructor
 * installs the clock, random seed, storage and assets, then loads the play scene and steps once.
 * After that Fire queues pointer events and StepUntilSettled runs frames, both through Step, which
 * moves the clock and the application together. The other calls read the board through
 * PlayManager, and all but opened() need a level that opened.
 */
#include "levelbot/level_session.h"

#include <chrono>
#include <cmath>

#include "board/aim_pieces.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/backend/null/null_backend.h"
#include "engine/backend/pointer_event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "engine/render/camera.h"
#include "frame/game_manager.h"
#include "frame/game_run_state.h"
#include "progress/progress_manager.h"

namespace {

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// The same start for every level, so a level plays the same on every run.
constexpr std::uint32_t kRandomSeed = 20240101u;
constexpr long long kStartUnixSeconds = 1782900000;
constexpr const char* kPlayScene = "Play";
// Far enough from the shooter to count as an aim, near enough to stay on the screen.
constexpr float kAimReach = 3;

// Holds just a camera, ten units in front of the board's plane; Fire needs a main camera to turn
// board positions into screen ones.
void OpenPlayScene() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
}

}  // namespace

LevelSession::LevelSession(int level, int framesPerSecond, const std::filesystem::path& assetsFolder,
                           const std::filesystem::path& dataFolder)
    : level_(level), framesPerSecond_(framesPerSecond) {
    // Clears what an earlier session in this process left in the game's statics.
    ResetGameRunState();
    engine::Log::SetStderrEnabled(false);
    application_ = std::make_unique<engine::Application>(
        std::make_unique<engine::NullBackend>(kScreenWidth, kScreenHeight, framesPerSecond));
    // Nobody looks at the frames: building the picture would be most of their cost.
    application_->SetDrawing(false);
    // Clock, seed and folders are set ahead of the scene load, so the level's setup already runs
    // on them.
    clock_.SetUnixSeconds(kStartUnixSeconds);
    engine::Clock::Install(&clock_);
    engine::Random::InitState(kRandomSeed);
    engine::Storage::SetDataFolder(dataFolder);
    engine::Prefs::Reset();
    engine::Resources::SetAssetsFolder(assetsFolder);

    // The play scene as a level start opens it: the root object's manager
    // hands over, and the play controller sets the level up once it loaded.
    engine::SceneManager::RegisterScene(kPlayScene, OpenPlayScene);
    // The handler is added before LoadScene so that it hears of this load. It captures `this`,
    // which holds because a session cannot be copied or moved.
    engine::SceneManager::AddSceneLoaded([this](const engine::Scene&, engine::LoadSceneMode) {
        if (play_ != nullptr) play_->initializeScene();
    });
    root_ = std::make_unique<GameManager>();
    GameManager::instance = root_.get();
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    // Keeps the object that carries play_ alive through the scene load below.
    engine::GameObject::DontDestroyOnLoad(manager);
    play_ = manager->AddComponent<PlayManager>();
    ProgressManager::Instance()->SetActiveLevel(level);
    engine::SceneManager::LoadScene(kPlayScene);
    Step();
}

LevelSession::~LevelSession() {
    ResetGameRunState();
    root_.reset();
}

bool LevelSession::opened() const {
    // Has to be asked first: state(), StepUntilSettled and Fire dereference GS without a check.
    return play_->GS != nullptr && play_->GS->currentLevel.has_value();
}

LevelState LevelSession::state() const {
    const PlayManager::gameState& gs = *play_->GS;
    // Victory is tested first, so a board with both flags set counts as won.
    if (gs.gameVictory) return LevelState::Won;
    if (gs.gameOver) return LevelState::Lost;
    return play_->CanSerialize() ? LevelState::AtRest : LevelState::Playing;
}

void LevelSession::Step() {
    const float seconds = 1.0f / static_cast<float>(framesPerSecond_);
    // The clock moves before the frame runs, so code that reads the time during the frame sees the
    // frame's own moment.
    clock_.Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds)));
    application_->StepFrame(seconds);
    frames_ += 1;
}

bool LevelSession::StepUntilSettled(double maxSeconds) {
    // The limit is game time, not waiting time: 40 seconds at 60 frames per second are 2400
    // frames.
    const int limit = static_cast<int>(std::ceil(maxSeconds * framesPerSecond_));
    for (int frame = 0; frame < limit; ++frame) {
        if (state() != LevelState::Playing) return true;
        Step();
    }
    // The loop tests before each step, so a settled board runs no frame, and the last step still
    // needs this check.
    return state() != LevelState::Playing;
}

bool LevelSession::Fire(float angle) {
    PlayManager::gameState& gs = *play_->GS;
    const int shotsBefore = gs.shots;
    const engine::Vec3 shooter = aim_pieces::Shooter(gs);
    const engine::Vec3 target{shooter.x + kAimReach * std::cos(angle), shooter.y + kAimReach * std::sin(angle), 0};
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(target);
    const float x = screen.x;
    // The camera's y grows upwards while the pointer's grows downwards: on a screen 960 high, 700
    // becomes 260.
    const float y = static_cast<float>(engine::Display::Height()) - screen.y;
    engine::Input::Queue({engine::PointerEvent::Kind::Down, x, y});
    // Press and release go into separate frames, so the game sees the pointer held before it is
    // let go.
    Step();
    engine::Input::Queue({engine::PointerEvent::Kind::Up, x, y});
    Step();
    // The shot counter tells whether the game accepted the press; a refused one has still cost two
    // frames.
    return gs.shots > shotsBefore;
}
