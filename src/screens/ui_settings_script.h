#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "ui/ui_generic_button_group_item.h"
#include "ui/ui_shop_item.h"

struct PopupDetails;

// The corner button of the map and play scenes and every menu behind it: in
// the play scene it opens the pause menu, elsewhere the settings menu. Each
// menu is a popup record built fresh on every opening; switches read the
// progress store on every redraw.
//
// Implemented by topic: ui_settings_script.cpp (the button, the two menus and
// the aim options), ui_settings_script_information.cpp (the information and
// technical information popups), ui_settings_script_reset_code.cpp (the
// support reset code), ui_settings_script_learn.cpp (the learn popup),
// ui_settings_script_bubble_edit.cpp (the level designers' menu).
class UISettingsScript : public engine::Component {
  public:
    // Set by the button's template, which makes bubbleEditButton hidden.
    engine::Handle<engine::GameObject> button;
    engine::Handle<engine::GameObject> pause;
    engine::Handle<engine::GameObject> settings;
    engine::Handle<engine::GameObject> bubbleEditButton;
    // Where the button moves in the play scene (its anchored position) and
    // its size there, when set.
    std::optional<engine::Vec2> playScenePosition;
    std::optional<engine::Vec2> playSceneSize;

    std::string fastForwardSymbol = "ui_symbol_fast_forward";
    std::string levelFileSymbol = "ui_symbol_level_file";
    std::string skipPopupsSymbol = "ui_symbol_skip_popups";
    std::string normalAimSymbol = "ui_symbol_aim_normal";
    std::string extendedAimSymbol = "ui_symbol_aim_extended";

    // Pages handed to the system browser; settings of the build.
    static constexpr const char* kSupportUrl = "https://www.quillmoor.com/pomberly/support";

    // The rights notice under the technical information.
    static constexpr const char* kRightsNotice = "Pomberly \u00A9 Quillmoor Games Ltd. All rights reserved.";

    // The menu records, built as the Show* methods show them.
    std::shared_ptr<PopupDetails> PauseDetails();
    std::shared_ptr<PopupDetails> SettingsDetails();
    std::shared_ptr<PopupDetails> AimTypesDetails();
    std::shared_ptr<PopupDetails> SettingsAboutDetails();
    std::shared_ptr<PopupDetails> TechnicalInformationDetails();
    std::shared_ptr<PopupDetails> LearnDetails();
    std::shared_ptr<PopupDetails> ResetCodeDetails();
    std::shared_ptr<PopupDetails> BubbleEditDetails();
    std::shared_ptr<PopupDetails> BubbleEditUserDetails();

    void ShowPause();
    void ShowSettings();
    void ShowAimTypesPopup();
    void ShowSettingsAbout();
    void ShowSettingsTechnicalInformation();
    // The text of the technical information popup.
    static std::string TechnicalInfoText();

    void ShowLearnPopup();
    // What matters in the running level: unlocked boosters, running
    // unlimited boosters, the special bubbles on the board, event items.
    std::vector<UIShopItem> GetPlaySceneSpecialItems();
    // The play scene's special items on the pause menu's "Learn" button: up
    // to three symbols, the last three and "..." when there are more.
    static void SetLearnBadge(UIGenericButtonGroupItem& learn, const std::vector<UIShopItem>& items);

    void ShowSettingsResetCodePopup();
    // Reads the popup's input field.
    void ShowSettingsResetCodeHandleInput();
    // The same for a given text (tests, and the field's reader above).
    void HandleResetCode(std::string_view typed);
    // Surrounding white space and a leading sign allowed; none for anything else.
    static std::optional<std::int64_t> ParseResetCode(std::string_view typed);
    // The confirmation for a code that resets to level.
    std::shared_ptr<PopupDetails> ResetConfirmationDetails(int level);
    static std::shared_ptr<PopupDetails> InvalidCodeDetails();

    void ShowBubbleEditSettings();
    // "User \"...\"" and its ending, as the level designers' menu titles it.
    static std::string BubbleEditSubtitle();

  protected:
    void Start() override;

  private:
    void Show(std::shared_ptr<PopupDetails> details);
    // The explanation popup of one learn entry; "Continue" returns to the
    // popup on screen when it was tapped.
    void ShowExplanation(const std::string& title, const std::string& text, const std::string& symbol);
    // One learn entry: its label under the symbol, its explanation on a tap.
    UIShopItem LearnEntry(const std::string& label, const std::string& symbol, const std::string& title,
                          const std::string& text);
    std::vector<UIShopItem> AllLearnEntries();
    void ReloadLevelFile(const std::string& overlay);
};
