// The first levels teach by pointing: on level 1 a hand shows where to aim
// and, once the board is empty, the centre; on level 2 a notice explains
// matching; on the levels that bring the laser and the meteor, the hand the
// intro put on the booster button goes once it has done its job.

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

// Just above the shooter, where the first shot is aimed from.
constexpr engine::Vec3 kFirstHandPoint{0, -1.36f, 0};
constexpr engine::Vec3 kNoticePosition{0.5f, 0.9f, 0};
constexpr float kNoticeSeconds = 6;

void RemoveHand() {
    if (UIManager* ui = UIManager::instance) ui->RemoveTutorialHand();
}

}  // namespace

void PlayManager::placeTutorialHandAt(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    UIManager* ui = UIManager::instance;
    if (camera == nullptr || ui == nullptr) return;
    ui->PlaceTutorialHand(camera->WorldToViewportPoint(world), nullptr, true);
}

void PlayManager::handleTutorialHand() {
    // The daily puzzle and the league have no level number and no teaching.
    if (!GS->gameLevel) return;
    const int level = *GS->gameLevel;
    const int frame = GS->frameCounter;
    // 1.5 s in real frames.
    const int handDelay = scaledFrameCount(90);
    const bool firstLevel = level == 1;

    if (firstLevel && frame == handDelay && GS->shots == 0 && !GS->gameOver) placeTutorialHandAt(kFirstHandPoint);
    // The first shot takes the first hand away; one that clears the whole ring
    // at once is still the first shot, and must not take the centre hand too.
    if (firstLevel && frame > handDelay && GS->shots == 1 && !GS->gameOver && !GS->secondTutorialHandPlaced)
        RemoveHand();
    if (firstLevel && handDelay > 0 && frame % handDelay == 0 && countTotalBubbles() == 0 && !GS->gameOver &&
        !GS->secondTutorialHandPlaced) {
        if (const engine::GameObject* group = GS->gridGroup.Get()) placeTutorialHandAt(group->transform()->position());
        GS->secondTutorialHandPlaced = true;
    }
    if (firstLevel && frame > handDelay && GS->gameOver) RemoveHand();

    if (const ProgressManager* progress = ProgressManager::Instance()) {
        if (level == ProgressManager::UnlockLaserAfterLevel() + 1 &&
            (GS->gameOver || GS->lasershot || GS->laserMode || progress->GetLaserCount() == 0))
            RemoveHand();
        if (level == ProgressManager::UnlockMeteorAfterLevel() + 1 &&
            (progress->GetMeteorCount() > 0 || progress->GetFreeMeteorPurchased()))
            RemoveHand();
    }

    const int noticeEvery = scaledFrameCount(40);
    if (level == 2 && !GS->welltrained && GS->shots >= 1 && noticeEvery > 0 && frame % noticeEvery == 0) {
        if (UIManager* ui = UIManager::instance)
            ui->ShowNotification("Match 3 bubbles of the same color to pop!", kNoticePosition, kNoticeSeconds,
                                 "tutorial");
        GS->welltrained = true;
    }
}
