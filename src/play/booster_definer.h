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
    // Puts the bomb on the board; true when it was placed.
    std::function<bool()> OnExecute;
    std::string iapProductId;
    // Chosen for the next level start; not stored.
    bool isActivated = false;

    // Offered: its remote switch is on (which marks it as enabled before), or
    // it was enabled before and the player still owns one.
    bool IsEnabled() const;
    // The highest completed level is below the unlock level.
    bool IsLocked() const;
    bool IsInfiniteVersionLocked() const;
    // The progress store's unlimited version of this booster is running.
    bool IsInfinitePregameBoosterOn() const;
    bool IsActivated() const { return isActivated; }
    void Activate() { isActivated = true; }
    void Deactivate() { isActivated = false; }
    int GetItemCount() const;
    void AddToItemCount(int x) const;
    // Places the bomb; only a placed one is paid for and reported. The
    // booster is no longer activated either way.
    void ExecuteAndDeactivatePregameBooster();
    // Places the bomb of the running unlimited version: nothing is paid.
    void ExecuteInfinite() const;

    // Bomb, Flash Bomb and Color Bomb, in that order, each placing its bomb
    // kind through spawnBomb (without one, the rows only describe).
    static std::vector<BoosterDefiner> CreatePregameBoosterDefinitions(
        const std::function<bool(int)>& spawnBomb = {});
};
