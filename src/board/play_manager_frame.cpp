/*
 * Runs the per-frame work of a level as a fixed list of named steps, and keeps the camera sized to
 * the play area. The frame counter goes up in the first step, so the later ones work with the new
 * number. The smaller steps kept here record the touch history, make eyes blink and end a spin.
 * They share their state through GS.
 */
#include <cmath>
#include <limits>

#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace {

// The play area's own ratio, 7.68 / 10.24. Both branches of the camera size meet here, so the view
// doesn't jump at the limit.
constexpr float kTallScreenAspect = 0.75f;
constexpr float kPlayAreaHalfWidth = 7.68f;
constexpr float kPlayAreaHalfHeight = 10.24f;
// The history keeps the current frame and the 20 before it.
constexpr int kTouchHistoryFrames = 20;
constexpr float kSpinEndSpeed = 2;

}  // namespace

void PlayManager::updateRandomStuff() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float aspect = camera->aspect();
    // Written as a negated range so that a NaN aspect is turned away too.
    if (!(aspect > 0.001f && aspect < std::nextafter(1000.0f, 0.0f))) return;
    const float wanted = aspect < kTallScreenAspect ? kPlayAreaHalfWidth / aspect : kPlayAreaHalfHeight;
    if (std::fabs(wanted - camera->orthographicSize()) > 0.001f) camera->SetOrthographicSize(wanted);
}

// The observer, when set, hears the name before the step runs.
void PlayManager::runLevelFrameStep(std::string_view name, void (PlayManager::*step)()) {
    if (levelFrameStepObserver) levelFrameStepObserver(name);
    (this->*step)();
}

// The order matters: the spin's end comes after the game-over check, which therefore still applies
// the spin rules in that frame, and the save comes last, so it holds the results of the steps
// before it.
void PlayManager::updateGameElements() {
    runLevelFrameStep("frame counter and touch history", &PlayManager::updateTouchHistory);
    runLevelFrameStep("grid rotation", &PlayManager::handleGridRotation);
    runLevelFrameStep("stars", &PlayManager::handleStars);
    runLevelFrameStep("touch", &PlayManager::trackTouch);
    runLevelFrameStep("shooter queue", &PlayManager::animateNewBubbles);
    runLevelFrameStep("aim line", &PlayManager::updateAimline);
    runLevelFrameStep("flying effects", &PlayManager::updateEffects);
    runLevelFrameStep("punishment", &PlayManager::handlePunishment);
    runLevelFrameStep("cloud trails", &PlayManager::handleCloudEffects);
    runLevelFrameStep("shots", &PlayManager::updateBulletBubbles);
    runLevelFrameStep("delayed effects", &PlayManager::handleDueDelayedEffects);
    runLevelFrameStep("game over", &PlayManager::handleGameOverDetection);
    runLevelFrameStep("laser", &PlayManager::handleLaser);
    runLevelFrameStep("tutorial hand", &PlayManager::handleTutorialHand);
    runLevelFrameStep("winning star", &PlayManager::handleWinningStarEffect);
    runLevelFrameStep("eye blink", &PlayManager::handleEyeBlink);
    runLevelFrameStep("spin end", &PlayManager::handleSpinEnd);
    runLevelFrameStep("in-game save", &PlayManager::handleInGameSave);
}

void PlayManager::updateTouchHistory() {
    GS->frameCounter += 1;
    const int frame = GS->frameCounter;
    if (!GS->previoustouch) GS->previoustouch.emplace();
    std::map<int, engine::Vec2>& history = *GS->previoustouch;
    if (engine::Input::GetPointer() || engine::Input::GetPointerUp()) {
        const engine::Vec3 p = getMousePosition();
        history[frame] = {p.x, p.y};
        // Fills only the gaps. A touch that begins at frame 100 gets frames 80 to 99 at its first
        // position, so a look back finds an entry at once.
        for (int f = frame - kTouchHistoryFrames; f <= frame; ++f) history.try_emplace(f, engine::Vec2{p.x, p.y});
    } else {
        history.clear();
    }
    history.erase(frame - kTouchHistoryFrames - 1);
}

void PlayManager::handleDueDelayedEffects() {
    handleDelayedEffects(false);
}

// The chance per frame is the factor over 60, and the minimum gap is 120 over the factor. A factor
// of 2 doubles the chance and halves the gap to 60 frames, so the pace in time stays the same.
void PlayManager::handleEyeBlink() {
    const float u = engine::Random::Range(0.0f, 1.0f);
    if (u < fpsFactorPlay() * 0.016666668f && CanSerialize() &&
        120 / fpsFactorPlay() < static_cast<float>(GS->frameCounter - previousBlinkFrame)) {
        previousBlinkFrame = GS->frameCounter;
        blinkRandomEye();
    }
}

void PlayManager::handleSpinEnd() {
    if (!GS->spinning) return;
    engine::GameObject* group = GS->gridGroup.Get();
    auto* spin = group != nullptr ? group->GetComponent<gridGroupComponent>() : nullptr;
    // The sign is the direction of the turn, so the size is compared: 1.9 and -1.9 both end the
    // spin, 2 does not.
    if (spin == nullptr || std::fabs(spin->rotationSpeed) >= kSpinEndSpeed) return;
    GS->spinning = false;
    GS->halted = false;
    dropHangers();
}
