/*
 * Plays the game-services provider with files under the storage folder. Requests other than
 * sign-in and showing a leaderboard need authenticated_, which is set when the posted sign-in
 * answer runs. File work happens during the request itself, and only the answer is posted to the
 * main-thread queue. The switches from services.json can make individual steps fail.
 */
#include "platform/game_services/local_game_services.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/game_services/local_leaderboards.h"
#include "platform/main_thread_queue.h"
#include "platform/services_settings.h"

namespace platform {
namespace {

// What services.json makes fail.
struct GameServicesBehaviour {
    bool signInFails = false;
    bool openFails = false;
    bool readFails = false;
    bool writeFails = false;
    bool scoreReportFails = false;
};
POMBERLY_JSON_RECORD(GameServicesBehaviour, signInFails, openFails, readFails, writeFails, scoreReportFails)

GameServicesBehaviour Behaviour() {
    return ServicesSettings::SectionRecord<GameServicesBehaviour>(LocalGameServices::kSettingsKey);
}

// Both parameters take part in deducing Result, so the value passed must have exactly the type the
// callback expects. An empty callback is accepted and skipped.
template <class Result>
void Answer(std::function<void(const Result&)> done, Result result) {
    MainThreadQueue::Post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

// Separate from Answer because Done takes its bool by value and so does not match a function of
// const Result&.
void AnswerDone(GameServices::Done done, bool succeeded) {
    MainThreadQueue::Post([done = std::move(done), succeeded] {
        if (done) done(succeeded);
    });
}

void Refused(std::string_view step) {
    engine::Log::Warning(fmt::format("game services: {} fails as services.json says", step));
}

}  // namespace

std::string LocalGameServices::DataFileOf(std::string_view savedGameName) {
    return "cloud/" + std::string(savedGameName);
}

std::string LocalGameServices::DescriptionFileOf(std::string_view savedGameName) {
    // A saved game "slot" uses "cloud/slot" and "cloud/slot.description". A second one named
    // "slot.description" would share that file, so names must not end up overlapping this way.
    return DataFileOf(savedGameName) + ".description";
}

void LocalGameServices::Authenticate(Done done) {
    if (Behaviour().signInFails) {
        Refused("sign-in");
        AnswerDone(std::move(done), false);
        return;
    }
    // Signed in from the answer on, as a real sign-in would be.
    MainThreadQueue::Post([this, done = std::move(done)] {
        authenticated_ = true;
        if (done) done(true);
    });
}

void LocalGameServices::ReportScore(std::string_view leaderboardId, std::int64_t score, Done done) {
    if (!authenticated_ || Behaviour().scoreReportFails) {
        Refused(authenticated_ ? "score report" : "score report while signed out");
        AnswerDone(std::move(done), false);
        return;
    }
    // The score is recorded while the arguments are evaluated, so it is stored before the callback
    // is even queued.
    AnswerDone(std::move(done), LocalLeaderboards::Record(kLeaderboardsFile, leaderboardId, score));
}

void LocalGameServices::ShowLeaderboardUI(std::string_view leaderboardId) {
    // Neither the sign-in nor the settings are consulted, and there is no answer to post.
    LocalLeaderboards::Show(kLeaderboardsFile, leaderboardId);
}

void LocalGameServices::OpenSavedGame(std::string_view name,
                                      std::function<void(const SavedGameOpenResult&)> done) {
    // The name is checked with its folder prefix, as that is the path storage receives.
    if (!authenticated_ || Behaviour().openFails || !engine::Storage::IsValidName(DataFileOf(name))) {
        Refused("opening the saved game");
        Answer(std::move(done), SavedGameOpenResult{});
        return;
    }
    // Opening writes nothing: a new name just gets an empty description, and its files appear with
    // the first commit.
    SavedGameMetadata metadata{std::string(name), engine::Storage::ReadText(DescriptionFileOf(name)).value_or("")};
    Answer(std::move(done), SavedGameOpenResult{true, std::move(metadata)});
}

void LocalGameServices::ReadSavedGameData(const SavedGameMetadata& game,
                                          std::function<void(const SavedGameReadResult&)> done) {
    if (!authenticated_ || Behaviour().readFails) {
        Refused("reading the saved game");
        Answer(std::move(done), SavedGameReadResult{});
        return;
    }
    const auto data = engine::Storage::ReadTextResult(DataFileOf(game.name));
    // A missing file counts as an empty saved game, but an unreadable one must fail. Reported as
    // empty, it could be taken for a new game and written over.
    if (!data.ok() && !data.missing()) {
        engine::Log::Warning("game services: saved game unreadable: " + data.error());
        Answer(std::move(done), SavedGameReadResult{});
        return;
    }
    // A saved game never written holds nothing.
    Answer(std::move(done), SavedGameReadResult{true, data.ok() ? data.value() : std::string()});
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& game, std::string_view description,
                                        std::string_view data, Done done) {
    if (!authenticated_ || Behaviour().writeFails) {
        Refused("writing the saved game");
        AnswerDone(std::move(done), false);
        return;
    }
    // The data first: a description never names data that did not land.
    const bool written = engine::Storage::WriteText(DataFileOf(game.name), data).ok() &&
                         engine::Storage::WriteText(DescriptionFileOf(game.name), description).ok();
    // False does not prove that nothing changed: when only the description fails, the new data is
    // already in place beside the old description.
    AnswerDone(std::move(done), written);
}

}  // namespace platform
