#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct PopupDetails;

// The small one-screen prompts of the menu and the map, each a popup record
// shown by the scene's popup panel (y offset 0, no slide-in delay, 0.4 s): the
// offer to resume a level saved in an earlier run, the low-storage warning,
// the two-step rating request, the notification request, the locked map
// area, and three public prompts nothing opens yet (beta testing, paused
// game, the seasonal sticker tutorial). A prompt's OnComplete is the next
// step of its caller and runs once, after the popup was closed.
class PromptPopups {
  public:
    PromptPopups() = delete;

    // Where "How to free up space" leads off Apple platforms: a setting of the build.
    static constexpr const char* kOtherStorageHelpUrl = "https://www.quillmoor.com/pomberly/help/free-up-storage";
    static constexpr const char* kSupportUrl = "https://www.quillmoor.com/pomberly/support";
    static constexpr const char* kBetaProgrammeUrl = "https://www.quillmoor.com/pomberly/beta";

    // Offers to continue the saved level; the caller has made sure a valid
    // save exists. Reads the save again only for its level number.
    static void ShowLoadInGameSavePopup();
    static void ShowLowStorageSpacePopup();
    // appstoreURL: the store page, "market://details?id=" + the application id.
    static void ShowRatingRequest(const std::string& appstoreURL, std::function<void()> OnComplete);
    static void ShowRatingRequestDoesNotLikeGame(const std::string& appstoreURL, std::function<void()> OnComplete);
    static void ShowRatingRequestLikesGame(const std::string& appstoreURL, std::function<void()> OnComplete);
    // Both of its buttons schedule the notifications, which asks for the
    // permission when it was never decided.
    static void ShowNotificationRequestPopup(std::function<void()> OnComplete);
    static void ShowCloudBarrierInfoPopup(bool showReloadLevelsOption);
    static void ShowBetaTestingPopup(std::function<void()> OnComplete);
    // Only an overlay message when the running level is not saved.
    static void ShowGamePausedPopup();
    static void ShowSeasonalEventStickerTutorial(const std::string& symbol);

    // The records the two show. gameLevel: -2 the champions league, -1 the
    // daily puzzle, else a map level.
    static std::shared_ptr<PopupDetails> LoadInGameSavePopupDetails(int gameLevel);
    static std::shared_ptr<PopupDetails> LowStorageSpacePopupDetails();
    static std::string SavedLevelName(int gameLevel);
    static std::shared_ptr<PopupDetails> RatingRequestDetails(const std::string& appstoreURL,
                                                              std::function<void()> OnComplete);
    static std::shared_ptr<PopupDetails> RatingRequestDoesNotLikeGameDetails(std::function<void()> OnComplete);
    static std::shared_ptr<PopupDetails> RatingRequestLikesGameDetails(const std::string& appstoreURL,
                                                                       std::function<void()> OnComplete);
    static std::shared_ptr<PopupDetails> NotificationRequestDetails(std::function<void()> OnComplete);
    static std::shared_ptr<PopupDetails> CloudBarrierInfoDetails(bool showReloadLevelsOption);
    // The locked-area popup while the next world waits for stars.
    static std::shared_ptr<PopupDetails> LockedByStarsDetails(int needed, int exampleLevel, const std::string& addition);
    static std::shared_ptr<PopupDetails> BetaTestingDetails(std::function<void()> OnComplete);
    static std::shared_ptr<PopupDetails> GamePausedDetails();
    static std::shared_ptr<PopupDetails> SeasonalEventStickerTutorialDetails(const std::string& symbol);
    // The level the locked-area popup suggests for more stars (with its
    // addition, empty for none), among levels 1 to highestCompleted.
    static std::pair<int, std::string> StarExampleLevel(int highestCompleted);
};
