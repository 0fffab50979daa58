/*
 * Runs the league button on the map, from choosing its look to opening its popups. Setup picks the
 * mode, takes over a pending high score gain and wires the tap; Update then refreshes the
 * countdown while the mode is playable. The popups are built from scratch at each opening and
 * share the leaderboard button that Setup prepared, so Setup has to come first. Callbacks reach
 * the script through a handle, since a popup or listener may outlast it.
 */
#include "events/ui_champions_league_button_script.h"

#include <memory>
#include <string>
#include <utility>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "services/game_services_helper.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_message_panel.h"
#include "ui/ui_popup_script.h"

namespace {

// Counted in frames, so the time between refreshes depends on the frame rate.
constexpr int kTimerRefreshFrames = 30;

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

void Close() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

void Overlay(const std::string& message) {
    if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage(message);
}

// Reads as 0 when there is no progress store, so the popups can still open.
std::int64_t StoredHighScore() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetChampionsLeagueHighScore() : 0;
}

}  // namespace

int UIChampionsLeagueButtonScript::SecondsRemaining() const {
    const MapManager* map = MapManager::instance;
    // Tested before the release clock: a world published during this map scene ends the league at
    // once, whatever the clock says.
    if (map != nullptr && map->HasNewWorldsBeenPublishedSinceBeginningOfMapScene()) return 0;
    return FirebaseHelper::GetSecondsToNextWorldPublish();
}

UIChampionsLeagueButtonScript::ButtonSetupMode UIChampionsLeagueButtonScript::ButtonSetupModeFor(
    int secondsRemaining, int highestCompletedLevel, int levelsCurrentlyPublished, int worldOfHighestCompletedLevel,
    int worldsCurrentlyPublished) {
    // Example with 220 levels in 20 worlds and time left: highest level 220 is playable, a player
    // in world 19 or 20 below that sees the greyed button, and one in world 18 sees none.
    if (secondsRemaining > 0 && highestCompletedLevel >= levelsCurrentlyPublished) return ButtonSetupMode::PLAYABLE;
    // Covers both 0 and -1, so even a player who has finished every level gets no button when no
    // countdown runs.
    if (secondsRemaining <= 0) return ButtonSetupMode::HIDDEN;
    if (worldOfHighestCompletedLevel >= worldsCurrentlyPublished - 1) return ButtonSetupMode::VISIBLE_BUT_NOT_PLAYABLE;
    return ButtonSetupMode::HIDDEN;
}

UIChampionsLeagueButtonScript::ButtonSetupMode UIChampionsLeagueButtonScript::GetButtonSetupMode() const {
    const MapManager* map = MapManager::instance;
    const ProgressManager* progress = ProgressManager::Instance();
    // Without a map or a progress store the mode cannot be worked out, and the button stays
    // hidden.
    if (map == nullptr || progress == nullptr) return ButtonSetupMode::HIDDEN;
    const int highest = progress->GetHighestCompletedLevel();
    return ButtonSetupModeFor(SecondsRemaining(), highest, map->GetTotalNumOfLevelsCurrentlyPublished(),
                              map->GetWorldNumberOfLevel(highest), map->GetTotalNumWorldsCurrentlyPublished());
}

void UIChampionsLeagueButtonScript::Setup() {
    buttonSetupMode = GetButtonSetupMode();
    if (attentionTag != nullptr) attentionTag->SetActive(false);

    // Moves the gain from the root object into this script and clears the source, so a later Setup
    // does not pick up the same gain again. This happens before the hidden case returns, so a new
    // high score can be shown even when the button is not.
    if (GameManager* root = GameManager::instance;
        root != nullptr && root->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate > 0) {
        highScoreDeltaToAnimate = root->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate;
        root->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate = 0;
    }

    // Also prepared ahead of the hidden case, because the high score popup uses it in any mode.
    leaderboardButton = {};
    leaderboardButton.symbol = UIManager::instance != nullptr ? UIManager::instance->leaderboardSymbol : "";
    leaderboardButton.text = "Leaderboard";
    leaderboardButton.isExternalLink = false;
    // Captures nothing, so it stays valid in a popup that outlives this script.
    leaderboardButton.OnClick = [] {
        GameServicesHelper::ShowChampionsLeagueLeaderboard(
            [] { Overlay("Failed to login to Google Play Games Service!"); });
    };

    if (buttonSetupMode == ButtonSetupMode::HIDDEN) {
        SetButtonVisibility(false);
        return;
    }
    SetButtonVisibility(true);
    // The listeners below go through this handle and do nothing once the script is gone; a
    // captured this pointer would dangle.
    const engine::Handle<UIChampionsLeagueButtonScript> self = engine::HandleOf(this);
    if (buttonSetupMode == ButtonSetupMode::VISIBLE_BUT_NOT_PLAYABLE) {
        if (buttonSymbol != nullptr) buttonSymbol->SetMaterial(engine::UIMaterial::Greyscale);
        if (button != nullptr) {
            // Replacing instead of adding keeps a repeated Setup from opening several popups on
            // one tap, and drops the playable mode's listener.
            button->onClick().ReplaceListeners([self] {
                if (UIChampionsLeagueButtonScript* script = self.Get()) script->ShowComingSoonPopup();
            });
        }
        // This text stays, since Update refreshes the timer only in playable mode.
        if (timerText != nullptr) timerText->SetText("Almost there!");
        if (attentionTag != nullptr) attentionTag->SetActive(false);
        if (clock != nullptr) clock->SetActive(false);
        return;
    }
    // Undoes the greyscale that an earlier Setup may have left on the symbol.
    if (buttonSymbol != nullptr) buttonSymbol->SetMaterial(engine::UIMaterial::Default);
    if (button != nullptr) {
        button->onClick().ReplaceListeners([self] {
            if (UIChampionsLeagueButtonScript* script = self.Get()) script->ShowStatusPopup(nullptr);
        });
    }
    if (clock != nullptr) clock->SetActive(true);
    // Fills in the countdown at once; otherwise the old text would remain until the next refresh
    // frame.
    RefreshTimer();
    if (animator != nullptr) animator->SetEnabled(true);
}

void UIChampionsLeagueButtonScript::RefreshTimer() {
    if (timerText != nullptr) timerText->SetText(Helper::GetFormattedTimeRemaining(SecondsRemaining(), "Finished", true));
}

void UIChampionsLeagueButtonScript::Update() {
    // The mode is not worked out again here. When the time runs out the button stays playable
    // until the next Setup, while the text follows the clock and the Play action checks it again.
    if (frame % kTimerRefreshFrames == 0 && buttonSetupMode == ButtonSetupMode::PLAYABLE) RefreshTimer();
    ++frame;
}

void UIChampionsLeagueButtonScript::SetButtonVisibility(bool status) {
    // Switches the button object, while the sibling order below moves this script's own transform:
    // a visible button goes to the front of its siblings and a hidden one to the end.
    if (mapScreenButton != nullptr) mapScreenButton->SetActive(status);
    if (status) {
        transform()->SetAsFirstSibling();
    } else {
        transform()->SetAsLastSibling();
    }
}

// OnComplete continues the map's opening. It is called immediately when there is no gain to show,
// and otherwise when the player presses Continue.
void UIChampionsLeagueButtonScript::HandleNewItemsToAnimate(std::function<void()> OnComplete) {
    if (highScoreDeltaToAnimate == 0) {
        if (OnComplete) OnComplete();
        return;
    }
    auto details = std::make_shared<PopupDetails>();
    details->title = "Congratulations!";
    details->championsLeagueHighScore = StoredHighScore();
    // The popup receives the stored score together with the gain, not a starting score.
    details->championsLeagueHighScoreAnimateFromDelta = highScoreDeltaToAnimate;
    details->messageSmallPrint = "A new high score!";
    details->genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{leaderboardButton};
    details->isGenericButtonFitToWidth = true;
    // Leaves Continue as the button that closes the popup and carries the opening on.
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";
    details->actionButtonOnClick = [OnComplete] {
        // Closes first, so that a popup opened by OnComplete is not the one that gets closed.
        Close();
        if (OnComplete) OnComplete();
    };
    Show(details);
}

void UIChampionsLeagueButtonScript::ShowStatusPopup(std::function<void()> OnComplete) {
    const engine::Handle<UIChampionsLeagueButtonScript> self = engine::HandleOf(this);
    auto details = std::make_shared<PopupDetails>();
    details->title = "Champion's League";
    details->championsLeagueHighScore = StoredHighScore();
    auto goal = std::make_shared<UIMessagePanel>();
    goal->title = "Goal";
    goal->message = "Earn <color=#FFF481>+" +
                    Helper::GetFormattedScoreString(PlayManager::GetChampionsLeaguePointsPerStageClear()) +
                    " points</color> by clearing all bubbles!\nPoints are added up until you exit the level.";
    // Passed as a function so that the panel can ask for the current time while it is open. It
    // answers 0 once the script is gone.
    goal->GetSecondsRemaining = [self] {
        const UIChampionsLeagueButtonScript* script = self.Get();
        return script != nullptr ? script->SecondsRemaining() : 0;
    };
    details->messagePanel = goal;
    details->genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{leaderboardButton};
    details->isGenericButtonFitToWidth = true;
    details->actionButtonText = "Play";
    // Checks the time again at the tap, because the popup may have been opened before the league
    // ended. In that case a message appears and the scene does not change.
    details->actionButtonOnClick = [self] {
        const UIChampionsLeagueButtonScript* script = self.Get();
        // A clock found wrong after set-up reads -1: that league is over too.
        if (script == nullptr || script->SecondsRemaining() <= 0) {
            Overlay("Champion's League has Finished!");
            return;
        }
        if (GameManager* root = GameManager::instance) {
            // Set before the scene change is requested, so that the choice is already in place
            // when the play scene starts.
            root->openSpecialLevel = "championsLeague";
            root->GoToScene(SceneNames::kPlay);
        }
    };
    details->isCloseButtonVisible = true;
    // OnComplete is tied to closing; the Play action leaves for another scene and does not call
    // it.
    details->closeButtonOnClick = [OnComplete] {
        Close();
        if (OnComplete) OnComplete();
    };
    Show(details);
}

// Opened from the greyed button, so it offers no Play action. The number shown is the total of
// published levels, not how many the player still lacks, and it falls back to 0 without a map.
void UIChampionsLeagueButtonScript::ShowComingSoonPopup() {
    const MapManager* map = MapManager::instance;
    auto details = std::make_shared<PopupDetails>();
    details->title = "Champion's League";
    details->championsLeagueHighScore = StoredHighScore();
    details->messageSmallPrint = "Complete all " +
                                 std::to_string(map != nullptr ? map->GetTotalNumOfLevelsCurrentlyPublished() : 0) +
                                 " levels to enter the league!";
    details->genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{leaderboardButton};
    details->isGenericButtonFitToWidth = true;
    details->isCloseButtonVisible = true;
    Show(details);
}
