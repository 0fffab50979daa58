#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_services/game_services.h"
#include "platform/reply_script.h"

namespace platform {

// Game services for tests: records every call and answers as scripted (by
// default: sign-in, opening, reading an empty saved game, commits and score
// reports all succeed, next frame). A successful sign-in sets `authenticated`.
// Install it with GameServices::Install(&fake).
class FakeGameServices final : public GameServices {
  public:
    struct Commit {
        SavedGameMetadata game;
        std::string description;
        std::string data;
    };
    struct Report {
        std::string leaderboardId;
        std::int64_t score = 0;
        bool operator==(const Report&) const = default;
    };

    bool IsAuthenticated() const override { return authenticated; }
    void Authenticate(Done done) override;
    void ReportScore(std::string_view leaderboardId, std::int64_t score, Done done) override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;
    void OpenSavedGame(std::string_view name, std::function<void(const SavedGameOpenResult&)> done) override;
    void ReadSavedGameData(const SavedGameMetadata& game,
                           std::function<void(const SavedGameReadResult&)> done) override;
    void CommitSavedGame(const SavedGameMetadata& game, std::string_view description, std::string_view data,
                         Done done) override;

    bool authenticated = false;
    int signInRequests = 0;
    std::vector<std::string> opened;
    int reads = 0;
    std::vector<Commit> commits;
    std::vector<Report> reports;
    std::vector<std::string> shownLeaderboards;

    ReplyScript<bool> signInReplies{true};
    ReplyScript<SavedGameOpenResult> openReplies{{true, {}}};
    ReplyScript<SavedGameReadResult> readReplies{{true, ""}};
    ReplyScript<bool> commitReplies{true};
    ReplyScript<bool> reportReplies{true};
};

}  // namespace platform
