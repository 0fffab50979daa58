#pragma once

#include <memory>
#include <optional>
#include <string>

struct PopupDetails;

// The menu's and the map's prompts, each a popup record shown by the scene's
// popup panel (y offset 0, no slide-in delay, 0.4 s): the offer to resume a
// level saved in an earlier run, the low-storage warning, and what the cloud
// barrier's info button tells of the locked map area.
class PromptPopups {
  public:
    PromptPopups() = delete;

    // Where "How to free up space" leads off Apple platforms: a setting of the build.
    static constexpr const char* kOtherStorageHelpUrl = "https://www.quillmoor.com/pomberly/help/free-up-storage";

    // Offers to continue the saved level; the caller has made sure a valid
    // save exists. Reads the save again only for its level number.
    static void ShowLoadInGameSavePopup();
    static void ShowLowStorageSpacePopup();
    // Locked by stars: how many are missing and where to earn them. Every
    // published world open: "New Levels" with a reload when
    // showReloadLevelsOption, else "Coming Soon".
    static void ShowCloudBarrierInfoPopup(bool showReloadLevelsOption);

    // The records the two show. gameLevel: -2 the champions league, -1 the
    // daily puzzle, else a map level.
    static std::shared_ptr<PopupDetails> LoadInGameSavePopupDetails(int gameLevel);
    static std::shared_ptr<PopupDetails> LowStorageSpacePopupDetails();
    static std::shared_ptr<PopupDetails> CloudBarrierInfoPopupDetails(bool showReloadLevelsOption);
    static std::string SavedLevelName(int gameLevel);
};
