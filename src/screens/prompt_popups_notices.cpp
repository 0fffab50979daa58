/*
 * Builds and shows the prompts that inform the player. The Details methods assemble a record from
 * the current progress, map and UI state without opening anything, and the Show methods pass that
 * record to the popup panel. The locked-area record is put together in steps:
 * CloudBarrierInfoDetails picks the case, StarExampleLevel finds a level to suggest, and
 * LockedByStarsDetails writes the text. Missing managers lead to a fallback text, an empty symbol
 * name or a skipped sound.
 */
#include "board/play_manager.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "screens/prompt_popup_show.h"
#include "screens/prompt_popups.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"

// The prompts that tell the player something: the locked map area, the
// paused game, the sticker tutorial.

using prompt_popups::Show;

namespace {

constexpr float kSaveSoundVolume = 0.25f;

// Common start of the records here: title, symbol and no symbol animation. The close button keeps
// the record's default unless the caller changes it.
std::shared_ptr<PopupDetails> WithSymbol(std::string title, const std::string& symbol) {
    auto details = std::make_shared<PopupDetails>();
    details->title = std::move(title);
    details->symbol = symbol;
    details->symbolAnimate = false;
    return details;
}

std::string StarSymbol() {
    return UIManager::instance != nullptr ? UIManager::instance->starSymbolLarge : std::string();
}

}  // namespace

// Scans upwards from level 1 and stops at the first level with one or two stars, so an early level
// is suggested before a later one. With counts 3, 3, 2 the result is level 3 and " with three
// stars".
std::pair<int, std::string> PromptPopups::StarExampleLevel(int highestCompleted) {
    ProgressManager* progress = ProgressManager::Instance();
    // The null test sits in the loop condition, so without progress the scan is skipped and the
    // fallback below answers.
    for (int level = 1; progress != nullptr && level <= highestCompleted; ++level) {
        const int stars = progress->GetStarCount(level);
        if (stars == 2) return {level, " with three stars"};
        if (stars == 1) return {level, " with two or three stars"};
    }
    // Reached when no level in the range has one or two stars; 20 completed levels then suggest
    // level 21, with no addition.
    return {highestCompleted + 1, ""};
}

// Takes its numbers as arguments and reads no progress itself, so the text can be built for any
// values. needed only switches between "star" and "stars" at exactly 1.
std::shared_ptr<PopupDetails> PromptPopups::LockedByStarsDetails(int needed, int exampleLevel,
                                                                 const std::string& addition) {
    auto details = WithSymbol("Locked", StarSymbol());
    details->messageSmallPrint = "Collect <color=#EC930E>" + TextForm(needed) + " more " +
                                 (needed == 1 ? "star" : "stars") + "</color> to unlock higher levels!";
    details->infoText =
        "<b><sprite name=info-white></b><line-height=130%>\n</line-height>To collect more stars, complete for "
        "example <color=#EC930E>level " +
        TextForm(exampleLevel) + "</color><color=#EC930E>" + addition +
        "</color>. You can repeat a level you've already passed but only the new, additional stars count.";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::CloudBarrierInfoDetails(bool showReloadLevelsOption) {
    ProgressManager* progress = ProgressManager::Instance();
    const MapManager* map = MapManager::instance;
    // Both managers are needed to work out the star gap; if either is absent, the choice falls to
    // the reload or "Coming Soon" text.
    if (progress != nullptr && map != nullptr &&
        map->GetHighestAvailableWorld() < map->GetTotalNumWorldsCurrentlyPublished()) {
        const int total = progress->GetTotalStarCount();
        // GetNextStarBorder gives a total, not a distance: holding 70 stars with the border at 75
        // leaves 5 to collect.
        const int needed = progress->GetNextStarBorder(total) - total;
        const auto [example, addition] = StarExampleLevel(progress->GetHighestCompletedLevel());
        return LockedByStarsDetails(needed, example, addition);
    }
    // Nothing is waiting for stars at this point, so only the caller decides whether a reload is
    // offered.
    if (showReloadLevelsOption) {
        auto details = WithSymbol("New Levels", StarSymbol());
        details->messageSmallPrint = "Press Reload Levels to check for updates!";
        details->actionButtonText = "Reload Levels";
        details->actionButtonOnClick = [] {
            FirebaseHelper::ServerTimeCheckAsync(true);
            if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMenu);
        };
        return details;
    }
    auto details = WithSymbol("Coming Soon", StarSymbol());
    details->messageAbove = "Thanks for playing!";
    details->messageSmallPrint = "You are one of the best players!";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::GamePausedDetails() {
    auto details =
        WithSymbol("Paused", UIManager::instance != nullptr ? UIManager::instance->checkmarkSymbolLarge : std::string());
    details->messageAbove = "Your game has been saved.";
    details->messageSmallPrint =
        "While this window is open, you can safely put the app in the background and continue playing later.";
    return details;
}

std::shared_ptr<PopupDetails> PromptPopups::SeasonalEventStickerTutorialDetails(const std::string& symbol) {
    auto details = WithSymbol("Seasonal Event", symbol);
    // With the close button hidden, "OK" is the one button this record offers.
    details->isCloseButtonVisible = false;
    details->messageSmallPrint = "Collect stickers by making a match with a bubble that has a sticker attached to it!";
    details->actionButtonText = "OK";
    return details;
}

void PromptPopups::ShowCloudBarrierInfoPopup(bool showReloadLevelsOption) {
    Show(CloudBarrierInfoDetails(showReloadLevelsOption));
}

void PromptPopups::ShowGamePausedPopup() {
    // The popup claims that the game has been saved, so this test must come before it. A missing
    // PlayManager counts as not saved, and the early return also keeps the save sound from
    // playing.
    if (PlayManager::instance == nullptr || !PlayManager::instance->isCurrentlySaved()) {
        if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage("Failed to save game!\nPlease try again later.");
        return;
    }
    if (UIManager::instance != nullptr) UIManager::instance->PlaySingle(UIManager::instance->saveSound, kSaveSoundVolume);
    Show(GamePausedDetails());
}

void PromptPopups::ShowSeasonalEventStickerTutorial(const std::string& symbol) {
    Show(SeasonalEventStickerTutorialDetails(symbol));
}
