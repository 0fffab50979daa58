#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/gift_wheel_definition.h"
#include "ui/shop_item.h"
#include "ui/ui_action_choice_buttons.h"
#include "ui/ui_booster_panel_item.h"
#include "ui/ui_color_spec_name.h"
#include "ui/ui_confirmation_dialog.h"
#include "ui/ui_generic_button_group_item.h"
#include "ui/ui_message_panel.h"
#include "ui/ui_progress_bar_panel.h"
#include "ui/ui_rewards_bundle_panel.h"
#include "ui/ui_rewards_sequence_panel.h"
#include "ui/ui_shop_item_group.h"
#include "ui/ui_star_power_level_change.h"
#include "ui/ui_symbol_list_item.h"
#include "ui/ui_ticked_progress_bar_panel.h"

// Everything one dialog shows, filled by its caller and handed to the scene's
// popup panel, which builds itself from it on every show. Each section shows
// only when its field is set: a text or record that is present, a list with
// at least one element where the section says so, a flag that is true, or an
// integer of 0 or more. The panel keeps the record it shows, so callers that
// return to a dialog show the same record again. Section records are shared
// with the widgets that draw them.
struct PopupDetails {
    std::optional<std::string> title;
    bool showShopMarquee = false;
    std::optional<std::string> subtitle;
    std::optional<std::string> message;
    std::optional<std::string> messageAbove;
    std::optional<std::string> messageSmallPrint;
    std::optional<std::string> technicalInfoText;
    std::optional<std::string> symbol;
    std::optional<std::string> symbolMultiplier;
    bool symbolAnimate = true;
    float symbolScale = 1;
    bool showInputField = false;
    bool touchToHide = false;
    bool showVideoSymbol = false;
    std::optional<std::string> actionCostSymbol;
    std::optional<std::string> actionCostText;
    bool showRetrySymbol = false;
    bool showCalendarSymbol = false;
    std::optional<std::string> actionButtonText;
    UIColorSpecName actionButtonColor = UIColorSpecName::Green;
    std::optional<std::string> actionButtonSymbol;
    std::function<void()> actionButtonOnClick;
    std::optional<std::string> secondaryActionButtonText;
    std::function<void()> secondaryActionButtonOnClick;
    std::optional<std::string> secondaryActionButtonSymbol;
    std::optional<std::string> negativeActionButtonText;
    std::function<void()> negativeActionButtonOnClick;
    std::optional<std::string> negativeActionButtonSymbol;
    std::optional<std::string> dropActionButtonText;
    std::optional<std::string> dropActionButtonSymbol;
    std::function<void()> dropActionButtonOnClick;
    bool dropActionSlideInAnimation = false;
    bool isBackgroundTransparent = false;
    bool isCloseButtonVisible = true;
    std::optional<std::vector<UIConfirmationDialog>> closeButtonConfirmationDialogs;
    std::optional<std::vector<UIConfirmationDialog>> actionButtonConfirmationDialogs;
    bool isMinimizeButtonVisible = false;
    std::function<void()> closeButtonOnClick;
    std::function<void()> infoButtonOnClick;
    std::function<std::string()> GetRealtimeMessageText;
    std::shared_ptr<GiftWheelDefinition> giftWheelLayout;
    std::optional<std::string> giftWheelLockText;
    std::optional<std::vector<ShopItem>> shopItems;
    std::optional<std::vector<ShopItem>> spinShopItems;
    std::optional<std::vector<UIBoosterPanelItem>> boosterItems;
    std::function<void()> OnDelayedAutoExecution;
    float delayedAutoExecutionTime = 3;
    bool showBubblePassPromo = false;
    bool isGenericButtonFitToWidth = false;
    std::optional<std::vector<UIGenericButtonGroupItem>> genericButtonGroupItems;
    std::optional<std::vector<std::optional<std::string>>> genericSwitchSymbols;
    std::optional<std::vector<std::optional<std::string>>> genericSwitchTexts;
    std::optional<std::vector<std::function<bool()>>> genericSwitchGetFunctions;
    std::optional<std::vector<std::function<void()>>> genericSwitchToggleFunctions;
    bool genericSwitchHideOffIndicators = false;
    std::optional<std::vector<std::string>> linkPanelTexts;
    std::optional<std::vector<std::function<void()>>> linkPanelOnClicksEvents;
    std::optional<std::vector<UIShopItemGroup>> shopItemGroups;
    std::shared_ptr<UIProgressBarPanel> progressBar;
    std::optional<std::string> infoText;
    bool showTitleLights = false;
    bool showHardLevelVisualization = false;
    std::shared_ptr<UIRewardsSequencePanel> rewardsSequence;
    std::shared_ptr<UIRewardsSequencePanel> treasureQuestRewardsSequence;
    std::shared_ptr<UIRewardsSequencePanel> starRaceRewardsSequence;
    std::shared_ptr<UIRewardsBundlePanel> rewardsBundle;
    std::shared_ptr<UIMessagePanel> messagePanel;
    std::shared_ptr<UITickedProgressBarPanel> tickedProgressBar;
    std::shared_ptr<UIStarPowerLevelChange> showStarPowerLevelChange;
    std::optional<std::vector<UISymbolListItem>> symbolListItems;
    int showStarPowerTutorialWithLevel = -1;
    int levelStars = -1;
    std::int64_t championsLeagueHighScore = -1;
    std::int64_t championsLeagueHighScoreAnimateFromDelta = -1;
    std::shared_ptr<UIActionChoiceButtons> actionChoiceButtons;
    bool showSpinCounter = false;
    bool showLaserCounter = false;
    bool showCoinCounter = false;
};
