#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/game_services/game_services.h"

namespace platform {

// The game-services provider of this machine. Its state is files under
// "cloud/" in the data folder, which a tester may read, replace or edit:
//   cloud/<saved game>               the saved game's data, as stored bytes
//   cloud/<saved game>.description   its description, as plain text
//   cloud/leaderboards.json          {"<id>": {"bestScore": 120, "lastScore": 118, "reports": 3}}
// Every file is written atomically. Answers come on the next frame.
// "services.json" in the data folder, read at every call, makes steps fail:
//   {"gameServices": {"signInFails": true, "openFails": true, "readFails": true,
//     "writeFails": true, "scoreReportFails": true}}
// A player signed in stays signed in for the run.
class LocalGameServices final : public GameServices {
  public:
    static constexpr const char* kSettingsKey = "gameServices";
    static constexpr const char* kLeaderboardsFile = "cloud/leaderboards.json";

    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(Done done) override;
    void ReportScore(std::string_view leaderboardId, std::int64_t score, Done done) override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;
    void OpenSavedGame(std::string_view name, std::function<void(const SavedGameOpenResult&)> done) override;
    void ReadSavedGameData(const SavedGameMetadata& game,
                           std::function<void(const SavedGameReadResult&)> done) override;
    void CommitSavedGame(const SavedGameMetadata& game, std::string_view description, std::string_view data,
                         Done done) override;

    // Where a saved game's data and description are kept.
    static std::string DataFileOf(std::string_view savedGameName);
    static std::string DescriptionFileOf(std::string_view savedGameName);

  private:
    bool authenticated_ = false;
};

}  // namespace platform
