#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/popup_details.h"
#include "ui/ui_color_spec.h"
#include "ui/ui_sliced_image.h"

class UIConfirmationDialogScript;
class UIGiftWheelPanelScript;
class UIStarPowerButtonScript;

// The scene's one popup panel. It shows one PopupDetails record at a time:
// a show while open slides the old content out and the new in; a chain of
// records is stepped through with "Continue". The panel is rebuilt from the
// record on every show. While it is up the modal background is on and the
// board and map ignore touches.
//
// Implemented by topic: ui_popup_script.cpp (showing, replacing, closing,
// chains, minimising, warnings, the cover, the frame refresh),
// ui_popup_script_header.cpp and ui_popup_script_buttons.cpp (the build's
// header, texts, symbol and buttons), ui_popup_script_sections.cpp (the
// content sections). The template is made by UIPopupTemplate.
class UIPopupScript : public engine::Component {
  public:
    // Where the panel rests, waits on the left and leaves to on the right,
    // and where minimising puts it.
    static constexpr float kRestX = 0;
    static constexpr float kOutsideX = -3000;
    static constexpr float kLeaveX = 3000;
    static constexpr float kMinimizedY = -3000;
    static constexpr float kModalAlpha = 0.4f;
    static constexpr float kSpotLightAlpha = 0.6f;

    static UIPopupScript* popup;
    // The scene's popup; found and kept when unset, logged when there is none.
    static UIPopupScript* Instance();

    // The record shown last; kept after the popup closes.
    std::shared_ptr<PopupDetails> currentPopupDetails;
    bool isPopupHidden = true;
    bool isPopupMinimized = false;
    int closeButtonPressCounter = 0;
    int actionButtonPressCounter = 0;

    // ---- Template parts ---------------------------------------------------------
    engine::Button* rootButton = nullptr;  // full-screen, restores a minimised popup
    engine::RectTransform* popupPanel = nullptr;
    engine::VerticalLayoutGroup* popupPanelLayout = nullptr;
    UISlicedImage* popupPanelBackground = nullptr;
    engine::Image* modalBackground = nullptr;
    engine::Transform* anchor = nullptr;
    engine::CanvasGroup* spotLight = nullptr;
    std::vector<UIColorSpec> uiColorSpecs;
    std::string popupOpenClip = "ui_popup_open";
    std::string popupCloseButtonClip = "ui_popup_close";
    std::string championsLeagueHighscoreClip = "ui_highscore";

    // Header and texts.
    engine::GameObject* actionButtonCoverPanel = nullptr;
    engine::Text* actionButtonCoverText = nullptr;
    engine::Text* actionButtonCoverButtonText = nullptr;
    engine::Button* actionButtonCoverButton = nullptr;
    engine::GameObject* titlePanel = nullptr;
    engine::Text* titleTextMesh = nullptr;
    engine::GameObject* shopMarquee = nullptr;
    engine::GameObject* titleLights = nullptr;
    engine::GameObject* hardLevelSymbol = nullptr;
    engine::ColorGradient titleColorGradientDefault;
    engine::ColorGradient titleColorGradientHardLevel;
    engine::GameObject* subtitlePanel = nullptr;
    engine::Text* subtitleTextMesh = nullptr;
    engine::Text* message = nullptr;
    engine::Text* messageAbove = nullptr;
    engine::Text* messageSmallPrint = nullptr;
    engine::GameObject* technicalInfoPanel = nullptr;
    engine::Text* technicalInfoText = nullptr;
    engine::GameObject* infoTextPanel = nullptr;
    engine::Text* infoText = nullptr;
    engine::GameObject* championsLeaguePanel = nullptr;
    engine::Text* championsLeagueHighscoreText = nullptr;
    engine::Transform* championsLeagueHighscoreTrophy = nullptr;
    engine::GameObject* levelInfoPanel = nullptr;
    std::array<engine::GameObject*, 3> starOn{};
    std::array<engine::GameObject*, 3> starOff{};
    engine::GameObject* symbolPanel = nullptr;
    engine::Image* symbol = nullptr;
    engine::Text* symbolMultiplier = nullptr;
    engine::GameObject* currencyCounterPanel = nullptr;
    engine::GameObject* currencyCounterSample = nullptr;
    // The template the sample counter was made from; clones are made from it too.
    std::string currencyCounterTemplate = "UICurrencyCounter";

    // Buttons.
    engine::GameObject* actionChoicePanel = nullptr;
    struct ChoiceButton {
        engine::Button* button = nullptr;
        engine::GameObject* symbolObject = nullptr;
        engine::Image* symbolImage = nullptr;
        engine::GameObject* textObject = nullptr;
        engine::Text* text = nullptr;
    };
    ChoiceButton actionChoicePositive;
    ChoiceButton actionChoiceNeutral;
    ChoiceButton actionChoiceNegative;
    engine::GameObject* actionButtonPanel = nullptr;
    engine::GameObject* actionButtonConfirmationPanel = nullptr;
    engine::Button* actionButton = nullptr;
    UISlicedImage* actionButtonImage = nullptr;
    engine::Text* actionButtonText = nullptr;
    engine::Image* actionButtonSymbol = nullptr;
    engine::GameObject* actionCostPanel = nullptr;
    engine::Text* actionCostText = nullptr;
    engine::Image* actionCostSymbol = nullptr;
    engine::GameObject* videoSymbol = nullptr;
    engine::GameObject* retrySymbol = nullptr;
    engine::GameObject* calendarSymbol = nullptr;
    engine::GameObject* secondaryActionButtonPanel = nullptr;
    engine::Button* secondaryActionButton = nullptr;
    engine::Text* secondaryActionButtonText = nullptr;
    engine::Image* secondaryActionButtonSymbol = nullptr;
    engine::GameObject* negativeActionButtonPanel = nullptr;
    engine::Button* negativeActionButton = nullptr;
    engine::Text* negativeActionButtonText = nullptr;
    engine::Image* negativeActionButtonSymbol = nullptr;
    engine::GameObject* starPowerPanel = nullptr;
    UIStarPowerButtonScript* starPowerGauge = nullptr;
    engine::GameObject* starPowerTutorialPanel = nullptr;
    UIStarPowerButtonScript* starPowerTutorialGauge = nullptr;
    std::array<engine::GameObject*, 3> starPowerTutorialBoosterOn{};
    std::array<engine::GameObject*, 3> starPowerTutorialBoosterOff{};
    engine::GameObject* dropActionButtonPanel = nullptr;
    engine::Button* dropActionButton = nullptr;
    engine::Text* dropActionButtonText = nullptr;
    engine::Image* dropActionButtonSymbol = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* closeButtonConfirmationPanel = nullptr;
    engine::Button* minimizeButton = nullptr;
    engine::Button* infoButton = nullptr;

    // Content sections.
    engine::GameObject* genericButtonPanel = nullptr;
    engine::GameObject* genericSwitchPanel = nullptr;
    std::vector<engine::Button*> genericSwitchButtons;
    std::vector<engine::Text*> genericSwitchTexts;
    std::vector<engine::Image*> genericSwitchSymbols;
    std::vector<engine::GameObject*> genericSwitchOffButtons;
    std::vector<engine::GameObject*> genericSwitchOffSymbols;
    engine::GameObject* linkPanel = nullptr;
    std::vector<engine::Button*> linkPanelButtons;
    std::vector<engine::Text*> linkPanelTexts;
    engine::GameObject* bubblePassPromoPanel = nullptr;
    engine::GameObject* inputPanel = nullptr;
    engine::InputField* inputField = nullptr;
    engine::GameObject* giftWheelPanel = nullptr;
    UIGiftWheelPanelScript* wheel = nullptr;
    engine::GameObject* wheelLock = nullptr;
    engine::Text* wheelLockText = nullptr;
    engine::GameObject* wheelRays = nullptr;
    engine::GameObject* pointer = nullptr;
    engine::GameObject* progressBarPanel = nullptr;
    engine::Image* pbProgressItemSymbol = nullptr;
    engine::Image* pbRewardItemSymbol = nullptr;
    engine::Text* pbProgressText = nullptr;
    engine::RectTransform* pbProgressMeter = nullptr;
    engine::GameObject* tickedProgressBarPanel = nullptr;
    engine::GameObject* boosterPanel = nullptr;
    engine::GameObject* symbolListPanel = nullptr;
    engine::GameObject* shopPanel = nullptr;
    std::vector<engine::GameObject*> shopTemplateItems;
    std::vector<engine::Text*> shopQuantities;
    std::vector<engine::Image*> shopSymbols;
    std::vector<engine::Text*> shopPrices;
    std::vector<engine::Text*> shopTags;
    std::array<engine::GameObject*, 4> lockedSpinObjects{};
    engine::GameObject* spinShopPanel = nullptr;
    std::vector<engine::GameObject*> spinShopTemplateItems;
    std::vector<engine::Text*> spinShopQuantities;
    std::vector<engine::Text*> spinShopPrices;
    std::vector<engine::Text*> spinShopTags;
    std::string shopItemGroupPrefab = "UIShopItemGroup";
    std::string rewardsSequencePrefab = "UIRewardsSequencePanel";
    std::string rewardsBundlePrefab = "UIRewardsBundlePanel";
    std::string messagePanelPrefab = "UIMessagePanel";
    engine::GameObject* treasureQuestPanel = nullptr;
    engine::GameObject* starRacePanel = nullptr;

    // ---- Showing ----------------------------------------------------------------
    void Initialize();
    void ShowPopup(std::shared_ptr<PopupDetails> popupDetails, float yWorldPositionDelta = 0,
                   float slideInDelay = 0, float slideInDuration = 0.4f);
    void ShowPopupChain(const std::vector<std::shared_ptr<PopupDetails>>& popupDetails, float slideInDelay,
                        float slideInDuration);
    void ClosePopup();
    void DoMinimize();
    void UndoMinimize();
    void ShowConfirmationDialog(engine::GameObject* confirmationDialogPanel, const UIConfirmationDialog& dialog);
    void AddActionButtonCover(const std::string& coverText, const std::string& coverButtonText,
                              std::function<void()> CoverButtonOnClick);
    void RemoveActionButtonCover();

    bool IsModalModeOn() const;
    bool IsPopupOpen() const { return !isPopupHidden; }
    // How dark the screen behind the panel gets: not at all for a popup
    // whose background is transparent (the board stays in view).
    static float ModalAlpha(const PopupDetails& details);
    bool IsPopupSetToHidden() const { return isPopupHidden; }
    std::shared_ptr<PopupDetails> GetCurrentPopupDetails() const { return currentPopupDetails; }
    // The first button colour entry of that name; none (logged) when the list has none.
    const UIColorSpec* GetColorSpec(UIColorSpecName colorSpecName) const;

    // The whole build from a record, in its fixed order.
    void ConstructPopup(PopupDetails& popupDetails);
    // Tints the switches from their getters.
    void UpdateGenericSwitchLayoutStates(const std::vector<std::function<bool()>>& StateFunctions,
                                         bool hideOffIndicators);

    // Start-of-run state: no popup.
    static void ResetRunState() { popup = nullptr; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void ShowChainLink(std::vector<std::shared_ptr<PopupDetails>> links, float slideInDelay, float slideInDuration);
    void StoreAndRaise(std::shared_ptr<PopupDetails> popupDetails);
    void KillPanelTweens();
    void SlideIn(float delay, float duration);
    void OnActionButton();
    void OnCloseButton();
    // Shows the next of the warnings, when one is left; true when it did.
    bool ShowNextWarning(const std::optional<std::vector<UIConfirmationDialog>>& warnings, int& counter,
                         engine::GameObject* panel);

    // Build steps (ui_popup_script_header.cpp, ui_popup_script_buttons.cpp).
    void BuildTitle(const PopupDetails& details);
    void BuildTexts(const PopupDetails& details);
    void BuildChampionsLeague(const PopupDetails& details);
    void BuildLevelStars(const PopupDetails& details);
    void BuildSymbol(const PopupDetails& details);
    void BuildCounters(const PopupDetails& details);
    void BuildChoiceButtons(const PopupDetails& details);
    void BuildActionButton(const PopupDetails& details);
    void BuildSecondaryButtons(const PopupDetails& details);
    void BuildStarPower(const PopupDetails& details);
    void BuildDropButton(const PopupDetails& details);
    void BuildCornerButtons(const PopupDetails& details);

    // Build steps (ui_popup_script_sections.cpp).
    void BuildButtonGroupAndSwitches(const PopupDetails& details);
    void BuildContentSections(PopupDetails& details);
    void BuildGiftWheel(const PopupDetails& details);
    void BuildProgressBar(const PopupDetails& details);
    void BuildFixedShopRows(const PopupDetails& details);
    void BuildShopGroups(const PopupDetails& details);
    void BuildClonedPanels(const PopupDetails& details);

    // The record the content on screen was built from; its handlers read it.
    std::shared_ptr<PopupDetails> builtPopupDetails_;
};
