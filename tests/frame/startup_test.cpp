/*
 * Runs the game from launch into the menu and checks the consent popup, the order of the logged
 * steps, when the managers come to exist and what reaches analytics. The fixture installs a fake
 * analytics backend before the game is launched, so a test first sets replies or writes saved
 * progress, then launches, then steps frames. A fresh install waits at the terms popup until it is
 * accepted, while saved progress skips it. Results are read from the scene name, the instance
 * pointers, the captured log, the fake's records and the stored consent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/initial_loader_script.h"
#include "frame/menu_manager.h"
#include "frame/sound_manager.h"
#include "frame/sprite_atlas_binder.h"
#include "frame/vibration_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/consent_data.h"
#include "services/consent_manager.h"
#include "services/game_notifications_script.h"
#include "services/iap_manager.h"
#include "services/ui_consent_view_script.h"

namespace {

// Upper bound in frames for reaching the menu. It also serves as the waiting time that shows the
// menu does not open while the popup is unanswered.
constexpr int kFramesToMenu = 20;

class StartupTest : public ::testing::Test {
  protected:
    // The constructor body runs after the members are built, so the fake is complete when its
    // address is handed over, and no test has launched the game yet.
    StartupTest() { platform::Analytics::Install(&analytics); }

    // A fresh install up to the menu: the terms popup is accepted on the first frame.
    bool AcceptTermsAndOpenMenu() {
        game.Launch();
        game.Step();
        UIConsentViewScript* view = ConsentView();
        // Reports failure through the return value because a fatal assertion needs a function that
        // returns void. Callers wrap the call in ASSERT_TRUE.
        if (view == nullptr) return false;
        view->actionButton.Get()->Click();
        return game.StepUntilScene("Menu", kFramesToMenu);
    }

    bool InScene(const char* name) const { return engine::SceneManager::ActiveSceneName() == name; }

    UIConsentViewScript* ConsentView() const {
        return engine::GameObject::FindObjectOfType<UIConsentViewScript>();
    }

    // Positions of the texts in the log, in the log's order; -1 when missing.
    std::vector<long> PositionsInLog(const std::vector<std::string>& texts) const {
        std::vector<long> positions;
        const auto& entries = log.entries();
        for (const std::string& text : texts) {
            // Matches the whole text of an entry and takes the first hit, so a step logged twice
            // counts at its earliest position.
            const auto found = std::find_if(entries.begin(), entries.end(),
                                            [&](const auto& entry) { return entry.text == text; });
            // The iterator difference is a zero-based index: a text in the third entry gives 2.
            positions.push_back(found == entries.end() ? -1 : found - entries.begin());
        }
        return positions;
    }

    // Counts whole-text matches, which shows a repeated step that PositionsInLog would hide.
    long CountInLog(const std::string& text) const {
        return std::count_if(log.entries().begin(), log.entries().end(),
                             [&](const auto& entry) { return entry.text == text; });
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
};

// Follows the popup from the first frame through a wait without an answer to the click, then reads
// the stored choice back from disk.
TEST_F(StartupTest, FreshInstallAsksForTheTermsBeforeTheMenuLoads) {
    game.Launch();
    game.Step();

    ASSERT_TRUE(InScene("InitialLoaderScene"));
    const auto* loader = engine::GameObject::FindObjectOfType<InitialLoaderScript>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->loadingText.Get()->text(), "Loading...");
    UIConsentViewScript* view = ConsentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->genericTitleText.Get()->text(), "Terms of Use");
    ASSERT_TRUE(view->actionButton.Get()->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->actionButtonText.Get()->text(), "Accept");
    EXPECT_FALSE(view->secondaryActionButton.Get()->gameObject()->activeSelf());

    // The popup has no other way out: the menu waits for the answer.
    game.Step(kFramesToMenu);
    EXPECT_TRUE(InScene("InitialLoaderScene"));
    // The root object must not exist yet either, so nothing of the menu has been set up behind the
    // popup.
    EXPECT_EQ(GameManager::instance, nullptr);

    view->actionButton.Get()->Click();
    ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToMenu));
    game.Step(3);

    // Parsing the raw file proves that the choice was written out and not just held in memory. The
    // parse result is asserted first because the checks below read its value.
    auto stored = engine::FromJsonText<ConsentData>(game.dataFolder().ReadRaw("consentData.json"));
    ASSERT_TRUE(stored.ok()) << stored.error();
    EXPECT_EQ(stored.value().agePrivacyAndTermsConsent->consentStatus, "yes");
    // Accepting covers the terms alone. The analytics and ad answers stay empty, which stands for
    // unanswered.
    EXPECT_EQ(stored.value().analyticsConsent->consentStatus, "");
    EXPECT_EQ(stored.value().adConsent->consentStatus, "");
    EXPECT_EQ(stored.value().consentTextVersion, "2023-10-16");
    EXPECT_EQ(ConsentView(), nullptr);
    EXPECT_NE(engine::GameObject::Find("MenuCanvas"), nullptr);
    // 2024-01-01 lies in the New Year event, which keeps the normal background.
    EXPECT_NE(engine::GameObject::Find("MenuBackgroundNormal"), nullptr);
}

TEST_F(StartupTest, PlayerWithProgressGoesStraightToTheMenu) {
    // The progress has to be on disk before Launch, since the decision to skip the popup falls
    // within the first frame.
    game.WritePlayedProgress();
    game.Launch();
    game.Step();

    EXPECT_EQ(ConsentView(), nullptr);
    EXPECT_TRUE(log.Contains("[Consent] Skipping consent flow..."));
    // Activation waits for the load to pass 0.8, a few frames in.
    ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToMenu));
    EXPECT_NE(GameManager::instance, nullptr);
}

TEST_F(StartupTest, LogsTheStartUpStepsInOrderAndSetsTheMenuUpOnce) {
    ASSERT_TRUE(AcceptTermsAndOpenMenu());
    game.Step(10);

    const std::vector<std::string> steps = {
        "Try to read Consent file",
        "Consent file not found, trying to read Corona Consent instead",
        "Failed to recover Consent from corona file, generating Consent from scratch",
        "[Consent] Initializing consent flow...",
        "[Consent] Trying to show consent flow...",
        "[Consent] Saving terms & privacy consent status: yes",
        "Target frame rate: 60",
        "Helper.GetDeviceTargetFrameRate(): 60",
        "Display refresh rate: 60",
        // The stored choice reaches the services before the menu can send anything.
        "[CM] Passing analytics consent status TRUE",
        "GameManager is now Initializing scene Menu",
        "Attempted to send Consent information to Firebase",
        "[Notifications] Initializing...",
    };
    const std::vector<long> positions = PositionsInLog(steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // A missing step has position -1. Without this stop, the step after it would pass the
        // order check against -1.
        ASSERT_GE(positions[i], 0);
        if (i > 0) {
            // Positions must rise strictly: 4, 9, 7 would fail at the third step because 7 is not
            // above 9.
            EXPECT_GT(positions[i], positions[i - 1]);
        }
    }
    // Set up by the root object's creation, not again by the scene-loaded event.
    EXPECT_EQ(CountInLog("GameManager is now Initializing scene Menu"), 1);
}

// Looks at the instance pointers at three moments: after the first frame, while the menu is being
// set up, and one frame after the menu scene is reached.
TEST_F(StartupTest, CreatesEachManagerAtItsStepOfStartUp) {
    game.WritePlayedProgress();
    struct AtMenuSetUp {
        bool seen = false;
        bool loaderManagers = false;
        bool rootObjectManagers = false;
        bool firstFrameObjects = false;
    } atMenu;
    // The sink runs while the line is being logged, so it catches the managers in the middle of a
    // frame, which a check between two steps could not do.
    engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        if (text != "GameManager is now Initializing scene Menu") return;
        atMenu.seen = true;
        atMenu.loaderManagers = SoundManager::instance != nullptr && VibrationManager::instance != nullptr &&
                                IAPManager::instance != nullptr;
        atMenu.rootObjectManagers = CloudSaveManager::instance != nullptr && RewardManager::instance != nullptr &&
                                    TimedChallengeManager::instance != nullptr && MenuManager::instance != nullptr;
        // Joined with "or", unlike the groups above, because the test expects false: one of the
        // two existing too early is enough to fail.
        atMenu.firstFrameObjects = AppsFlyerObject::instance != nullptr || GameNotificationsScript::instance != nullptr;
    });

    game.Launch();
    game.Step();
    // The first scene: the console before anything logs, the binder, and the
    // consent manager and progress store at their first use.
    EXPECT_NE(DebugConsole::instance, nullptr);
    EXPECT_NE(SpriteAtlasBinder::instance, nullptr);
    EXPECT_NE(ConsentManager::instance, nullptr);
    EXPECT_NE(ProgressManager::instance, nullptr);
    EXPECT_EQ(SoundManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance, nullptr);

    ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToMenu));
    // Without this, a log line that was not seen would leave firstFrameObjects false and let that
    // expectation pass for nothing.
    ASSERT_TRUE(atMenu.seen);
    EXPECT_TRUE(atMenu.loaderManagers);
    EXPECT_TRUE(atMenu.rootObjectManagers);
    EXPECT_FALSE(atMenu.firstFrameObjects);

    game.Step();
    EXPECT_NE(AppsFlyerObject::instance, nullptr);
    ASSERT_NE(GameNotificationsScript::instance, nullptr);
    EXPECT_TRUE(GameNotificationsScript::instance->notificationsManager.Get()->initialized());
    // The progress store made in the first scene is still the one in use; the menu did not build a
    // second.
    EXPECT_EQ(ProgressManager::timesInstantiated, 1);
}

TEST_F(StartupTest, FirstFrameStartsTheServicesAndSendsTheStoredConsent) {
    ASSERT_TRUE(AcceptTermsAndOpenMenu());
    game.Step(3);

    EXPECT_EQ(analytics.dependencyChecks, 1);
    // Collection follows the stored consent from its first switch on (it is
    // never switched on before the choice is known): unanswered counts as yes.
    ASSERT_FALSE(analytics.collectionSwitches.empty());
    // The first and last switches are checked separately, so neither an early "off" nor a later
    // reversal goes unnoticed.
    EXPECT_EQ(analytics.collectionSwitches.front(), true);
    EXPECT_EQ(analytics.collectionSwitches.back(), true);
    std::vector<std::string> names;
    // A vector keeps repeated names, so the counts below also catch an event that was sent twice.
    for (const auto& event : analytics.events) names.push_back(event.name);
    // Accepting the terms sends nothing; the frame sends the stored terms answer.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ConsentStatus_Terms"), 1);
    // The analytics question was not answered, so there is no answer to send, even though
    // collection is on.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ConsentStatus_Analytics"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MenuScreenOpen"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "AppOpen"), 1);
}

TEST_F(StartupTest, FailedDependencyCheckLeavesTheServicesUnusable) {
    // The failing reply is set before Launch so that it is in place whenever start up asks for it.
    analytics.dependencyReplies.SetStanding(
        platform::TaskResult<platform::DependencyStatus>::Completed(platform::DependencyStatus::UnavailableMissing));
    game.WritePlayedProgress();
    game.Launch();
    // The failed check must not hold up the menu; it shows in the error log and in the missing
    // events.
    ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToMenu));
    game.Step(3);

    const auto errors = log.Messages(engine::LogLevel::Error);
    // Matches by prefix, leaving open the status text after the colon.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) { return e.starts_with("Could not resolve all Firebase dependencies: "); }),
              errors.end());
    EXPECT_FALSE(FirebaseHelper::IsSafeToCallFirebase());
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "AppOpen"), 0);
}

}  // namespace
