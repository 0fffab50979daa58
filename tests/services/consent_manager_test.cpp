/*
 * Exercises the consent record through its whole life: recovery from older files, reading, keeping
 * a damaged file aside, writing, retrying and reporting. Tests act through the manager and then
 * compare three places: its getters, the JSON file in the data folder, and the calls gathered by
 * the fake analytics and attribution clients. A restart is played by destroying the manager's game
 * object and stepping one frame, after which the next Instance() call builds a manager that has to
 * read the disk again. Files a test wants read must therefore be in place before that call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "game_testing/game_run.h"
#include "engine/testing/file_size_limit.h"
#include "engine/testing/log_capture.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/attribution/fake_attribution.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"
#include "services/consent_data.h"
#include "services/consent_manager.h"
#include "services/consent_texts.h"
#include "services/ui_consent_view_script.h"

namespace {

// Shared ground for the tests below: one game run with its folders, a log capture, and two fakes
// that stand where the real services would. Each test gets a new fixture object, so nothing
// gathered by the fakes carries over between tests, only between the cases looped over inside one.
class ConsentManagerTest : public ::testing::Test {
  protected:
    // Members are constructed before this body runs, so both fakes exist when their addresses are
    // handed over.
    ConsentManagerTest() {
        platform::Analytics::Install(&analytics);
        platform::Attribution::Install(&attribution);
    }

    // An older version's consent file in the documents folder (or its
    // "Documents" subfolder), holding the outcome.
    void WriteCorona(const std::string& relativeName, bool outcome) const {
        // The outcome is written twice, as text and as a boolean, and the two agree: true gives
        // "yes" and true, false gives "no" and false.
        WriteDocument(relativeName, R"({"consentTextVersion":"2019-05-01","consentText":"old","consentOutcomeString":")" +
                                        std::string(outcome ? "yes" : "no") + R"(","consentOutcomeBoolean":)" +
                                        (outcome ? "true" : "false") + R"(,"timeStamp":1557000000})");
    }
    // Creates the parent folder first because a name such as "Documents/consentOutcome.txt" points
    // into a folder that may not exist. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before a manager looks for it, and an earlier file of that
    // name is replaced.
    void WriteDocument(const std::string& relativeName, const std::string& text) const {
        const std::filesystem::path path = game.documentsFolder() / relativeName;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Reads the file rather than asking the manager, so a check on it proves that an answer was
    // saved and is not merely held in memory. A file that does not parse fails the test and yields
    // an empty record.
    ConsentData StoredRecord() const {
        auto parsed = engine::FromJsonText<ConsentData>(game.dataFolder().ReadRaw("consentData.json"));
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        return parsed.ok() ? parsed.value() : ConsentData{};
    }

    // Names come in the order the events were recorded, so comparing the whole list checks order
    // and count together.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }

    // Gives an empty string when the event has no "status" parameter. An index past the end
    // throws, which is why callers assert the list of names first.
    std::string EventStatus(std::size_t index) const {
        for (const auto& parameter : analytics.events.at(index).parameters) {
            if (parameter.name == "status") return std::get<std::string>(parameter.value);
        }
        return "";
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
    platform::FakeAttribution attribution;
};

// The consent file answers for both analytics and terms, the ad file for advertising alone. With
// consent true and ad false the result is "yes", "yes", "no"; with either file absent all three
// stay unanswered, even though the other file could be read.
TEST_F(ConsentManagerTest, MigratesTheOlderFilesOnlyWhenBothRead) {
    struct Case {
        const char* name;
        // An empty optional means the file is not written at all, which is a different case from a
        // file that says false.
        std::optional<bool> consentOutcome;
        std::optional<bool> adConsentOutcome;
        bool inDocumentsSubfolder;
        // analytics, terms, advertising
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"no older files", std::nullopt, std::nullopt, false, {"", "", ""}},
        {"consent true, ad false", true, false, false, {"yes", "yes", "no"}},
        {"consent false, ad true", false, true, false, {"no", "no", "yes"}},
        {"both in the Documents subfolder", true, true, true, {"yes", "yes", "yes"}},
        {"only the consent file", true, std::nullopt, false, {"", "", ""}},
        {"only the ad file", std::nullopt, false, false, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both possible places of the older files are emptied, and the stored record is removed
        // too: a record left by the previous case would win over the older files and no migration
        // would take place.
        std::filesystem::remove_all(game.documentsFolder());
        std::filesystem::create_directories(game.documentsFolder());
        std::filesystem::remove(game.dataFolder().PathOf("consentData.json"));
        const std::string prefix = c.inDocumentsSubfolder ? "Documents/" : "";
        if (c.consentOutcome) WriteCorona(prefix + "consentOutcome.txt", *c.consentOutcome);
        if (c.adConsentOutcome) WriteCorona(prefix + "adConsentOutcome.txt", *c.adConsentOutcome);
        // Switches from the previous case would otherwise be counted in the exact comparison at
        // the end of this one.
        analytics.collectionSwitches.clear();

        engine::GameObject* holder = engine::GameObject::Create("Consent");
        auto* manager = holder->AddComponent<ConsentManager>();
        EXPECT_EQ(manager->GetAnalyticsConsentStatus(), c.expected[0]);
        EXPECT_EQ(manager->GetAgePrivacyAndTermsConsentStatus(), c.expected[1]);
        EXPECT_EQ(manager->GetAdConsentStatus(), c.expected[2]);
        // The outcome has to be on disk as well. When nothing could be recovered a record is still
        // written, with empty statuses.
        const ConsentData stored = StoredRecord();
        EXPECT_EQ(stored.analyticsConsent->consentStatus, c.expected[0]);
        EXPECT_EQ(stored.agePrivacyAndTermsConsent->consentStatus, c.expected[1]);
        EXPECT_EQ(stored.adConsent->consentStatus, c.expected[2]);
        // The version is that of the current texts, not the "2019-05-01" found in the older files.
        EXPECT_EQ(stored.consentTextVersion, "2023-10-16");
        // A recovered answer reaches the services at once.
        if (c.expected[0].empty()) {
            EXPECT_TRUE(analytics.collectionSwitches.empty());
        } else {
            // Exactly one switch is expected, so a recovered "no" must give {false} and a repeated
            // call would fail the check.
            EXPECT_EQ(analytics.collectionSwitches, std::vector<bool>{c.expected[0] == "yes"});
        }

        // Destruction is completed by the next frame, so the step comes before the reset and
        // before the next case adds its own manager.
        engine::Object::Destroy(holder);
        game.Step();
        ConsentManager::ResetRunState();
    }
}

// The ad file is well formed and says yes, yet advertising ends up unanswered: one unreadable file
// discards the answer of the other as well.
TEST_F(ConsentManagerTest, UnreadableOlderFileFailsTheWholeMigration) {
    WriteDocument("consentOutcome.txt", "not json at all");
    WriteCorona("adConsentOutcome.txt", true);
    ConsentManager* manager = ConsentManager::Instance();
    EXPECT_EQ(manager->GetAdConsentStatus(), "");
    EXPECT_EQ(manager->GetAnalyticsConsentStatus(), "");
    EXPECT_TRUE(log.Contains("Erroneous corona data string: "));
    EXPECT_TRUE(log.Contains("Failed to recover Consent from corona file, generating Consent from scratch"));
    // The damaged file may have held a refusal: unanswered, and off until answered.
    EXPECT_FALSE(manager->AnalyticsConsentCountsAsGiven());
}

// Each form the older version wrote its outcome in is read; only the outcome
// is used, so the other fields' forms do not matter.
TEST_F(ConsentManagerTest, OlderFilesAreReadInEveryFormTheOlderVersionWrote) {
    struct Case {
        const char* form;
        const char* text;
        std::string expected;
    };
    // The text "false" is the case to watch, since a reader that took any non-empty text as true
    // would turn a refusal into consent.
    const Case cases[] = {
        {"a boolean", R"({"consentOutcomeBoolean":false})", "no"},
        {"the text false", R"({"consentOutcomeBoolean":"false","timeStamp":1557000000})", "no"},
        {"the text true", R"({"consentOutcomeBoolean":"true"})", "yes"},
        {"other fields in other forms", R"({"consentOutcomeBoolean":false,"timeStamp":1.5e9,"consentText":7})", "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The previous case left its result here, and that record would be read in place of the
        // older files.
        std::filesystem::remove(game.dataFolder().PathOf("consentData.json"));
        WriteDocument("consentOutcome.txt", c.text);
        WriteCorona("adConsentOutcome.txt", true);
        ConsentManager* manager = ConsentManager::Instance();
        EXPECT_EQ(manager->GetAnalyticsConsentStatus(), c.expected);
        // For a recovered answer the two getters have to agree: "yes" counts as given, "no" does
        // not.
        EXPECT_EQ(manager->AnalyticsConsentCountsAsGiven(), c.expected == "yes");
        // Without this the next Instance() call would hand back the same manager, still holding
        // this case's answer.
        engine::Object::Destroy(manager->gameObject());
        game.Step();
    }
}

// The disk is full as the player refuses: the refusal holds for the run, is
// written once it can be, and the start in between does not read consent.
TEST_F(ConsentManagerTest, ARefusalThatCannotBeWrittenIsNeverReadAsConsent) {
    // Stores a consent while writing still works. It is the stale answer that a later start could
    // wrongly pick up if the refusal were lost.
    ConsentManager::Instance()->SetAnalyticsConsentStatus("yes", false);
    {
        // A record is far longer than this limit, so writing it fails for as long as this object
        // lives. The inner braces therefore mark how long the disk counts as full.
        engine::testing::FileSizeLimit full(8);
        ConsentManager::Instance()->SetAnalyticsConsentStatus("no", true);
        EXPECT_FALSE(ConsentManager::Instance()->AnalyticsConsentCountsAsGiven());
        EXPECT_TRUE(log.Contains("Consent file could not be written: "));

        // The next start, the disk still full.
        engine::Object::Destroy(ConsentManager::Instance()->gameObject());
        game.Step();
        // The last answer written without trouble was "yes", yet this new manager must not count
        // it as given.
        EXPECT_FALSE(ConsentManager::Instance()->AnalyticsConsentCountsAsGiven());
    }
    // The limit ended with the block above, so the same refusal can now reach the file.
    ConsentManager::Instance()->SetAnalyticsConsentStatus("no", true);
    EXPECT_EQ(StoredRecord().analyticsConsent->consentStatus, "no");
}

// Unlike the test before, nobody answers a second time here: the manager itself has to write the
// pending refusal.
TEST_F(ConsentManagerTest, AFailedWriteIsTriedAgainUntilItHolds) {
    ConsentManager::Instance()->SetAnalyticsConsentStatus("yes", false);
    {
        engine::testing::FileSizeLimit full(8);
        ConsentManager::Instance()->SetAnalyticsConsentStatus("no", false);
    }
    // No call is made on the manager in between; the retry has to happen from the frame updates
    // within these six seconds of game time.
    game.StepSeconds(6);
    EXPECT_EQ(StoredRecord().analyticsConsent->consentStatus, "no");
}

TEST_F(ConsentManagerTest, ADamagedFileThatCannotBeKeptAsideNeverCountsAsConsent) {
    // Folder permissions do not stop root, so the write that has to fail here would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // Has to be written before the folder becomes read-only. The text is cut off after the opening
    // brace and a few letters, so it cannot be parsed.
    game.dataFolder().WriteRaw("consentData.json", "{cut");
    ::chmod(game.dataFolder().path().c_str(), 0500);
    ConsentManager* manager = ConsentManager::Instance();
    // Taken while the folder is still read-only and checked later, after write permission has been
    // restored.
    const bool given = manager->AnalyticsConsentCountsAsGiven();
    ::chmod(game.dataFolder().path().c_str(), 0700);
    EXPECT_TRUE(log.Contains("Could not keep the damaged consent file: "));
    EXPECT_FALSE(given);
    // A damaged file that cannot be moved must stay as it was, not be overwritten by a new record.
    EXPECT_EQ(game.dataFolder().ReadRaw("consentData.json"), "{cut");
}

// Both older files say no while the stored file says yes for analytics and terms, so any "no" seen
// below would have come from the wrong source. The empty advertising status stays empty too: a gap
// in the stored file is not filled from the older ones.
TEST_F(ConsentManagerTest, StoredFileWinsOverOlderFilesAndGetsTheCurrentTexts) {
    WriteCorona("consentOutcome.txt", false);
    WriteCorona("adConsentOutcome.txt", false);
    // The text is deliberately uneven: items lack fields, and "extra" is a key the record does not
    // have. Neither may make the file count as damaged.
    game.dataFolder().WriteRaw(
        "consentData.json",
        R"({"consentIntroductionText":"old intro","adConsent":{"consentStatus":""},)"
        R"("analyticsConsent":{"consentStatus":"yes","consentText":"old"},)"
        R"("agePrivacyAndTermsConsent":{"consentStatus":"yes"},"consentTextVersion":"2020-01-01","extra":1})");
    ConsentManager* manager = ConsentManager::Instance();
    EXPECT_TRUE(log.Contains("Successfully read Consent file"));
    EXPECT_EQ(manager->GetAnalyticsConsentStatus(), "yes");
    EXPECT_EQ(manager->GetAgePrivacyAndTermsConsentStatus(), "yes");
    EXPECT_EQ(manager->GetAdConsentStatus(), "");
    const ConsentData& record = manager->GetConsentStatus();
    // The answers are kept while texts and version are renewed: "2020-01-01" becomes "2023-10-16"
    // and the text "old" gives way to the current one.
    EXPECT_EQ(record.consentTextVersion, "2023-10-16");
    EXPECT_EQ(record.analyticsConsent->consentText, ConsentTexts::AnalyticsConsentText());
    // Only the terms must be accepted, so this item is marked compulsory, while the analytics item
    // leaves the field unset.
    EXPECT_EQ(record.agePrivacyAndTermsConsent->consentCompulsory, "yes");
    EXPECT_FALSE(record.analyticsConsent->consentCompulsory.has_value());
}

TEST_F(ConsentManagerTest, DamagedFileIsKeptAndCollectionStaysOffUntilAnswered) {
    // A player who declined analytics; the older files would say yes.
    WriteCorona("consentOutcome.txt", true);
    WriteCorona("adConsentOutcome.txt", true);
    ConsentManager::Instance()->SetAnalyticsConsentStatus("no", false);
    ConsentManager::Instance()->SetPrivacyNoticeConsentStatus("yes", false);
    // A valid record holding a refusal; the damaged texts below are made from it, most of them by
    // a single small change.
    const std::string declined = game.dataFolder().ReadRaw("consentData.json");
    // Changes the first match only. For the status "no" that is the analytics item, because
    // advertising is unanswered and terms say "yes". If the searched text were absent, find would
    // give npos and replace would throw, so a case cannot silently run on an undamaged record.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = declined;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* damage;
        std::string text;
    };
    // The cases with "mo" and the renamed keys are still valid JSON, so parsing alone does not
    // reveal the damage. The last one is a correct record followed by blanks, which puts its
    // length above the storage limit while its content stays intact.
    const Case cases[] = {
        {"cut short", declined.substr(0, declined.size() / 2)},
        {"a status that is no answer", replaced(R"("consentStatus":"no")", R"("consentStatus":"mo")")},
        {"the analytics item renamed", replaced(R"("analyticsConsent")", R"("analyticsConsenT")")},
        {"its status key renamed", replaced(R"("consentStatus":"no")", R"("consentStatuz":"no")")},
        {"nested too deep", std::string(100000, '[')},
        {"too long", declined + std::string(engine::Storage::kDefaultMaxBytes, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Removed so that the copy found later is surely the one made in this case.
        std::filesystem::remove(game.dataFolder().PathOf("consentData.json.corrupt"));
        game.dataFolder().WriteRaw("consentData.json", c.text);
        engine::Object::Destroy(ConsentManager::Instance()->gameObject());
        game.Step();
        // Cleared after the old manager is gone and before the new one exists, so what is compared
        // below belongs to this start.
        analytics.collectionSwitches.clear();
        analytics.events.clear();
        attribution.calls.clear();

        ConsentManager* manager = ConsentManager::Instance();
        // The copy must match the damaged text in full, including the very long one.
        EXPECT_EQ(game.dataFolder().ReadRaw("consentData.json.corrupt"), c.text);
        EXPECT_EQ(manager->GetAnalyticsConsentStatus(), "") << "no migration over a damaged file";
        // A new, readable record has taken the damaged file's place, with the analytics answer
        // left open.
        EXPECT_EQ(StoredRecord().analyticsConsent->consentStatus, "");
        EXPECT_FALSE(manager->AnalyticsConsentCountsAsGiven());
        // What the frame does at start: collection off, no answer reported.
        manager->PassAnalyticsConsentInformation(manager->AnalyticsConsentCountsAsGiven());
        manager->SendConsentInformationToFirebase();
        EXPECT_EQ(analytics.collectionSwitches, std::vector<bool>{false});
        // The attribution argument runs opposite to consent: collection false means anonymize
        // true.
        EXPECT_EQ(attribution.calls, std::vector<std::string>{"AnonymizeUser(true)"});
        EXPECT_TRUE(analytics.events.empty());
    }

    // The next start still holds collection off; the player's own answer lifts it.
    engine::Object::Destroy(ConsentManager::Instance()->gameObject());
    game.Step();
    ConsentManager* restarted = ConsentManager::Instance();
    // The record is readable again but unanswered, and the copy from the last case still lies
    // beside it.
    EXPECT_FALSE(restarted->AnalyticsConsentCountsAsGiven());
    restarted->SetAnalyticsConsentStatus("yes", true);
    // An explicit "yes" outweighs the damaged copy, which is still in the folder.
    EXPECT_TRUE(restarted->AnalyticsConsentCountsAsGiven());
}

// The real start with the machine's own analytics client: a stored refusal
// holds from the first event on.
TEST(ConsentStartTest, NoEventIsWrittenBeforeTheStoredRefusalIsApplied) {
    game_testing::GameRun game;
    engine::testing::LogCapture log;
    // Progress and consent record both have to be written before Launch, since the start reads
    // them.
    game.WritePlayedProgress();
    ConsentData refused;
    refused.consentTextVersion = "2023-10-16";
    // The items are optional and empty by default, so each is given a value before its status is
    // set.
    refused.adConsent = ConsentVariable{};
    refused.analyticsConsent = ConsentVariable{};
    refused.agePrivacyAndTermsConsent = ConsentVariable{};
    refused.analyticsConsent->consentStatus = "no";
    refused.agePrivacyAndTermsConsent->consentStatus = "yes";
    game.dataFolder().WriteRaw("consentData.json", engine::ToJsonText(refused));
    game.Launch();
    ASSERT_TRUE(game.StepUntilScene("Menu", 600));
    // Some further frames, so that an event sent shortly after the menu appears would still be
    // caught.
    game.Step(30);
    // Checks that the file is absent, not that it is empty. The streamed text is evaluated only
    // when the check fails, so a missing file is not read on success.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf("analytics.jsonl")))
        << game.dataFolder().ReadRaw("analytics.jsonl");
}

TEST_F(ConsentManagerTest, PipeInPlaceOfTheFileIsKeptAsDamaged) {
    // Opening a pipe for reading normally blocks until someone writes to it, so a manager that
    // simply opened the path would hang here.
    ASSERT_EQ(mkfifo(game.dataFolder().PathOf("consentData.json").c_str(), 0600), 0);
    ConsentManager* manager = ConsentManager::Instance();
    // The copy is itself a pipe, which shows that the entry was moved as it stood and not read and
    // rewritten.
    EXPECT_EQ(std::filesystem::status(game.dataFolder().PathOf("consentData.json.corrupt")).type(),
              std::filesystem::file_type::fifo);
    // An ordinary file with a new record now stands where the pipe was.
    EXPECT_EQ(StoredRecord().consentTextVersion, "2023-10-16");
    EXPECT_FALSE(manager->AnalyticsConsentCountsAsGiven());
}

TEST_F(ConsentManagerTest, AnswersSurviveARestart) {
    ConsentManager* manager = ConsentManager::Instance();
    manager->SetAnalyticsConsentStatus("no", false);
    manager->SetAdConsentStatus("yes", false);
    manager->SetPrivacyNoticeConsentStatus("yes", false);
    const std::string written = game.dataFolder().ReadRaw("consentData.json");

    // Keys in declaration order, the terms item marked compulsory.
    auto json = engine::ParseJson(written);
    ASSERT_TRUE(json.ok());
    std::vector<std::string> keys;
    for (const auto& item : json.value().items()) keys.push_back(item.key());
    // The expected order is not alphabetical, so the check also relies on the parser keeping keys
    // in the order of the file.
    EXPECT_EQ(keys, (std::vector<std::string>{"consentIntroductionText", "adConsent", "analyticsConsent",
                                              "agePrivacyAndTermsConsent", "consentTextVersion"}));

    engine::Object::Destroy(manager->gameObject());
    game.Step();
    ConsentManager* reread = ConsentManager::Instance();
    // If this were still the old manager, the answers below would come from memory and prove
    // nothing about the file.
    ASSERT_NE(reread, manager);
    EXPECT_EQ(reread->GetAnalyticsConsentStatus(), "no");
    EXPECT_EQ(reread->GetAdConsentStatus(), "yes");
    EXPECT_EQ(reread->GetAgePrivacyAndTermsConsentStatus(), "yes");
    // Reading a current record back must leave the file the same to the byte.
    EXPECT_EQ(game.dataFolder().ReadRaw("consentData.json"), written);
}

// One kind of player by progress. Only zero for both numbers leads to the question; either one
// above zero is enough to skip it.
struct FlowCase {
    const char* name;
    int highestLevelStarted;
    int highestCompletedLevel;
    bool asks;
};

// Takes the fakes and helpers of the fixture above and adds the parameter that GetParam() returns.
class ConsentFlowTest : public ConsentManagerTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlowTest, AsksOnlyPlayersWhoNeverStartedOrCompletedALevel) {
    const FlowCase& c = GetParam();
    progress_records::ProgressData progress;
    progress.highestLevelStarted = c.highestLevelStarted;
    // Builds one entry per completed level: 2 gives "Level1" and "Level2", 0 gives none.
    for (int level = 1; level <= c.highestCompletedLevel; ++level) {
        progress.levels.emplace_back("Level" + std::to_string(level), 1, 100);
    }
    game.dataFolder().WriteRaw("data.json", engine::ToJsonText(progress));
    // Even an empty consent file does not bring the popup back to a player.
    game.dataFolder().WriteRaw("consentData.json", "{}");

    int completions = 0;
    // The callback reports that the flow is over. For a player who is not asked it must already
    // have run when this call returns; otherwise it waits for the button.
    ConsentManager::Instance()->ShowConsentFlowIfNecessary("ConsentView", [&] { ++completions; });
    UIConsentViewScript* view = engine::GameObject::FindObjectOfType<UIConsentViewScript>();
    ASSERT_EQ(view != nullptr, c.asks);
    EXPECT_EQ(completions, c.asks ? 0 : 1);
    // The remaining steps need an open popup, so cases that are not asked end here.
    if (view == nullptr) return;

    // No frame is stepped before the checks that follow, so the click itself has to store the
    // answer and run the callback.
    view->actionButton.Get()->Click();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ConsentManager::Instance()->GetAgePrivacyAndTermsConsentStatus(), "yes");
    EXPECT_EQ(StoredRecord().agePrivacyAndTermsConsent->consentStatus, "yes");
    // Accepting tells no service; the frame sends the stored answer when it starts.
    EXPECT_TRUE(analytics.events.empty());
    // The popup is gone only after the next frame.
    game.Step();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<UIConsentViewScript>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByProgress, ConsentFlowTest,
                         ::testing::Values(FlowCase{"fresh player", 0, 0, true},
                                           FlowCase{"started a level", 3, 0, false},
                                           FlowCase{"completed a level", 0, 2, false},
                                           FlowCase{"started and completed", 5, 4, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows no spaces in parameter names, so "fresh player"
                             // becomes "fresh_player".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ConsentManagerTest, RefusingAnalyticsIsCountedBeforeCollectionStops) {
    ConsentManager* manager = ConsentManager::Instance();
    // Leaves only what the answer itself causes, whatever the manager sent when it was created.
    analytics.collectionSwitches.clear();
    attribution.calls.clear();
    manager->SetAnalyticsConsentStatus("no", true);

    ASSERT_EQ(EventNames(), std::vector<std::string>{"ConsentStatus_Analytics"});
    EXPECT_EQ(EventStatus(0), "no");
    // The property states the refusal, so an answer of "no" appears as "true".
    EXPECT_EQ(analytics.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"disabledAnalyticsConsent", "true"}}));
    EXPECT_EQ(analytics.collectionSwitches, std::vector<bool>{false});
    EXPECT_EQ(attribution.calls, std::vector<std::string>{"AnonymizeUser(true)"});
    EXPECT_TRUE(log.Contains("[CM] Passing analytics consent status FALSE"));

    analytics.events.clear();
    manager->SetAnalyticsConsentStatus("yes", true);
    // Only the events were cleared, so the switch from the refusal is still first in the list.
    EXPECT_EQ(analytics.collectionSwitches, (std::vector<bool>{false, true}));
    ASSERT_EQ(EventNames(), std::vector<std::string>{"ConsentStatus_Analytics"});
    EXPECT_EQ(EventStatus(0), "yes");
}

// Advertising answers never appear as events here; only a refusal is told, as a user property.
// Terms answers are the reverse: an event and no property check.
TEST_F(ConsentManagerTest, AdvertisingAndTermsAnswersTellOnlyWhatTheyMust) {
    ConsentManager* manager = ConsentManager::Instance();
    manager->SetAdConsentStatus("yes", true);
    EXPECT_TRUE(analytics.userProperties.empty());
    manager->SetAdConsentStatus("no", true);
    EXPECT_EQ(analytics.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"disabledAdConsent", "true"}}));
    EXPECT_TRUE(analytics.events.empty());

    // The second argument decides whether an answer is reported. With false it is stored silently;
    // the same answer given again with true is then sent, although nothing changed.
    manager->SetPrivacyNoticeConsentStatus("yes", false);
    EXPECT_TRUE(analytics.events.empty());
    manager->SetPrivacyNoticeConsentStatus("yes", true);
    ASSERT_EQ(EventNames(), std::vector<std::string>{"ConsentStatus_Terms"});
    EXPECT_EQ(EventStatus(0), "yes");
}

TEST_F(ConsentManagerTest, StartOfGameSendsOnlyAnsweredStatuses) {
    ConsentManager* manager = ConsentManager::Instance();
    manager->SendConsentInformationToFirebase();
    EXPECT_TRUE(analytics.events.empty());

    manager->SetPrivacyNoticeConsentStatus("yes", false);
    manager->SendConsentInformationToFirebase();
    // Analytics is still unanswered and is left out rather than sent with an empty status.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ConsentStatus_Terms"});

    analytics.events.clear();
    manager->SetAnalyticsConsentStatus("no", false);
    manager->SendConsentInformationToFirebase();
    // Analytics comes first although terms were answered earlier, so the order does not follow the
    // order of answering.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ConsentStatus_Analytics", "ConsentStatus_Terms"}));
}

TEST_F(ConsentManagerTest, ClearingDeletesTheFileAndForgetsTheAnswers) {
    ConsentManager* manager = ConsentManager::Instance();
    manager->SetPrivacyNoticeConsentStatus("yes", false);
    manager->ClearConsentAndDeleteConsentFile();
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf("consentData.json")));
    EXPECT_EQ(manager->GetAgePrivacyAndTermsConsentStatus(), "");
    // Clearing does not leave a bare record: the items keep their current texts, and only the
    // answers are gone.
    EXPECT_EQ(manager->GetConsentStatus().agePrivacyAndTermsConsent->consentText,
              ConsentTexts::TermsConsentText(ConsentSettings::Current()));
}

}  // namespace
