/*
 * Exercises the consent steps around ads: the popup and what it stores, the steps that just call
 * their continuation, the quarter-second delay, the region test and deleting the consent file. The
 * tests call ConsentManager directly, without launching the game, and watch the effects through
 * the fake analytics, the log and consentData.json. The view is looked up again when needed,
 * because it vanishes after an answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_env.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/attribution/fake_attribution.h"
#include "services/consent_manager.h"
#include "services/consent_settings.h"
#include "services/consent_texts.h"
#include "services/ui_consent_view_script.h"

namespace {

class ConsentAdStepsTest : public ::testing::Test {
  protected:
    ConsentAdStepsTest() {
        platform::Analytics::Install(&analytics);
        platform::Attribution::Install(&attribution);
    }

    // Null while no consent view exists, which the tests use to check that it has closed.
    static UIConsentViewScript* View() { return engine::GameObject::FindObjectOfType<UIConsentViewScript>(); }
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeSelf(); }
    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text.Get()->text(); }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
    platform::FakeAttribution attribution;
};

// Both answers run through one popup flow. The stored word, yes or no, is in memory and in the
// file right after the click, before a frame passes.
TEST_F(ConsentAdStepsTest, AdPopupStoresTheAnswerWithoutTellingTheServices) {
    struct Case {
        const char* name;
        bool accept;
        const char* stored;
    };
    for (const Case& c : {Case{"Sure", true, "yes"}, Case{"No Thanks", false, "no"}}) {
        SCOPED_TRACE(c.name);
        ConsentManager* manager = ConsentManager::Instance();
        manager->ClearConsentAndDeleteConsentFile();
        // Emptied after the consent is cleared, so whatever turns up later comes from the popup.
        analytics.userProperties.clear();
        manager->ShowCustomAdConsentPopup("ConsentView");
        UIConsentViewScript* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->genericTitleText), "Allow Personalized Ads?");
        EXPECT_EQ(TextOf(view->genericMessageText),
                  "With your consent, we collect and process certain personally identifiable information from your "
                  "device such as the advertising ID. This helps us keep Pomberly free and provide you with a "
                  "personalized ad experience.");
        EXPECT_EQ(TextOf(view->actionButtonText), "Sure");
        EXPECT_EQ(TextOf(view->secondaryActionButtonText), "No Thanks");
        ASSERT_TRUE(Shown(view->infoButton.Get()));
        view->infoButton.Get()->Click();
        EXPECT_EQ(TextOf(view->learnMoreText), ConsentTexts::AdConsentInformation(ConsentSettings::Current()));

        (c.accept ? view->actionButton : view->secondaryActionButton).Get()->Click();
        EXPECT_EQ(manager->GetAdConsentStatus(), c.stored);
        EXPECT_TRUE(game.dataFolder().ReadRaw("consentData.json").find(c.stored) != std::string::npos);
        // Not passed on: a refusal through this popup sets no user property.
        EXPECT_TRUE(analytics.userProperties.empty());
        // The view is gone after the next frame, so a step is needed before looking for it.
        game.Step();
        EXPECT_EQ(View(), nullptr);
    }
}

// The callbacks run inside the calls, without a frame step: one from RequestAttAuthorization and
// one for each value of firstLaunch make three. PassAdConsentInformation changes no analytics
// state for either outcome.
TEST_F(ConsentAdStepsTest, StepsBeforeThePopupOnlyGoOn) {
    ConsentManager* manager = ConsentManager::Instance();
    int completed = 0;
    manager->RequestAttAuthorization([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    for (bool firstLaunch : {true, false}) manager->HandleAdConsent([&] { ++completed; }, firstLaunch);
    EXPECT_EQ(completed, 3);
    const auto switchesBefore = analytics.collectionSwitches.size();
    for (bool outcome : {true, false}) manager->PassAdConsentInformation(outcome);
    EXPECT_EQ(analytics.collectionSwitches.size(), switchesBefore);
    EXPECT_TRUE(analytics.userProperties.empty());
    EXPECT_EQ(View(), nullptr);
}

TEST_F(ConsentAdStepsTest, DelayedActionWaitsAQuarterSecondOfRealTime) {
    ConsentManager* manager = ConsentManager::Instance();
    // Stopped game time must not hold it up.
    engine::Time::SetTimeScale(0);
    int completed = 0;
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    manager->ExecuteWithDelay([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(game.StepUntil([&] { return completed > 0; }, 60));
    const double waited = engine::Time::realtimeSinceStartupAsDouble() - start;
    EXPECT_GE(waited, 0.25);
    // The wait is noticed at a frame boundary, so an overshoot of up to two frames is allowed.
    EXPECT_LT(waited, 0.25 + 2.0 / engine::testing::HeadlessGame::kDefaultFrameRate);
    // Thirty more frames would reveal a second run of the action.
    game.Step(30);
    EXPECT_EQ(completed, 1);
}

// The region is the part after the underscore and before the dot: de_DE.UTF-8 gives DE. The locale
// C and an unset one log an empty region and count as not EU. GB counts as EU here, while NO does
// not.
TEST_F(ConsentAdStepsTest, EuUserByTheLocaleRegion) {
    struct Case {
        std::optional<std::string> locale;
        bool eu;
        const char* logged;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", true, "DE"}, {"en_GB.UTF-8", true, "GB"}, {"sv_SE", true, "SE"},
        {"en_US.UTF-8", false, "US"}, {"fr_CA.UTF-8", false, "CA"}, {"nb_NO.UTF-8", false, "NO"},
        {"C", false, ""},           {std::nullopt, false, ""},
    };
    // LC_ALL overrides LANG by POSIX rules, so it is unset for the whole table to let each case's
    // LANG decide.
    engine::ScopedEnv lcAll("LC_ALL", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.value_or("(unset)"));
        engine::ScopedEnv lang("LANG", c.locale);
        log.Clear();
        EXPECT_EQ(ConsentManager::IsEuUser(), c.eu);
        const std::string line = std::string("Detected user region code: ") + c.logged;
        // The whole entry must be equal: for an empty region the expected text is a prefix of the
        // other regions' lines, so a substring search would accept those too.
        EXPECT_TRUE(std::any_of(log.entries().begin(), log.entries().end(),
                                [&](const auto& entry) { return entry.text == line; }));
    }
}

// Setting the status writes the file, and deleting the file leaves the answer held in memory.
TEST_F(ConsentAdStepsTest, DeletingTheFileKeepsTheAnswers) {
    ConsentManager* manager = ConsentManager::Instance();
    manager->SetAdConsentStatus("no", false);
    ASSERT_TRUE(std::filesystem::exists(game.dataFolder().PathOf("consentData.json")));
    manager->DeleteConsentDataFile();
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf("consentData.json")));
    EXPECT_EQ(manager->GetAdConsentStatus(), "no");
}

}  // namespace
