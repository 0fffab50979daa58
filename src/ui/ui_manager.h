#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_collectible_item_counter.h"
#include "ui/ui_confirmation_dialog.h"
#include "ui/ui_ingame_booster_panel_item.h"

class UIPopupScript;
class UIProgressBarScript;
class RewardStringEnum;
struct RewardItemGroup;
struct UIStarPowerLevelChange;

// The UI shell on the persistent root object: the registry of UI templates,
// shared sprites and sounds every screen draws on; the five canvases of each
// scene; whether the pointer is over the UI and whether the UI holds the
// input; full-screen blockers, the fade overlay; the flying-reward and
// counter animations; overlay messages, hint bubbles and the tutorial hand.
//
// Implemented by topic: ui_manager.cpp (singleton, canvases, blockers, fade,
// input queries), ui_manager_rewards.cpp (flying rewards, counters),
// ui_manager_overlays.cpp (messages, hints, the hand), ui_manager_play_hud.cpp
// (the play scene's HUD widgets), ui_manager_assets.cpp (the registry's
// templates and sounds), screens/ui_manager_gift_box.cpp (the gift box),
// screens/ui_manager_victory.cpp (the victory screen), screens/ui_manager_shop.cpp
// (the shop and the pass popup), screens/ui_manager_daily_gifts.cpp (the map's gift
// wheel and daily puzzle buttons), screens/ui_manager_level_start.cpp and
// screens/ui_manager_booster_purchase.cpp (the level start, boosters help and
// booster purchase popups), screens/ui_manager_game_over.cpp,
// screens/ui_manager_level_warnings.cpp and screens/ui_manager_level_failed.cpp
// (game over, play-on, failing or quitting a level).
class UIManager : public engine::Component {
  public:
    static UIManager* instance;

    // Whether HUD widgets that slide in should be on screen.
    bool isVisible = true;

    // ---- Object templates ----------------------------------------------------
    std::string uiPopupPrefab = "UIPopup";
    std::string uiCanvasPrefab = "UICanvas";
    std::string uiBlockerPrefab = "UIBlocker";
    std::string uiBlockerExPopupPrefab = "UIBlockerExPopup";
    std::string uiOverlayMessagePrefab = "UIOverlayMessage";
    std::string uiNotificationPrefab = "UINotification";
    std::string uiTutorialHandPrefab = "UITutorialHand";
    std::string animateRewardsItemPrefab = "AnimateRewardsItem";
    std::string uiOverlayFadeInOutPrefab = "UIOverlayFadeInOut";
    std::string uiProgressBarPrefab = "UIProgressBar";
    std::string uiIngameBoosterPanelPrefab = "UIIngameBoosterPanel";
    std::string uiLevelNumberPrefab = "UILevelNumber";
    std::string uiLevelScoresPrefab = "UILevelScores";
    std::string uiCollectibleItemCounterPrefab = "UICollectibleItemCounter";
    std::string uiStarPowerPrefab = "UIStarPower";
    std::string uiGiftBoxPrefab = "UIGiftBox";
    std::string uiVictoryPrefab = "UIVictory";
    std::string uiStarterPackButtonPrefab = "UIStarterPackButton";

    // ---- Sounds (clip names) ---------------------------------------------------
    std::string clickClip = "ui_click";
    std::string attentionClip = "ui_attention";
    std::string purchaseSound = "ui_purchase";
    std::string saveSound = "ui_save";
    std::string loadSound = "ui_load";
    std::string levelFailedPopupSound = "ui_level_failed";
    std::string itemCollectSound = "ui_item_collect";
    std::string rewardsAppearSound = "ui_rewards_appear";

    // ---- Shared sprites --------------------------------------------------------
    std::string spinSymbol = "ui_symbol_spin";
    std::string spinSymbolLarge = "ui_symbol_spin";
    std::string laserSymbolLarge = "ui_symbol_laser";
    std::string meteorSymbolLarge = "ui_symbol_meteor";
    std::string giftSymbolLarge = "ui_reward_gift";
    std::string spinSymbolLargeOutline = "ui_symbol_spin";
    std::string laserSymbolLargeOutline = "ui_symbol_laser";
    std::string starSymbolLarge = "ui_star_on";
    std::string purpleStarSymbolLarge = "ui_star_purple";
    std::string cloudSaveSymbolLarge = "ui_symbol_cloud";
    std::string cloudSaveSymbolSuccessLarge = "ui_symbol_cloud_success";
    std::string cloudSaveSymbolFailLarge = "ui_symbol_cloud_fail";
    std::string checkmarkSymbolLarge = "ui_checkmark";
    std::string spinSymbolSmall = "ui_symbol_spin";
    std::string laserSymbolSmall = "ui_symbol_laser";
    std::string laserSymbol = "ui_symbol_laser";
    std::string adSymbol = "ui_symbol_video";
    std::string passSymbol = "ui_symbol_pass";
    std::string passSymbolLarge = "ui_symbol_pass";
    std::string failedSymbolLarge = "ui_symbol_failed";
    std::string quitSymbolLarge = "ui_symbol_quit";
    std::string aboutSymbol = "ui_symbol_about";
    std::string helpSymbol = "ui_symbol_help";
    std::string playSymbol = "ui_symbol_play";
    std::string shopSymbol = "ui_symbol_shop";
    std::string leaderboardSymbol = "ui_symbol_leaderboard";
    std::string pauseSymbol = "ui_symbol_pause";
    std::string quitSymbol = "ui_symbol_quit";
    std::string instagramSymbol = "ui_symbol_social";
    std::string notificationRequestSymbol = "ui_symbol_notification";
    std::string notificationSymbolSmall = "ui_symbol_notification";
    std::string warningSymbolLarge = "ui_symbol_warning";
    std::string soundSymbol = "ui_symbol_sound";
    std::string hapticSymbol = "ui_symbol_haptic";
    std::string eyeSymbol = "ui_symbol_eye";
    std::string spinPackXS = "ui_symbol_spin";
    std::string spinPackS = "ui_symbol_spin";
    std::string spinPackM = "ui_symbol_spin";
    std::string spinPackL = "ui_symbol_spin";
    std::string spinPackXL = "ui_symbol_spin";
    std::string spinPackXXL = "ui_symbol_spin";
    std::string laserPackXS = "ui_symbol_laser";
    std::string laserPackS = "ui_symbol_laser";
    std::string laserPackM = "ui_symbol_laser";
    std::string laserPackL = "ui_symbol_laser";
    std::string laserPackXL = "ui_symbol_laser";
    std::string laserPackXXL = "ui_symbol_laser";
    std::string starterPackSymbolLarge = "ui_reward_chest";
    std::string championsLeagueSymbolLarge = "ui_trophy";
    std::string lockSymbolLarge = "ui_lock";
    std::string unlockSymbolLarge = "ui_unlock";

    // ---- Scene objects (made per scene, gone with it) -------------------------
    engine::Handle<engine::Canvas> uiCanvas;
    engine::Handle<engine::Canvas> uiCanvasNonscaled;
    engine::Handle<engine::Canvas> uiCanvasPopup;
    engine::Handle<engine::Canvas> uiCanvasModal;
    engine::Handle<engine::Canvas> uiCanvasBackground;
    engine::Handle<engine::GameObject> uiBlocker;
    engine::Handle<engine::GameObject> uiBlockerExPopup;
    engine::Handle<engine::GameObject> uiOverlayFadeInOut;
    engine::Handle<engine::GameObject> uiOverlayMessage;
    engine::Handle<engine::GameObject> uiNotification;
    engine::Handle<engine::GameObject> uiTutorialHand;
    engine::Handle<engine::GameObject> uiProgressBar;
    engine::Handle<engine::GameObject> uiIngameBoosterPanel;
    engine::Handle<engine::GameObject> uiLaserButton;
    engine::Handle<engine::GameObject> uiSpinButton;
    engine::Handle<engine::GameObject> uiMeteorButton;
    engine::Handle<engine::GameObject> uiLevelNumber;
    engine::Handle<engine::GameObject> uiLevelScores;
    engine::Handle<engine::GameObject> uiCollectibleItemCounter;
    engine::Handle<engine::GameObject> uiStarPower;
    // The map HUD's booster counters, kept by whoever builds them; claimed
    // rewards fly into them and skip one the scene does not have.
    engine::Handle<engine::GameObject> uiSpinCounter;
    engine::Handle<engine::GameObject> uiLaserCounter;
    // The gift box screen last opened; it stays (inactive) after its claim
    // until the next one replaces it or the scene ends.
    engine::Handle<engine::GameObject> uiGiftBox;
    // The victory screen of the play scene and its level-background dimmer.
    engine::Handle<engine::GameObject> uiVictory;
    engine::Handle<engine::GameObject> levelBackgroundDimmer;

    // The widest screen (width / height) the layouts and the camera are made
    // for; a wider window shows the game centred between bars, never cropped.
    static constexpr float kWidestScreenAspect = 0.75f;

    // ---- Canvases ---------------------------------------------------------------
    void InitializeCanvas(bool usePlaySceneSafeMargins);
    engine::Canvas* GetUICanvas() const { return uiCanvas.Get(); }
    engine::Canvas* GetUICanvasBackground() const { return uiCanvasBackground.Get(); }
    engine::Canvas* GetCanvasPopup() const { return uiCanvasPopup.Get(); }
    // The canvas scaler's width-or-height match at an aspect (width / height).
    static float CanvasMatchForAspect(float aspect);
    // The play scene's safe margin at an aspect, in canvas units.
    static float SafeMarginForAspect(float aspect);

    // ---- Input ------------------------------------------------------------------
    bool IsMouseOverUI(engine::Vec3 screenPosition) const;
    static bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition);
    // The board and the map ignore touches while this holds.
    bool IsUIModeOn() const;

    // ---- Blockers and the fade overlay --------------------------------------------
    void SetBlocker(bool status, bool makeInvisible);
    void SetBlockerExPopup(bool status);
    void DoOverlayFadeInOutWithAction(std::function<void()> Action, std::function<void()> OnComplete,
                                      float waitTimeBeforeOnComplete, float fadeDuration);

    void PlayClickSound() const;
    // Plays a registry clip once on the long-effects source; no-op without a sound manager.
    void PlayLong(std::string_view clip) const;
    void PlaySingle(std::string_view clip, float volumeScale) const;

    // ---- Flying rewards and counters (ui_manager_rewards.cpp) ----------------------
    void AnimateRewards(int numItems, const std::string& itemSprite, engine::RectTransform* itemOrigin,
                        engine::RectTransform* itemTarget, std::function<void(int)> OnItemHit,
                        std::function<void()> OnComplete, float initialWait,
                        std::optional<std::string> appearSound, std::optional<engine::Vec3> appearPosition,
                        bool useFlyingAnimation);
    void AnimateCounter(engine::GameObject* counterParent, int count);
    engine::GameObject* GetSpinCounter() const { return uiSpinCounter.Get(); }
    engine::GameObject* GetLaserCounter() const { return uiLaserCounter.Get(); }

    // ---- The gift box screen (screens/ui_manager_gift_box.cpp) ---------------------
    // Opens the full-screen gift box over everything for the contents of a
    // wrapped reward; OnClaim runs when the player claims it. An earlier box
    // is destroyed first; the map does not scroll until the claim.
    void ShowGiftBoxScreen(const RewardItemGroup& rewardGroup, std::function<void()> OnClaim,
                           const RewardStringEnum& rewardItemType);

    // ---- The shop and the pass popup (screens/ui_manager_shop.cpp) ----------------
    // The Super Spin and Laser packs of the store, each group only when its
    // booster is unlocked and asked for; "Coming Soon!" when none is.
    void ShowShopScreen(bool includeSpins, bool includeLasers, bool showCounters);
    // The pass: its countdown while one runs, else the offer to buy it.
    void ShowBubblePassPopup();

    // ---- The map's daily gift and daily puzzle buttons (screens/ui_manager_daily_gifts.cpp)
    // Made under the safe area of "UICanvas"; none without it. The gift wheel
    // button sets itself up; the daily puzzle button is set up here.
    engine::GameObject* InitializeGiftWheelButton();
    engine::GameObject* InitializeDailyPuzzle();

    // ---- Attention widgets (ui_manager_overlays.cpp) ------------------------------
    // Shown as an overlay message whenever a link could not be opened.
    static constexpr std::string_view kLinkNotOpenedMessage = "Could not open the link";
    void ShowOverlayMessage(const std::string& message);
    void ShowNotification(const std::string& text, engine::Vec3 position, float duration,
                          const std::string& symbol);
    void PlaceTutorialHand(engine::Vec3 viewportPosition, engine::Transform* parent, bool autoRotateFinger);
    engine::GameObject* GetTutorialHand() const { return uiTutorialHand.Get(); }
    void RemoveTutorialHand();

    // ---- The play scene's HUD (ui_manager_play_hud.cpp) -----------------------------
    // The meteor button is left out while its remote switch is off and the
    // player owns no meteors.
    void InitializeIngameBoosterPanel(UIIngameBoosterPanelItem laserButton, UIIngameBoosterPanelItem spinButton,
                                      UIIngameBoosterPanelItem meteorButton);
    UIProgressBarScript* InitializeProgressBar(float starBorder1, float starBorder2, float starBorder3);
    engine::GameObject* GetProgressBar() const { return uiProgressBar.Get(); }
    void InitializeLevelNumber();
    // Today's local date as "yyyy/MM/dd".
    std::string GetDateString() const;
    void InitializeLevelScores();
    // Ignored until the scores line exists.
    void SetLevelScores(std::int64_t score, std::int64_t best);
    void InitializeCollectibleCounter(const std::vector<UICollectibleItemCounter>& items);
    // None (logged) when no counter of that type is on the panel.
    engine::GameObject* GetCollectibleItemCounter(const std::string& itemType) const;
    // World positions of the booster buttons; the origin (logged) for a
    // button that is not there.
    engine::Vec3 GetSpinButtonPosition() const;
    engine::Vec3 GetLaserButtonPosition() const;
    engine::Vec3 GetMeteorButtonPosition() const;
    void ShowStarPowerPlaySceneAnimation(engine::Vec3 position, int numItems, float totalDuration);
    void ShowStarPowerMapSceneAnimation(engine::Vec3 position, int numItems, int increment,
                                        std::function<void()> OnComplete);

    // ---- The map scene's HUD (ui_manager_map_hud.cpp) -------------------------------
    std::string uiSettingsButtonPrefab = "UISettingsButton";
    std::string uiStarCounterPrefab = "UIStarCounter";
    std::string uiLaserCounterPrefab = "UILaserCounter";
    std::string uiSpinCounterPrefab = "UISpinCounter";
    std::string uiTimedChallengePrefab = "UITimedChallengePanel";
    std::string uiMapRightSidePanelPrefab = "UIMapRightSidePanel";
    std::string uiChampionsLeaguePrefab = "UIChampionsLeagueButton";
    engine::Handle<engine::GameObject> uiSettingsButton;
    engine::Handle<engine::GameObject> uiStarCounter;
    // The settings button opens the pause menu in "Play" and the settings menu elsewhere.
    void InitializeSettingsButton();
    // The settings menu of that button (screens/ui_manager_settings.cpp); nothing without one.
    void ShowSettings();
    void InitializeStarCounter();
    // Under the safe area of "UICanvas" when parent is none.
    engine::GameObject* InitializeLaserCounter(engine::Transform* parent, bool renderAsButton);
    engine::GameObject* InitializeSpinCounter(engine::Transform* parent, bool renderAsButton);
    engine::GameObject* InitializeTimedChallenge();
    // The map's left column of side buttons, made on first use.
    engine::Transform* MapLeftColumn();
    engine::GameObject* InitializeMapRightSidePanel();
    engine::GameObject* InitializeStarterPackButton(engine::Transform* buttonContainer);
    engine::GameObject* InitializeChampionsLeague(engine::Transform* buttonContainer);

    // ---- The victory screen (screens/ui_manager_victory.cpp) ------------------------
    // Made hidden with the play HUD under the non-scaled canvas.
    void InitializeVictory();
    // Fills and opens it: level 0 is the daily puzzle, hiScore the best
    // before this win, starReward the stars the win brings.
    void SetVictory(int level, int score, int hiScore, int starReward);
    // None when there is no victory view.
    engine::GameObject* GetLevelBackgroundDimmer() const;

    // ---- Level start and booster purchase popups (screens/) -----------------------
    // Before a level (isRetry false) or on a retry: the level's title and
    // stars, the star power gauge (animating a given change) and the pregame
    // booster slots, up to three chosen.
    void ShowLevelStartPopup(int level, bool isRetry, std::shared_ptr<UIStarPowerLevelChange> animateStarPowerDecrease);
    void ShowBoosterPurchasePopup(const std::string& name, const std::string& referenceName,
                                  const std::string& iapProductId, const std::string& description,
                                  const std::string& symbol, int multiplier, const std::optional<std::string>& price,
                                  std::function<void(int)> AddToItemCountFunction, std::function<void()> OnClose,
                                  bool isFree, bool showTestFeatureText);
    // OnComplete runs on "OK"; without one "OK" closes the popup.
    void ShowPregameBoosterHelpPopup(std::function<void()> OnComplete);

    // ---- Game over, play-on, failing or quitting a level (screens/) ----------------
    // The offer to play on after a loss; SpinFunction continues the same board.
    void SetGameOver(std::function<void()> SpinFunction, bool isHitTheWall, bool isDailyPuzzle, bool isChampionsLeague);
    // What failing or quitting the level now would lose, one warning a tap.
    std::vector<UIConfirmationDialog> GetLevelConfirmationDialogList() const;
    void ShowQuitLevelPopup();
    void HandleLevelFailedOrQuit(bool showRetryOption, bool isLevelQuit);
    void HandleTreasureQuestProgressResetAnimation(std::function<void()> OnComplete);

    // Registers the templates and sounds of the registry (idempotent).
    static void RegisterAssets();

    // Start-of-run state: no UI manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Where a canvas's widgets go: inside its safe area, or the canvas itself
    // when it has none.
    static engine::Transform* SafeAreaOf(const engine::Canvas* canvas);
    // A template made under that place; none without the canvas.
    static engine::GameObject* CreateUnder(const std::string& prefab, const engine::Canvas* canvas);
    engine::Canvas* CreateCanvas(const std::string& name, const std::string& sortingLayer, float planeDistance,
                                 std::optional<float> match);
    // The star power holder, made at first use as the first child of the
    // safe area (behind the other widgets); none without a canvas.
    engine::GameObject* StarPowerHolder();
};
