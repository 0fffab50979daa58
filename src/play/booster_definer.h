#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/pregame_booster_string_enum.h"

// One pregame booster: its texts, unlock levels, analytics event, store
// product and remote switch, and the action that puts its bomb on the board.
// The play controller keeps the three of them as its pregame booster
// definitions.
class BoosterDefiner {
  public:
    std::string name;
    std::string description;
    // The key of the booster's record in the progress store.
    const PregameBoosterStringEnum* referenceName = nullptr;
    std::string symbol;
    int unlockAfterLevel = 0;
    int unlockInfiniteVersionAfterLevel = 0;
    std::string stringFirebaseEventName;
    std::function<bool()> IsFirebaseEnabled;
    // Puts the bomb on the board; true when it was placed. Set by the board's
    // level set-up, which owns the bomb placement.
    std::function<bool()> OnExecute;
    std::string iapProductId;
    // Chosen for the next level start; not stored.
    bool isActivated = false;

    // The highest completed level is below the unlock level.
    bool IsLocked() const;
    bool IsInfiniteVersionLocked() const;

    // Bomb, Flash Bomb and Color Bomb, in that order, as the play controller
    // builds them when it is created.
    static std::vector<BoosterDefiner> CreatePregameBoosterDefinitions();
};
