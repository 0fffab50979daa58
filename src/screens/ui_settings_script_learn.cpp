/*
 * Builds the learn popup and its entries, each of which opens an explanation when tapped.
 * LearnDetails picks the list by scene: the running level's items in the play scene, the general
 * catalogue elsewhere. The play scene list also feeds the pause menu's badge, which shows its last
 * three items, so the order of the pushes decides what the badge shows. An explanation holds on to
 * the record it replaces, and "Continue" shows that one again.
 */
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/play_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/device/url.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/pregame_booster_string_enum.h"
#include "frame/reward_string_enum.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "progress/timed_challenge_progress.h"
#include "screens/ui_settings_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

using BN = PlayManager::BN;

constexpr const char* kGroupTitle = "Special Mechanics";

// The label is used twice, under the symbol and as the title of the explanation.
struct FixedExplanation {
    const char* label;
    const char* text;
};

constexpr FixedExplanation kLaser{"Laser",
                                  "Use Laser to see the full path of the bubble you are about to shoot!"};
constexpr FixedExplanation kSpin{
    "Super Spin", "If you hit the wall, use Super Spin to knock out the outer bubbles and continue playing!"};
constexpr FixedExplanation kMeteor{"Meteor",
                                   "Lets you aim and shoot a meteor that clears any object it hits!"};
constexpr FixedExplanation kInfiniteLaser{
    "Unlimited Laser", "Every level is started with a free Laser until the timer runs out."};
constexpr FixedExplanation kInfiniteBomb{"Unlimited Bomb",
                                         "Every level is started with a free Bomb until the timer runs out."};
constexpr FixedExplanation kInfiniteFlashBomb{
    "Unlimited Flash Bomb", "Every level is started with a free Flash Bomb until the timer runs out."};
constexpr FixedExplanation kInfiniteColorBomb{
    "Unlimited Color Bomb", "Every level is started with a free Color Bomb until the timer runs out."};

// The pregame bomb kinds, listed beside their unlimited versions.
constexpr BN kPregameBombKinds[] = {BN::Bomb, BN::FlashBomb, BN::ColorBomb};

// A missing manager or sprite gives an empty string; the entry is still listed, only with an empty
// symbol.
std::string RewardSprite(const RewardStringEnum& kind) {
    if (RewardManager::instance == nullptr) return {};
    return RewardManager::instance->GetRewardSprite(&kind).value_or(std::string());
}

std::string MeteorSprite() {
    return UIManager::instance != nullptr ? UIManager::instance->meteorSymbolLarge : std::string();
}

// Null both when there is no PlayManager, which passes silently, and when the kind has no entry,
// which is logged. Callers must test the result.
const PlayManager::BubbleTutorialDefinition* TutorialOf(int kind) {
    if (PlayManager::instance == nullptr) return nullptr;
    const auto* definition = PlayManager::instance->GetBubbleTutorialDefinitionByNumCode(kind);
    if (definition == nullptr)
        DebugConsole::LogWarning("No tutorial entry of bubble kind " + TextForm(kind) + " to learn");
    return definition;
}

// Lets AllLearnEntries leave out of its general loop the bombs it has already listed.
bool IsPregameBombKind(int kind) {
    for (BN bomb : kPregameBombKinds) {
        if (kind == bomb) return true;
    }
    return false;
}

// A player who still holds meteors keeps the entry after the feature is switched off: off with a
// count of 2 is offered, off with 0 is not. Whether the meteor is unlocked is a separate question,
// asked only for the play scene.
bool MeteorOffered(const ProgressManager& progress) {
    return FirebaseHelper::IsMeteorBoosterEnabled() || progress.GetMeteorCount() > 0;
}

// Empty when the event has no known type, when there is no manager, or when the manager has no
// small symbol for that type.
std::string EventSymbol(const progress_records::TimedChallengeProgress& event) {
    const TimedChallengeTypeStringEnum* type = event.GetStringEnumType();
    if (type == nullptr || TimedChallengeManager::instance == nullptr) return {};
    return TimedChallengeManager::instance->GetTimedChallengeSymbolSmall(*type).value_or(std::string());
}

}  // namespace

UIShopItem UISettingsScript::LearnEntry(const std::string& label, const std::string& symbol,
                                        const std::string& title, const std::string& text) {
    UIShopItem item;
    // The label travels in the price field of the shop item, since learn entries borrow the shop's
    // item type.
    item.price = label;
    item.symbol = symbol;
    // Captures copies of the strings: the arguments are references that may be gone by the time of
    // the tap.
    item.OnClickEvent = [this, title, text, symbol] { ShowExplanation(title, text, symbol); };
    return item;
}

void UISettingsScript::ShowExplanation(const std::string& title, const std::string& text,
                                       const std::string& symbol) {
    UIPopupScript* popup = UIPopupScript::Instance();
    // Must be read before Show below puts the explanation on screen; afterwards the current record
    // would be the explanation itself.
    std::shared_ptr<PopupDetails> learn = popup != nullptr ? popup->currentPopupDetails : nullptr;
    auto details = std::make_shared<PopupDetails>();
    details->title = title;
    details->messageSmallPrint = text;
    details->symbol = symbol;
    details->symbolAnimate = false;
    // Leaves "Continue" as the button that leads on from here.
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";
    // The captured pointer keeps the earlier record alive while the explanation is open. The same
    // record is shown again, so its entries are not rebuilt. With no earlier record the tap shows
    // nothing.
    details->actionButtonOnClick = [this, learn] {
        if (learn != nullptr) Show(learn);
    };
    Show(std::move(details));
}

// Goes from boosters to bubbles to events and returns what it has when a manager is missing:
// nothing without progress, boosters alone without a PlayManager, boosters and bubbles without an
// event manager.
std::vector<UIShopItem> UISettingsScript::GetPlaySceneSpecialItems() {
    std::vector<UIShopItem> items;
    ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr) return items;
    // Captures by reference, so it may be used only inside this method.
    const auto fixed = [&](const FixedExplanation& entry, const std::string& symbol) {
        items.push_back(LearnEntry(entry.label, symbol, entry.label, entry.text));
    };
    if (progress->IsLaserUnlocked()) fixed(kLaser, RewardSprite(RewardStringEnum::Laser));
    if (progress->IsSpinUnlocked()) fixed(kSpin, RewardSprite(RewardStringEnum::Spin));
    // Needs both answers: the meteor is on offer at all, and this player has unlocked it.
    if (MeteorOffered(*progress) && progress->IsMeteorUnlocked()) fixed(kMeteor, MeteorSprite());
    if (progress->IsInfiniteLaserOn()) fixed(kInfiniteLaser, RewardSprite(RewardStringEnum::InfiniteLaser));
    if (progress->IsInfinitePregameBoosterOn(PregameBoosterStringEnum::Bomb)) {
        fixed(kInfiniteBomb, RewardSprite(RewardStringEnum::InfiniteBomb));
    }
    if (progress->IsInfinitePregameBoosterOn(PregameBoosterStringEnum::FlashBomb)) {
        fixed(kInfiniteFlashBomb, RewardSprite(RewardStringEnum::InfiniteFlashBomb));
    }
    if (progress->IsInfinitePregameBoosterOn(PregameBoosterStringEnum::ColorBomb)) {
        fixed(kInfiniteColorBomb, RewardSprite(RewardStringEnum::InfiniteColorBomb));
    }
    PlayManager* play = PlayManager::instance;
    if (play == nullptr) return items;
    for (int kind : play->GetBubblesInLevel()) {
        const auto* tutorial = play->GetBubbleTutorialDefinitionByNumCode(kind);
        // Kinds without a tutorial entry have nothing to explain and are passed over, here without
        // a warning.
        if (tutorial == nullptr) continue;
        items.push_back(LearnEntry(tutorial->name, tutorial->sprite, tutorial->name, tutorial->description));
    }
    TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr) return items;
    // The event must be running and the level must have stickers enabled. The null test covers the
    // dereference in the body; the butterfly below follows the same pattern.
    if (const progress_records::TimedChallengeProgress* seasonal = events->GetCurrentSeasonalEventProgress();
        seasonal != nullptr && play->SeasonalStickersEnabled()) {
        items.push_back(LearnEntry(
            "Seasonal Sticker", EventSymbol(*seasonal), "Seasonal Event Sticker",
            "Collect seasonal event stickers by matching a bubble that has a sticker attached to it."));
    }
    if (const progress_records::TimedChallengeProgress* butterfly =
            events->GetCurrentButterflyEventProgress();
        butterfly != nullptr && play->ButterfliesEnabled()) {
        items.push_back(LearnEntry("Butterfly", EventSymbol(*butterfly), "Butterfly",
                                   "Catch a butterfly by making a match on the bubble it is sitting on."));
    }
    return items;
}

// Does not ask what the player has unlocked, so upcoming boosters can be read about too. Missing
// progress costs only the meteor and the gold entry.
std::vector<UIShopItem> UISettingsScript::AllLearnEntries() {
    std::vector<UIShopItem> items;
    ProgressManager* progress = ProgressManager::Instance();
    const auto fixed = [&](const FixedExplanation& entry, const std::string& symbol) {
        items.push_back(LearnEntry(entry.label, symbol, entry.label, entry.text));
    };
    const auto tutorial = [&](const PlayManager::BubbleTutorialDefinition& entry) {
        items.push_back(LearnEntry(entry.name, entry.sprite, entry.name, entry.description));
    };
    fixed(kLaser, RewardSprite(RewardStringEnum::Laser));
    fixed(kSpin, RewardSprite(RewardStringEnum::Spin));
    if (progress != nullptr && MeteorOffered(*progress)) fixed(kMeteor, MeteorSprite());
    fixed(kInfiniteLaser, RewardSprite(RewardStringEnum::InfiniteLaser));
    // Places the ordinary bombs directly before their unlimited versions. Their texts come from
    // the tutorial definitions, so without a PlayManager these three are left out.
    for (BN bomb : kPregameBombKinds) {
        if (const auto* entry = TutorialOf(bomb)) tutorial(*entry);
    }
    fixed(kInfiniteBomb, RewardSprite(RewardStringEnum::InfiniteBomb));
    fixed(kInfiniteFlashBomb, RewardSprite(RewardStringEnum::InfiniteFlashBomb));
    fixed(kInfiniteColorBomb, RewardSprite(RewardStringEnum::InfiniteColorBomb));
    if (PlayManager::instance == nullptr) return items;
    // With no MapManager this is 0, and then no bubble passes the level test in the loop below.
    const int published =
        MapManager::instance != nullptr ? MapManager::instance->GetTotalNumOfLevelsCurrentlyPublished() : 0;
    // Gold depends on the player and not only on its level: with 500 levels published it shows for
    // a highest completed level of 500, but not for 499.
    const bool goldShown = FirebaseHelper::IsChampionsLeagueEnabled() && progress != nullptr &&
                           progress->GetHighestCompletedLevel() == published;
    for (const auto& entry : PlayManager::instance->GetBubbleTutorialDefinitions()) {
        // Already listed above; without this the bombs would appear twice.
        if (IsPregameBombKind(entry.numCode)) continue;
        // With 200 levels published, a bubble first met on level 200 is listed and one from level
        // 201 is held back. A level number below 1 never counts as introduced, which leaves gold
        // as the one kind that can still get in.
        const bool introduced = entry.levelNum >= 1 && entry.levelNum <= published;
        if (introduced || (entry.numCode == BN::Gold && goldShown)) tutorial(entry);
    }
    return items;
}

std::shared_ptr<PopupDetails> UISettingsScript::LearnDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Learn";
    details->isCloseButtonVisible = true;
    // Closes the popup altogether, whichever menu the learn popup was opened from.
    details->closeButtonOnClick = [] {
        if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
    };
    details->messageSmallPrint = "Questions? Visit our support site for help.";
    UIGenericButtonGroupItem support;
    support.text = "Support";
    if (UIManager::instance != nullptr) support.symbol = UIManager::instance->helpSymbol;
    support.isExternalLink = true;
    support.OnClick = [] { engine::Url::Open(kSupportUrl); };
    // The list takes a copy of the button, so the button has to be complete by this line.
    details->genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{support};
    const bool play = engine::SceneManager::ActiveSceneName() == SceneNames::kPlay;
    std::vector<UIShopItem> entries = play ? GetPlaySceneSpecialItems() : AllLearnEntries();
    // With no entries the groups stay unset, so the popup gets no heading with nothing under it.
    if (!entries.empty()) {
        UIShopItemGroup group;
        group.title = kGroupTitle;
        group.items = std::move(entries);
        details->shopItemGroups = std::vector<UIShopItemGroup>{std::move(group)};
    }
    return details;
}

void UISettingsScript::ShowLearnPopup() {
    Show(LearnDetails());
}
