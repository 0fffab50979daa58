// The level start popup with its pregame booster slots, and the boosters
// help popup its help button opens.

#include <memory>
#include <vector>

#include "board/board_records.h"
#include "board/play_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "screens/level_flow_store_calls.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;
// Select tests this cap before it activates a booster: with 2 active a third goes through, with 3
// active the next tap is refused. The overlay message there spells the number out in its text, so
// the two have to change together.
constexpr int kMaxActivatedBoosters = 3;

// With no popup script the details are dropped and nothing is shown; callers get no sign of it.
void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance())
        popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

void GoToScene(const char* scene) {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(scene);
}

// The definition behind a slot, found again on every call: the popup's
// handlers outlive any one look at the list.
BoosterDefiner* Definition(std::size_t index) {
    if (PlayManager::instance == nullptr) return nullptr;
    std::vector<BoosterDefiner>& definitions = PlayManager::instance->pregameBoosterDefinitions;
    // The pointer leads into the manager's own vector, so it holds only until that vector changes.
    // Callers use it at once and keep the index instead; an index past the end gives null, as does
    // a missing manager.
    return index < definitions.size() ? &definitions[index] : nullptr;
}

void Select(std::size_t index) {
    BoosterDefiner* booster = Definition(index);
    if (booster == nullptr) return;
    // PlayManager needs no null test here, because Definition has just returned a booster and it
    // gives null when there is no manager.
    if (PlayManager::instance->GetNumberOfActivatedPregameBoosters() >= kMaxActivatedBoosters) {
        if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage("Choose Max 3 Boosters!");
        return;
    }
    booster->Activate();
}

// A booster just unlocked is pointed out once, on the first level after its
// unlock, while the player owns one and has not chosen it.
bool Highlight(std::size_t index, int level, bool isRetry) {
    const BoosterDefiner* booster = Definition(index);
    // The null test has to stay ahead of the calls through the pointer. An activated booster is
    // ruled out here, so the pointing out ends as soon as the player picks it.
    if (isRetry || booster == nullptr || booster->IsActivated() || booster->GetItemCount() < 1) return false;
    // For a booster with unlockAfterLevel 10, this holds only when level 11 is started while 10 is
    // still the highest completed level. Once 11 is completed the highest is 11 and the second
    // test fails, even if 11 is played again.
    return level == booster->unlockAfterLevel + 1 &&
           ProgressManager::Instance()->GetHighestCompletedLevel() == booster->unlockAfterLevel;
}

void OpenPurchasePopup(std::size_t index, int level, bool isRetry) {
    const BoosterDefiner* booster = Definition(index);
    if (booster == nullptr || UIManager::instance == nullptr) return;
    // The texts and the product id are read from the definition now, while both callbacks carry
    // plain values and look up their objects when they run.
    UIManager::instance->ShowBoosterPurchasePopup(
        booster->name, booster->referenceName->ToString(), booster->iapProductId, booster->description,
        booster->symbol, LevelFlowStoreCalls::GetItemQuantity(booster->iapProductId),
        LevelFlowStoreCalls::GetLocalizedProductPriceString(booster->iapProductId),
        [index](int count) {
            // The purchase may finish long after this popup was built, so the booster is found
            // again by its index. If it is gone by then, no count is added here.
            if (const BoosterDefiner* bought = Definition(index)) bought->AddToItemCount(count);
        },
        [level, isRetry] {
            // Brings the level start popup back with the same level and retry state. The null star
            // power change makes ShowLevelStartPopup fill in the current level at both ends, so a
            // drop already shown is not passed on a second time.
            if (UIManager::instance != nullptr)
                UIManager::instance->ShowLevelStartPopup(level, isRetry, nullptr);
        },
        false, false);
}

// Symbol, lock state and texts are copied once, when the popup is built. Quantity, selection,
// highlight and infinity mode are functions, so each call reads the present state and a booster
// bought or chosen meanwhile shows up without a rebuild.
UIBoosterPanelItem BoosterItem(std::size_t index, const BoosterDefiner& booster, int level, bool isRetry) {
    // The two infinity mode handlers capture this reference, which binds to the object
    // referenceName points at and not to anything local. They stay usable after the return for as
    // long as that object lives.
    const PregameBoosterStringEnum& reference = *booster.referenceName;
    UIBoosterPanelItem item;
    item.GetQuantity = [index] {
        const BoosterDefiner* definition = Definition(index);
        return definition != nullptr ? definition->GetItemCount() : 0;
    };
    item.symbol = booster.symbol;
    item.isLocked = booster.IsLocked();
    item.lockedMessage = "Unlocks after level " + TextForm(booster.unlockAfterLevel) + "!";
    item.OnSelectionEvent = [index] { Select(index); };
    item.OnSelectionCancelEvent = [index] {
        if (BoosterDefiner* definition = Definition(index)) definition->Deactivate();
    };
    item.IsSelected = [index] {
        const BoosterDefiner* definition = Definition(index);
        return definition != nullptr && definition->IsActivated();
    };
    item.BoosterPurchasePopup = [index, level, isRetry] { OpenPurchasePopup(index, level, isRetry); };
    item.tutorialText = booster.description;
    item.HighlightItem = [index, level, isRetry] { return Highlight(index, level, isRetry); };
    item.IsInfinityMode = [&reference] {
        return ProgressManager::Instance()->IsInfinitePregameBoosterOn(reference);
    };
    item.GetInfinityModeSecondsRemaining = [&reference] {
        return ProgressManager::Instance()->GetInfinitePregameBoosterSecondsRemaining(reference);
    };
    return item;
}

// Goes through the whole list, not just the boosters shown, so a disabled one cannot stay
// activated either.
void DeactivateAll() {
    if (PlayManager::instance == nullptr) return;
    for (BoosterDefiner& booster : PlayManager::instance->pregameBoosterDefinitions) booster.Deactivate();
}

// The bubble kind a pregame booster places, for its help entry; -1 for none.
int BoosterBubbleKind(const PregameBoosterStringEnum* referenceName) {
    // Addresses are compared, not contents. This works because referenceName points at the shared
    // enum objects themselves; a pointer to a copy of Bomb would match nothing and give -1.
    if (referenceName == &PregameBoosterStringEnum::Bomb) return PlayManager::Bomb;
    if (referenceName == &PregameBoosterStringEnum::FlashBomb) return PlayManager::FlashBomb;
    if (referenceName == &PregameBoosterStringEnum::ColorBomb) return PlayManager::ColorBomb;
    return -1;
}

}  // namespace

void UIManager::ShowLevelStartPopup(int level, bool isRetry,
                                    std::shared_ptr<UIStarPowerLevelChange> animateStarPowerDecrease) {
    ProgressManager& progress = *ProgressManager::Instance();
    // A caller without a change to animate passes null. With star power on, a change from the
    // current level to itself is made up, for example 2 to 2, so the level appears without a drop.
    // With star power off the pointer stays null.
    if (animateStarPowerDecrease == nullptr && StarPowerHelper::IsStarPowerEnabled()) {
        const int current = progress.GetCurrentStarPowerLevel();
        animateStarPowerDecrease =
            std::make_shared<UIStarPowerLevelChange>(UIStarPowerLevelChange{current, current});
    }
    std::vector<UIBoosterPanelItem> items;
    if (PlayManager::instance != nullptr) {
        const std::vector<BoosterDefiner>& definitions = PlayManager::instance->pregameBoosterDefinitions;
        // The item gets k, its place in the full definitions list, not its place among the items
        // shown. If only definitions 0 and 2 are enabled, the second slot carries index 2, and its
        // handlers still reach the right booster.
        for (std::size_t k = 0; k < definitions.size(); ++k)
            if (definitions[k].IsEnabled()) items.push_back(BoosterItem(k, definitions[k], level, isRetry));
    }

    auto details = std::make_shared<PopupDetails>();
    const bool hard = Helper::IsHardLevel(level);
    // Level 12 gives "Level 12", or "Hard Level 12" when the helper counts it as hard.
    details->title = std::string(hard ? "Hard " : "") + "Level " + TextForm(level);
    details->levelStars = progress.GetStarCount(level);
    details->boosterItems = std::move(items);
    details->isCloseButtonVisible = true;
    details->message = "Select Boosters:";
    details->showStarPowerLevelChange = std::move(animateStarPowerDecrease);
    details->showHardLevelVisualization = hard;
    details->actionButtonText = isRetry ? "Retry" : "Play";
    details->actionButtonOnClick = [level, isRetry] {
        // Only a first try sets the active level; a retry leaves it as it is. A retry also removes
        // the saved game state before the play scene is entered, so the old attempt is not there
        // to be picked up.
        if (isRetry) {
            if (PlayManager::instance != nullptr) {
                PlayManager::instance->sendLevelRetryEvent();
                PlayManager::instance->removeSerializedGameState();
            }
        } else {
            ProgressManager::Instance()->SetActiveLevel(level);
            ClosePopup();
        }
        // The chosen boosters stay activated; the level set-up places and pays for them.
        GoToScene(SceneNames::kPlay);
    };
    details->closeButtonOnClick = [isRetry] {
        // Choices are dropped before either way out, since activation lives in the shared
        // definitions and would otherwise carry over to the next popup. After that a first try
        // just closes the popup, while a retry leaves for the map.
        DeactivateAll();
        if (!isRetry) {
            ClosePopup();
            return;
        }
        if (PlayManager::instance != nullptr) PlayManager::instance->removeSerializedGameState();
        GoToScene(SceneNames::kMap);
    };
    Show(std::move(details));
}

void UIManager::ShowPregameBoosterHelpPopup(std::function<void()> OnComplete) {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Boosters";
    details->messageSmallPrint =
        "Boosters help you get through difficult levels. Tap the booster below for more information:";
    details->isCloseButtonVisible = false;
    details->actionButtonText = "OK";
    // A callback that was passed in replaces the closing of the popup: nothing here closes it
    // then, so the callback has to see to that. An empty one falls back to a plain close.
    details->actionButtonOnClick = [OnComplete = std::move(OnComplete)] {
        if (OnComplete) {
            OnComplete();
        } else {
            ClosePopup();
        }
    };
    std::vector<UISymbolListItem> symbols;
    if (PlayManager::instance != nullptr) {
        for (const BoosterDefiner& booster : PlayManager::instance->pregameBoosterDefinitions) {
            if (!booster.IsEnabled() || booster.IsLocked()) continue;
            const PlayManager::BubbleTutorialDefinition* entry =
                PlayManager::instance->GetBubbleTutorialDefinitionByNumCode(
                    BoosterBubbleKind(booster.referenceName));
            // Boosters without a bubble kind are looked up with -1. Whatever the kind, a null
            // entry leaves the booster out of the list, and the popup is still shown if the list
            // ends up empty.
            if (entry != nullptr)
                symbols.push_back(UISymbolListItem{entry->sprite, entry->name, entry->description});
        }
    }
    details->symbolListItems = std::move(symbols);
    Show(std::move(details));
}
