#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/scene_transition_manager.h"
#include "frame/vibration_manager.h"
#include "play/level_ui_fixture.h"
#include "ui/popup_details.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_popup_script.h"

namespace level_testing {

// A map level set up with its HUD and the scene's popup panel, for the
// popups that start, end or give up a level.
class LevelFlowTest : public LevelWithUiTest {
  protected:
    LevelFlowTest() {
        ResetEventStatics();
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        root.transitionManager = play->gameObject()->AddComponent<SceneTransitionManager>();
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
    }
    ~LevelFlowTest() override { ResetEventStatics(); }

    // Tests that run the timed events make their managers; none is left for the next test.
    static void ResetEventStatics() {
        VibrationManager::ResetRunState();
        TimedChallengeManager::ResetRunState();
        RewardManager::ResetRunState();
    }

    void CompleteLevelsUpTo(int level) {
        for (int n = 1; n <= level; ++n) progress().UpdateStarProgress(n, 1);
    }

    std::shared_ptr<PopupDetails> Shown() const { return UIPopupScript::Instance()->currentPopupDetails; }
    std::string ShownTitle() const {
        const std::shared_ptr<PopupDetails> details = Shown();
        return details != nullptr ? details->title.value_or("") : "";
    }
    std::string OverlayText() const {
        const engine::GameObject* overlay = ui->uiOverlayMessage.Get();
        return overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>()->text->text() : "";
    }
    // The scene a change was asked for; empty while none was.
    const std::string& LeavingFor() const { return root.sceneToOpen; }
};

}  // namespace level_testing
