#pragma once

#include <memory>
#include <optional>
#include <string>

struct PopupDetails;

// The menu's two prompts, each a popup record shown by the scene's popup panel
// (y offset 0, no slide-in delay, 0.4 s): the offer to resume a level saved in
// an earlier run, and the low-storage warning.
class PromptPopups {
  public:
    PromptPopups() = delete;

    // Where "How to free up space" leads off Apple platforms: a setting of the build.
    static constexpr const char* kOtherStorageHelpUrl = "https://www.quillmoor.com/pomberly/help/free-up-storage";

    // Offers to continue the saved level; the caller has made sure a valid
    // save exists. Reads the save again only for its level number.
    static void ShowLoadInGameSavePopup();
    static void ShowLowStorageSpacePopup();

    // The records the two show. gameLevel: -2 the champions league, -1 the
    // daily puzzle, else a map level.
    static std::shared_ptr<PopupDetails> LoadInGameSavePopupDetails(int gameLevel);
    static std::shared_ptr<PopupDetails> LowStorageSpacePopupDetails();
    static std::string SavedLevelName(int gameLevel);
};
