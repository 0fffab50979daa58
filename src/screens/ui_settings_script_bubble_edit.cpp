/*
 * Builds the level designers' menu and the user list behind it, both resting on keys in
 * engine::Prefs. The switches and level choices store their key first and then make the running
 * game take it up, through PlayManager or through ReloadLevelFile. The level file and tiled keys
 * also feed the subtitle, so the next menu built shows the last choice. ShowBubbleEditSettings is
 * the way in and does nothing outside the edit mode.
 */
#include <string>
#include <vector>

#include "board/play_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/io/prefs.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "screens/ui_settings_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kSaveSoundVolume = 0.25f;
constexpr const char* kAutoLaserKey = "bubbleEdit_isAutoLaser";

// The running level's play time and spins; empty outside a level.
std::string LevelStats() {
    if (PlayManager::instance == nullptr) return {};
    return PlayManager::instance->GetLevelStatsForBubbleEdit().value_or(std::string());
}
constexpr const char* kSpeedUpKey = "bubbleEdit_isSpeedUpMode";
// The pause menu's quit action reads this same key, spelled out as a literal in
// ui_settings_script.cpp; the two strings must stay equal.
constexpr const char* kSkipPopupsKey = "bubbleEdit_isSkipPopups";
constexpr const char* kLevelFileKey = "bubbleEdit_levelFileIdentifier";
constexpr const char* kTiledLevelKey = "bubbleEdit_openTiledLevel";
// Serves both as the stored value and as the default when BubbleEditDetails reads the key, so a
// device with no choice yet counts as being on the normal levels.
constexpr const char* kNormalLevels = "Normal";

bool InPlayScene() {
    return engine::SceneManager::ActiveSceneName() == SceneNames::kPlay;
}

void Overlay(const std::string& message) {
    if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage(message);
}

std::string Sprite(std::string UIManager::*sprite) {
    return UIManager::instance != nullptr ? UIManager::instance->*sprite : std::string();
}

// One designer switch: stores 1 minus the old value and tells the new state.
void AddPreferenceSwitch(PopupDetails& details, const char* text, std::string symbol, const char* key,
                         std::string overlayPrefix, std::function<void()> extra) {
    // Like the lists of the player switches, these four must already be emplaced and must grow
    // together.
    details.genericSwitchTexts->push_back(std::string(text));
    details.genericSwitchSymbols->push_back(std::move(symbol));
    // The closures keep the bare key pointer, so callers must pass a string that lives as long as
    // the program, as the constants above do.
    details.genericSwitchGetFunctions->push_back([key] { return engine::Prefs::GetInt(key) == 1; });
    details.genericSwitchToggleFunctions->push_back([key, overlayPrefix, extra] {
        // Flips between 0 and 1: a stored 0 becomes 1 and the overlay reads "Automatic Laser
        // enabled!". The prefix has to bring its own trailing space.
        const int value = 1 - engine::Prefs::GetInt(key);
        engine::Prefs::SetInt(key, value);
        Overlay(overlayPrefix + (value == 1 ? "enabled" : "disabled") + "!");
        // Runs after the value is stored, so it can read the new one. The test matters: two of the
        // switches pass nullptr, and calling an empty std::function throws.
        if (extra) extra();
    });
}

UIGenericButtonGroupItem ColouredButton(const char* text, std::string symbol, UIColorSpecName colour,
                                        std::function<void()> onClick) {
    UIGenericButtonGroupItem item;
    item.text = std::string(text);
    item.symbol = std::move(symbol);
    item.colorSpecName = colour;
    // The label takes the colour too, except on buttons left at the default.
    item.isTextColored = colour != UIColorSpecName::Default;
    item.OnClick = std::move(onClick);
    return item;
}

}  // namespace

// The opening quote is added here and the closing one in each return. The tiled flag wins over the
// scene. With "S" stored and level 12 active in the play scene the result is: User "S" - Level 12.
// Without progress the level shows as 0, and with no stored user the name is "N/A".
std::string UISettingsScript::BubbleEditSubtitle() {
    std::string subtitle = "User \"" + engine::Prefs::GetString(kLevelFileKey, "N/A");
    if (engine::Prefs::GetInt(kTiledLevelKey) == 1) return subtitle + "\" - Tiled Level";
    if (InPlayScene()) {
        const ProgressManager* progress = ProgressManager::Instance();
        return subtitle + "\" - Level " + TextForm(progress != nullptr ? progress->GetActiveLevel() : 0);
    }
    return subtitle + "\"";
}

// The message appears even when there is no console to do the loading.
void UISettingsScript::ReloadLevelFile(const std::string& overlay) {
    if (DebugConsole::instance != nullptr) DebugConsole::instance->LoadLevels();
    Overlay(overlay);
}

std::shared_ptr<PopupDetails> UISettingsScript::BubbleEditDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->genericSwitchTexts.emplace();
    details->genericSwitchSymbols.emplace();
    details->genericSwitchGetFunctions.emplace();
    details->genericSwitchToggleFunctions.emplace();
    AddPreferenceSwitch(*details, "Auto-Laser", Sprite(&UIManager::laserSymbolLargeOutline), kAutoLaserKey,
                        "Automatic Laser ", nullptr);
    AddPreferenceSwitch(*details, "Speed Up", fastForwardSymbol, kSpeedUpKey,
                        "Game play speed up by 30 percent ", [] {
                            // Only a running level has a speed to refresh; elsewhere storing the
                            // value is all that happens.
                            if (InPlayScene() && PlayManager::instance != nullptr)
                                PlayManager::instance->RefreshPlaySpeedupFactor();
                        });
    AddPreferenceSwitch(*details, "Skip Popups", skipPopupsSymbol, kSkipPopupsKey,
                        "Skip Level Start/Quit Popups ", nullptr);
    auto& buttons = details->genericButtonGroupItems.emplace();
    buttons.push_back(ColouredButton("Change User", levelFileSymbol, UIColorSpecName::Default,
                                     [this] { Show(BubbleEditUserDetails()); }));
    if (InPlayScene()) {
        buttons.push_back(ColouredButton("Back to Map", Sprite(&UIManager::quitSymbol), UIColorSpecName::Red,
                                         [] { engine::SceneManager::LoadScene(SceneNames::kMap); }));
    }
    // A tiled level is offered only when a user's file is chosen; a missing key reads as "Normal"
    // and hides the button too.
    if (engine::Prefs::GetString(kLevelFileKey, kNormalLevels) != kNormalLevels) {
        buttons.push_back(ColouredButton("Open Tiled Level", Sprite(&UIManager::cloudSaveSymbolLarge),
                                         UIColorSpecName::Green, [this] {
                                             // Stored before the reload, so that loading starts
                                             // with the tiled choice in place; the button below
                                             // clears the flag in the same order.
                                             engine::Prefs::SetInt(kTiledLevelKey, 1);
                                             ReloadLevelFile("Opening Tiled level...");
                                         }));
    }
    buttons.push_back(ColouredButton("Reload Level File", Sprite(&UIManager::failedSymbolLarge),
                                     UIColorSpecName::Green, [this] {
                                         engine::Prefs::SetInt(kTiledLevelKey, 0);
                                         ReloadLevelFile("Reloading levels...");
                                     }));
    details->title = "Bubble Edit";
    details->isCloseButtonVisible = true;
    details->subtitle = BubbleEditSubtitle();
    details->message = LevelStats();
    // The message above is the text at opening; this function works the text out anew on each
    // call, so play time and spins can move on while the menu is open.
    details->GetRealtimeMessageText = [] { return LevelStats(); };
    return details;
}

std::shared_ptr<PopupDetails> UISettingsScript::BubbleEditUserDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Select User";
    details->isCloseButtonVisible = true;
    auto& buttons = details->genericButtonGroupItems.emplace();
    buttons.push_back(ColouredButton("Normal Levels", levelFileSymbol, UIColorSpecName::Default, [this] {
        engine::Prefs::SetString(kLevelFileKey, kNormalLevels);
        ReloadLevelFile("Normal Levels selected. Reloading levels...");
    }));
    for (const char* user : {"T", "S", "KR"}) {
        // The pointer is captured by value and points to a string literal, so it stays valid after
        // the loop has ended.
        buttons.push_back(ColouredButton(user, levelFileSymbol, UIColorSpecName::Default, [this, user] {
            // Picking a user leaves the tiled level; with the flag still at 1 the subtitle would
            // go on saying "Tiled Level".
            engine::Prefs::SetInt(kTiledLevelKey, 0);
            engine::Prefs::SetString(kLevelFileKey, user);
            ReloadLevelFile(std::string(user) + " selected. Reloading levels...");
        }));
    }
    return details;
}

void UISettingsScript::ShowBubbleEditSettings() {
    // The method is public, so it checks the mode itself and does not rely on Start having
    // attached the listener only in that mode.
    if (!Helper::GetIsBubbleEditMode()) return;
    Show(BubbleEditDetails());
    if (UIManager::instance != nullptr)
        UIManager::instance->PlaySingle(UIManager::instance->saveSound, kSaveSoundVolume);
}
