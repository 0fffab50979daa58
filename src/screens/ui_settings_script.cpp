/*
 * Wires the corner button to its menu and builds the pause, settings and aim popups. Start picks
 * the menu from the active scene; a press then runs a Show* method, which has the matching
 * *Details method build a new record and hands it to Show. The records carry closures that ask
 * ProgressManager when called, so a switch's state comes from the store and not from a copy in the
 * record. Managers are looked up again inside the closures and tested for null, since a tap comes
 * long after the record was built.
 */
#include "screens/ui_settings_script.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "board/play_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/device/url.h"
#include "engine/io/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "services/game_services_helper.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr float kSaveSoundVolume = 0.25f;
constexpr int kHeavyImpact = 3;
// Must match the number of slots in SetLearnBadge; a larger value would let its loop write past
// the end of that array.
constexpr std::size_t kBadgeSymbols = 3;

bool InPlayScene() {
    return engine::SceneManager::ActiveSceneName() == SceneNames::kPlay;
}

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

// A plain function, so a record can store it as a handler without holding the script.
void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

// Takes a pointer to member so that the null test stands in one place. Without a UIManager the
// result is an empty string, which Button below treats as "no symbol".
std::string Sprite(std::string UIManager::*sprite) {
    return UIManager::instance != nullptr ? UIManager::instance->*sprite : std::string();
}

// The four lists run in parallel: entry i of each describes the same switch, so they must grow
// together. They are optionals dereferenced without a test, so StartSwitchList has to run on the
// record first.
void AddSwitch(PopupDetails& details, std::string text, std::string symbol, std::function<bool()> get,
               std::function<void()> toggle) {
    details.genericSwitchTexts->push_back(std::move(text));
    details.genericSwitchSymbols->push_back(std::move(symbol));
    details.genericSwitchGetFunctions->push_back(std::move(get));
    details.genericSwitchToggleFunctions->push_back(std::move(toggle));
}

// Puts an empty list in each optional and drops what was there, so a second call on the same
// record would lose the switches already added.
void StartSwitchList(PopupDetails& details) {
    details.genericSwitchTexts.emplace();
    details.genericSwitchSymbols.emplace();
    details.genericSwitchGetFunctions.emplace();
    details.genericSwitchToggleFunctions.emplace();
}

// Sounds, haptics (where the device has them) and colour-blind symbols, the
// same in both menus; each choice is stored at once.
void AddPlayerSwitches(PopupDetails& details) {
    StartSwitchList(details);
    // The store keeps "muted" while the switch shows "on", hence the negation. With no progress
    // the switch reads as off.
    AddSwitch(
        details, "Sounds", Sprite(&UIManager::soundSymbol),
        [] { return Progress() != nullptr && !Progress()->GetMute(); },
        [] {
            if (Progress() == nullptr) return;
            // Worked out once, before either write, so manager and store get the same value:
            // stored false gives mute = true, both are set to true, and the next read shows the
            // switch off.
            const bool mute = !Progress()->GetMute();
            if (SoundManager::instance != nullptr) SoundManager::instance->SetMute(mute);
            Progress()->SetMute(mute);
        });
    // Decided when the record is built: without support the whole row is missing and the menu has
    // two switches instead of three.
    if (VibrationManager::instance != nullptr && VibrationManager::instance->IsSupported()) {
        AddSwitch(
            details, "Haptics", Sprite(&UIManager::hapticSymbol),
            [] { return Progress() != nullptr && !Progress()->GetHapticsMute(); },
            [] {
                if (Progress() == nullptr) return;
                const bool mute = !Progress()->GetHapticsMute();
                // The manager learns the new state before the sample below is triggered, so the
                // sample runs with haptics already switched on.
                if (VibrationManager::instance != nullptr) VibrationManager::instance->SetMute(mute);
                Progress()->SetHapticsMute(mute);
                // Gives a sample only when haptics go on; switching them off triggers nothing.
                if (!mute && VibrationManager::instance != nullptr) {
                    VibrationManager::instance->TriggerFeedback(kHeavyImpact);
                }
            });
    }
    AddSwitch(
        details, "Color Blind", Sprite(&UIManager::eyeSymbol),
        [] { return Progress() != nullptr && Progress()->GetColorBlind(); },
        [] {
            if (Progress() == nullptr) return;
            Progress()->SetColorBlind(!Progress()->GetColorBlind());
            // Bubbles already on the board need new sprites at once. This comes after the store is
            // written, so the refresh starts with the new choice in place.
            if (InPlayScene() && PlayManager::instance != nullptr)
                PlayManager::instance->UpdateAllColorBlindSprites();
        });
}

UIGenericButtonGroupItem Button(std::string text, std::string symbol, std::function<void()> onClick) {
    UIGenericButtonGroupItem item;
    item.text = std::move(text);
    // An empty name leaves the item's own default symbol untouched.
    if (!symbol.empty()) item.symbol = std::move(symbol);
    item.OnClick = std::move(onClick);
    return item;
}

void OpenShop() {
    if (UIManager::instance != nullptr) UIManager::instance->ShowShopScreen(true, true, false);
}

}  // namespace

// Shows the tail of the list. Five items give first = 2, so items 2, 3 and 4 fill the slots and
// the text becomes "..."; two items fill the first two slots and leave the third and the text
// alone. An empty list changes nothing.
void UISettingsScript::SetLearnBadge(UIGenericButtonGroupItem& learn, const std::vector<UIShopItem>& items) {
    if (items.empty()) return;
    // The test comes before the subtraction because the sizes are unsigned: 2 - 3 would wrap to a
    // huge index.
    const std::size_t first = items.size() > kBadgeSymbols ? items.size() - kBadgeSymbols : 0;
    std::optional<std::string>* slots[] = {&learn.notificationSymbol1, &learn.notificationSymbol2,
                                           &learn.notificationSymbol3};
    for (std::size_t i = first, slot = 0; i < items.size(); ++i, ++slot) *slots[slot] = items[i].symbol;
    if (items.size() > kBadgeSymbols) learn.notificationText = "...";
}

// The scene is read once here and the result is captured by the listener, so later presses keep to
// the same menu. Each handle may be empty, and then only its own part is skipped.
void UISettingsScript::Start() {
    auto* clickable =
        button.Get() != nullptr ? button.Get()->GetComponentInChildren<engine::Button>(true) : nullptr;
    const bool play = InPlayScene();
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (play && rect != nullptr) {
        if (playScenePosition) rect->SetAnchoredPosition(*playScenePosition);
        if (playSceneSize) rect->SetSizeDelta(*playSceneSize);
    }
    if (pause.Get() != nullptr) pause.Get()->SetActive(play);
    if (settings.Get() != nullptr) settings.Get()->SetActive(!play);
    if (clickable != nullptr) {
        // Old listeners go first, so that one press opens one menu.
        clickable->onClick().RemoveAllListeners();
        clickable->onClick().AddListener([this, play] { play ? ShowPause() : ShowSettings(); });
    }
    // The rest concerns the level designers' button only; outside the edit mode it stays as the
    // template left it.
    if (!Helper::GetIsBubbleEditMode()) return;
    if (engine::GameObject* edit = bubbleEditButton.Get()) {
        edit->SetActive(true);
        if (auto* editButton = edit->GetComponentInChildren<engine::Button>(true)) {
            editButton->onClick().RemoveAllListeners();
            editButton->onClick().AddListener([this] { ShowBubbleEditSettings(); });
        }
    }
}

// The one way from these menus to the screen. Without a popup script the record is simply dropped.
// Records are shared, so a caller may keep one and show it again, as the learn explanations do.
void UISettingsScript::Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance())
        popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}

// Several handlers capture this script, so it must still exist when they are tapped.
std::shared_ptr<PopupDetails> UISettingsScript::PauseDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Pause";
    details->isCloseButtonVisible = true;
    details->closeButtonOnClick = ClosePopup;
    AddPlayerSwitches(*details);
    auto& buttons = details->genericButtonGroupItems.emplace();
    if (FirebaseHelper::IsLongAimlineSupportEnabled()) {
        UIGenericButtonGroupItem aim =
            Button("Aim Options", extendedAimSymbol, [this] { ShowAimTypesPopup(); });
        aim.colorSpecName = UIColorSpecName::Green;
        buttons.push_back(std::move(aim));
    }
    UIGenericButtonGroupItem learn =
        Button("Learn", Sprite(&UIManager::helpSymbol), [this] { ShowLearnPopup(); });
    // Has to happen before the next line, which moves the button into the list.
    SetLearnBadge(learn, GetPlaySceneSpecialItems());
    buttons.push_back(std::move(learn));
    buttons.push_back(Button("Shop", Sprite(&UIManager::shopSymbol), OpenShop));
    auto choices = std::make_shared<UIActionChoiceButtons>();
    choices->positiveActionSymbol = Sprite(&UIManager::playSymbol);
    choices->PositiveActionOnClick = ClosePopup;
    choices->negativeActionSymbol = Sprite(&UIManager::quitSymbol);
    choices->NegativeActionOnClick = [] {
        // Both conditions are read at the tap, not when the menu is built, so a designer's latest
        // choice counts. With popups skipped the map loads without the quit question.
        if (Helper::GetIsBubbleEditMode() && engine::Prefs::GetInt("bubbleEdit_isSkipPopups") == 1) {
            engine::SceneManager::LoadScene(SceneNames::kMap);
            return;
        }
        if (UIManager::instance != nullptr) UIManager::instance->ShowQuitLevelPopup();
    };
    details->actionChoiceButtons = std::move(choices);
    return details;
}

std::shared_ptr<PopupDetails> UISettingsScript::SettingsDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Settings";
    details->isCloseButtonVisible = true;
    details->closeButtonOnClick = ClosePopup;
    AddPlayerSwitches(*details);
    auto& buttons = details->genericButtonGroupItems.emplace();
    buttons.push_back(Button("Learn", Sprite(&UIManager::helpSymbol), [this] { ShowLearnPopup(); }));
    buttons.push_back(Button("Shop", Sprite(&UIManager::shopSymbol), OpenShop));
    buttons.push_back(Button("Leaderboard", Sprite(&UIManager::leaderboardSymbol), [] {
        // The inner function is the failure callback handed to the service; it reports the failed
        // login in an overlay.
        GameServicesHelper::ShowStarsLeaderboard([] {
            if (UIManager::instance != nullptr) {
                UIManager::instance->ShowOverlayMessage("Failed to login to Google Play Games Service!");
            }
        });
    }));
    buttons.push_back(
        Button("Information", Sprite(&UIManager::aboutSymbol), [this] { ShowSettingsAbout(); }));
    UIGenericButtonGroupItem follow = Button("Follow Us", Sprite(&UIManager::instagramSymbol),
                                             [] { engine::Url::Open(FirebaseHelper::GetInstagramUrl()); });
    follow.isExternalLink = true;
    follow.colorSpecName = UIColorSpecName::Pink;
    follow.isTextColored = true;
    buttons.push_back(std::move(follow));
    return details;
}

// Two rows over one stored flag, working like radio buttons: "Traditional" reads the flag and
// "Extended" its opposite, so with progress present exactly one is on. Without progress both read
// as off.
std::shared_ptr<PopupDetails> UISettingsScript::AimTypesDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Aim Options";
    details->isCloseButtonVisible = true;
    // Goes back one step to a newly built pause menu instead of closing the popup.
    details->closeButtonOnClick = [this] { ShowPause(); };
    details->messageAbove = "Choose Aim Type:";
    details->genericSwitchHideOffIndicators = true;
    StartSwitchList(*details);
    // Sets a fixed value instead of flipping the flag, so tapping the row that is already on keeps
    // it on. It captures nothing, so the copies in the switch handlers outlive this method without
    // trouble.
    const auto choose = [](bool disabled) {
        if (Progress() == nullptr) return;
        Progress()->SetIsLongAimlineDisabled(disabled);
        // Makes the aim arrow of the running level follow the stored choice at once.
        if (InPlayScene() && PlayManager::instance != nullptr) PlayManager::instance->UpdateArrow();
    };
    AddSwitch(
        *details, "Traditional", normalAimSymbol,
        [] { return Progress() != nullptr && Progress()->IsLongAimlineDisabled(); },
        [choose] { choose(true); });
    AddSwitch(
        *details, "Extended", extendedAimSymbol,
        [] { return Progress() != nullptr && !Progress()->IsLongAimlineDisabled(); },
        [choose] { choose(false); });
    details->infoText =
        "<sprite name=info-white> This option has no effect when using Laser <sprite name=laser>.";
    return details;
}

void UISettingsScript::ShowPause() {
    Show(PauseDetails());
    if (UIManager::instance != nullptr)
        UIManager::instance->PlaySingle(UIManager::instance->saveSound, kSaveSoundVolume);
}

void UISettingsScript::ShowSettings() {
    Show(SettingsDetails());
}

void UISettingsScript::ShowAimTypesPopup() {
    Show(AimTypesDetails());
}
