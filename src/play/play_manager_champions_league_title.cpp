// The champions league's running score and high score on the HUD.

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

// Lets the stage's own set-up settle before the HUD reads its score.
constexpr float kTitleRefreshDelay = 0.1f;

}  // namespace

void PlayManager::refreshChampionsLeagueTitle() {
    Helper::PerformWithDelay(kTitleRefreshDelay, [] {
        const PlayManager* play = PlayManager::instance;
        const ProgressManager* progress = ProgressManager::Instance();
        UIManager* ui = UIManager::instance;
        if (play == nullptr || play->GS == nullptr || progress == nullptr || ui == nullptr) return;
        ui->SetLevelScores(play->GetChampionsLeagueScore(), progress->GetChampionsLeagueHighScore());
    }, SceneTransitionManager::kDestroyOnSceneChangeId);
}
