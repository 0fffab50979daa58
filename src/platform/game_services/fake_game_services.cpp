/*
 * Records requests first and then passes their callbacks to the reply scripts, so a request shows
 * up in the records before its answer. Sign-in and opening wrap the callback to adjust state or
 * result; the others hand it over as it is. Being signed out blocks nothing here.
 */
#include "platform/game_services/fake_game_services.h"

#include <utility>

namespace platform {

void FakeGameServices::Authenticate(Done done) {
    ++signInRequests;
    // Captures this, so the fake must outlive a pending reply. The flag is set before the
    // callback, which can then already rely on it; a failed reply does not sign out.
    signInReplies.Answer([this, done = std::move(done)](const bool& succeeded) {
        if (succeeded) authenticated = true;
        if (done) done(succeeded);
    });
}

void FakeGameServices::ReportScore(std::string_view leaderboardId, std::int64_t score, Done done) {
    reports.push_back({std::string(leaderboardId), score});
    reportReplies.Answer(std::move(done));
}

void FakeGameServices::ShowLeaderboardUI(std::string_view leaderboardId) {
    shownLeaderboards.emplace_back(leaderboardId);
}

void FakeGameServices::OpenSavedGame(std::string_view name, std::function<void(const SavedGameOpenResult&)> done) {
    opened.emplace_back(name);
    // The handle names the saved game asked for unless the script says otherwise.
    openReplies.Answer([name = std::string(name), done = std::move(done)](const SavedGameOpenResult& result) {
        // The scripted result is const, so the name goes into a copy. Opening "slot1" with an
        // unnamed success yields "slot1"; a scripted name or a failure passes unchanged.
        SavedGameOpenResult named = result;
        if (named.succeeded && named.metadata.name.empty()) named.metadata.name = name;
        if (done) done(named);
    });
}

void FakeGameServices::ReadSavedGameData(const SavedGameMetadata& /*game*/,
                                         std::function<void(const SavedGameReadResult&)> done) {
    ++reads;
    readReplies.Answer(std::move(done));
}

void FakeGameServices::CommitSavedGame(const SavedGameMetadata& game, std::string_view description,
                                       std::string_view data, Done done) {
    commits.push_back({game, std::string(description), std::string(data)});
    commitReplies.Answer(std::move(done));
}

}  // namespace platform
