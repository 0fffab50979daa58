#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The provider's handle of one opened saved game.
struct SavedGameMetadata {
    std::string name;
    // As set by the last commit; empty for a saved game never written.
    std::string description;

    bool operator==(const SavedGameMetadata&) const = default;
};

struct SavedGameOpenResult {
    bool succeeded = false;
    SavedGameMetadata metadata;

    bool operator==(const SavedGameOpenResult&) const = default;
};

struct SavedGameReadResult {
    bool succeeded = false;
    // The stored bytes; empty for a saved game never written.
    std::string data;

    bool operator==(const SavedGameReadResult&) const = default;
};

// The game-services provider: sign-in of the local player, leaderboards and
// saved games. Every answer arrives on the main thread on a later frame.
class GameServices {
  public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    virtual bool IsAuthenticated() const = 0;
    // Signs the local player in; the player stays signed in for the run.
    virtual void Authenticate(Done done) = 0;

    // Reports a score; the leaderboard keeps the player's best.
    virtual void ReportScore(std::string_view leaderboardId, std::int64_t score, Done done) = 0;
    // Opens the provider's screen of that leaderboard.
    virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;

    // Opens the saved game of that name, creating an empty one when none
    // exists. The name is the game's own, never outside text.
    virtual void OpenSavedGame(std::string_view name, std::function<void(const SavedGameOpenResult&)> done) = 0;
    virtual void ReadSavedGameData(const SavedGameMetadata& game,
                                   std::function<void(const SavedGameReadResult&)> done) = 0;
    // Replaces the saved game's data and description.
    virtual void CommitSavedGame(const SavedGameMetadata& game, std::string_view description, std::string_view data,
                                 Done done) = 0;

    // The installed provider, else the local one.
    static GameServices& Current();
    // Not owned; nullptr goes back to the local provider.
    static void Install(GameServices* gameServices);
    static void ResetRunState();
};

}  // namespace platform
