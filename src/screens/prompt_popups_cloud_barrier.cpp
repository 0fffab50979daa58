/*
 * Decides what the locked map area tells the player and shows it. The first matching case wins: a
 * published world that is not yet available gives the star requirement, otherwise the caller's
 * flag selects the reload offer, and the closing thanks is what remains. All three cases share the
 * star symbol and a visible close button, set before the choice is made.
 */
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "screens/prompt_popups.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;

// The first completed level that one more star would improve, and what to aim for.
std::pair<int, std::string> ExampleLevel(ProgressManager& progress) {
    const int highest = progress.GetHighestCompletedLevel();
    // The lowest level with one or two stars wins, not the one nearest to three; other counts are
    // passed over. Stars of 3, 1, 2 for levels 1 to 3 return level 2 with " with two or three
    // stars".
    for (int level = 1; level <= highest; ++level) {
        const int stars = progress.GetStarCount(level);
        if (stars == 2) return {level, " with three stars"};
        if (stars == 1) return {level, " with two or three stars"};
    }
    // With nothing to improve, the suggestion is the level after the highest completed one: 0
    // completed gives level 1, and the addition stays empty.
    return {highest + 1, ""};
}

}  // namespace

std::shared_ptr<PopupDetails> PromptPopups::CloudBarrierInfoPopupDetails(bool showReloadLevelsOption) {
    auto details = std::make_shared<PopupDetails>();
    details->isCloseButtonVisible = true;
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->starSymbolLarge;
    details->symbolAnimate = false;
    ProgressManager& progress = *ProgressManager::Instance();
    const MapManager* map = MapManager::instance;
    // A missing map skips this case and falls to the two below.
    if (map != nullptr && map->GetHighestAvailableWorld() < map->GetTotalNumWorldsCurrentlyPublished()) {
        const int total = progress.GetTotalStarCount();
        // The border is a total, so the stars already held are taken off: a border of 45 with 40
        // held asks for "5 more stars", with 44 held for "1 more star".
        const int needed = progress.GetNextStarBorder(total) - total;
        const auto [example, addition] = ExampleLevel(progress);
        details->title = "Locked";
        details->messageSmallPrint = "Collect <color=#EC930E>" + TextForm(needed) + " more " +
                                     (needed == 1 ? "star" : "stars") + "</color> to unlock higher levels!";
        details->infoText =
            "<b><sprite name=info-white></b><line-height=130%>\n</line-height>To collect more stars, complete for "
            "example <color=#EC930E>level " +
            TextForm(example) + "</color><color=#EC930E>" + addition +
            "</color>. You can repeat a level you've already passed but only the new, additional stars count.";
        return details;
    }
    if (showReloadLevelsOption) {
        details->title = "New Levels";
        details->messageSmallPrint = "Press Reload Levels to check for updates!";
        details->actionButtonText = "Reload Levels";
        // The server time check is requested before the scene changes to the menu.
        details->actionButtonOnClick = [] {
            FirebaseHelper::ServerTimeCheckAsync(true);
            if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMenu);
        };
        return details;
    }
    details->title = "Coming Soon";
    details->messageAbove = "Thanks for playing!";
    details->messageSmallPrint = "You are one of the best players!";
    return details;
}

void PromptPopups::ShowCloudBarrierInfoPopup(bool showReloadLevelsOption) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) {
        popup->ShowPopup(CloudBarrierInfoPopupDetails(showReloadLevelsOption), 0, 0, kSlideInSeconds);
    }
}
