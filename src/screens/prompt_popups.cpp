/*
 * Builds and shows two prompts: the offer to resume a saved level and the low-storage warning.
 * Each Show method gets its record from the matching Details method, which only fills in texts and
 * button actions and opens nothing. The actions look up the managers when a button is pressed, not
 * when the record is built, and skip the steps whose manager is absent. The resume answer travels
 * to the play scene through GameManager's shouldLoadInGameSave.
 */
#include "screens/prompt_popups.h"

#include "screens/prompt_popup_show.h"

#include "board/in_game_save_records.h"
#include "board/play_manager.h"
#include "engine/device/url.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

using prompt_popups::ClosePopup;
using prompt_popups::Show;

namespace {

constexpr float kLoadSoundVolume = 0.25f;
constexpr int kChampionsLeagueLevel = -2;
constexpr int kDailyPuzzleLevel = -1;

void SendLoadOutcome(const char* outcome) {
    FirebaseHelper::Log("InGameLoadOutcome", {FirebaseHelper::FirebaseParameter("outcome", outcome)});
}

}  // namespace

// Only the two special numbers get a fixed name and every other value is printed as it is: -1
// gives "Daily Puzzle", 12 gives "Level 12".
std::string PromptPopups::SavedLevelName(int gameLevel) {
    if (gameLevel == kChampionsLeagueLevel) return "Champion's League";
    if (gameLevel == kDailyPuzzleLevel) return "Daily Puzzle";
    return "Level " + TextForm(gameLevel);
}

std::shared_ptr<PopupDetails> PromptPopups::LoadInGameSavePopupDetails(int gameLevel) {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Continue Level?";
    details->isCloseButtonVisible = false;
    details->messageAbove = "Continue playing " + SavedLevelName(gameLevel) + " from previous session?";
    auto choices = std::make_shared<UIActionChoiceButtons>();
    choices->negativeActionText = "No";
    // Declining discards the saved state as well as the flag, so this is not a "later" answer.
    choices->NegativeActionOnClick = [] {
        SendLoadOutcome("no");
        if (PlayManager::instance != nullptr) PlayManager::instance->removeSerializedGameState();
        if (GameManager::instance != nullptr) GameManager::instance->shouldLoadInGameSave = false;
        ClosePopup();
    };
    choices->positiveActionText = "Yes";
    choices->PositiveActionOnClick = [] {
        SendLoadOutcome("yes");
        if (GameManager::instance != nullptr) {
            // The flag goes in before the scene change, so it is in place however early the play
            // scene reads it.
            GameManager::instance->shouldLoadInGameSave = true;
            GameManager::instance->GoToScene(SceneNames::kPlay);
        }
        if (UIManager::instance != nullptr) UIManager::instance->PlaySingle(UIManager::instance->loadSound, kLoadSoundVolume);
    };
    details->actionChoiceButtons = std::move(choices);
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::LowStorageSpacePopupDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Warning";
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->warningSymbolLarge;
    details->symbolAnimate = false;
    details->isCloseButtonVisible = false;
    details->messageAbove = "<color=#EC930E>Low Storage Space Detected</color>";
    details->messageSmallPrint =
        "Please make sure that your device has at least 200 MB free space. If you do not free up more space, you may "
        "lose your progress and experience errors.";
    details->negativeActionButtonText = "Continue";
    // Continuing only dismisses the warning; nothing is freed or checked again.
    details->negativeActionButtonOnClick = ClosePopup;
    details->secondaryActionButtonText = "How to free up space";
    // Desktops count as "every other platform"; the popup stays open.
    details->secondaryActionButtonOnClick = [] { engine::Url::Open(kOtherStorageHelpUrl); };
    return details;
}

void PromptPopups::ShowLoadInGameSavePopup() {
    const auto saved = PlayManager::instance != nullptr ? PlayManager::instance->ReadSaveGameFromFile() : std::nullopt;
    // No save, or no PlayManager to read it, ends here with a log entry and no popup. Past this
    // point saved holds a value and may be dereferenced.
    if (!saved) {
        DebugConsole::LogError("No saved level to offer");
        return;
    }
    Show(LoadInGameSavePopupDetails(saved->gameLevel));
}

void PromptPopups::ShowLowStorageSpacePopup() {
    Show(LowStorageSpacePopupDetails());
}
