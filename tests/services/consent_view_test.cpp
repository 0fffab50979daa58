/*
 * Drives the consent view the way a player does, by toggles and clicks, and checks what is shown,
 * what is saved and in which order. The order of saves is read from the log and matters because
 * collection may be switched on or off halfway through. Apart from one test with a fake, collected
 * events are counted as lines of the analytics file in the data folder. Toggles and closing take
 * effect on a frame, so a step follows them before the view is examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/device/url.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "frame/firebase_helper.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "services/consent_manager.h"
#include "services/consent_settings.h"
#include "services/generic_consent_popup_details.h"
#include "services/ui_consent_view_script.h"

namespace {

class ConsentViewTest : public ::testing::Test {
  protected:
    // Gives null if no view is open after the step, so callers either assert on it or use it at
    // once.
    UIConsentViewScript* OpenSettings() {
        ConsentManager::Instance()->ShowConsentSettings("ConsentView");
        game.Step();
        return View();
    }

    static UIConsentViewScript* View() { return engine::GameObject::FindObjectOfType<UIConsentViewScript>(); }
    // Row 0 is analytics and row 1 the terms. An index past the end throws.
    static UIConsentItemScript* Row(UIConsentViewScript* view, std::size_t index) {
        return view->uiConsentItems->at(index).Get();
    }
    // Also false when a parent is hidden, unlike activeSelf, which looks at the object alone.
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeInHierarchy(); }

    long LinesOf(const std::string& name) const {
        const auto path = game.dataFolder().PathOf(name);
        // The file may not exist before something has been collected, which counts as zero lines.
        if (!std::filesystem::exists(path)) return 0;
        const std::string text = game.dataFolder().ReadRaw(name);
        return std::count(text.begin(), text.end(), '\n');
    }

    // Keeps the order of the log, so comparing the list also checks which answer was saved first.
    // Entries add up over a test until the log is cleared.
    std::vector<std::string> SaveLines() const {
        std::vector<std::string> saves;
        for (const auto& entry : log.entries()) {
            if (entry.text.starts_with("[Consent] Saving ")) saves.push_back(entry.text);
        }
        return saves;
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

TEST_F(ConsentViewTest, SettingsOpenWithTheStoredAnswers) {
    struct Case {
        const char* name;
        const char* storedAnalytics;
        bool afterDamagedFile;
        bool analyticsOn;
    };
    // An unanswered row shows on by default and off once a damaged copy lies in the folder. A
    // stored answer decides on its own, so "yes" shows on despite the copy.
    const std::vector<Case> cases = {{"unanswered shows on", "", false, true},
                                     {"yes", "yes", false, true},
                                     {"no", "no", false, false},
                                     {"unanswered after a damaged file shows off", "", true, false},
                                     {"yes after a damaged file", "yes", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by an earlier case would turn the default of this one off.
        std::filesystem::remove(game.dataFolder().PathOf("consentData.json.corrupt"));
        if (c.afterDamagedFile) game.dataFolder().WriteRaw("consentData.json.corrupt", "{");
        // An empty status puts the record back to unanswered. The manager lives on through all
        // cases, so the copy has to be noticed without a restart.
        ConsentManager::Instance()->SetAnalyticsConsentStatus(c.storedAnalytics, false);
        UIConsentViewScript* view = OpenSettings();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->title.Get()->text(), "Information Sharing / \nDo Not Sell My Info");
        EXPECT_EQ(view->acceptButtonText.Get()->text(), "Save Choices");
        ASSERT_EQ(view->uiConsentItems->size(), 2u);
        EXPECT_EQ(Row(view, 0)->GetState(), c.analyticsOn);
        EXPECT_TRUE(Row(view, 0)->GetIsOptional());
        EXPECT_FALSE(Row(view, 1)->GetIsOptional());
        EXPECT_FALSE(view->genericPopupPanel.Get()->activeInHierarchy());
        // Otherwise the search for a view in the next case could find this one.
        engine::Object::Destroy(view->gameObject());
        game.Step();
    }
}

TEST_F(ConsentViewTest, CannotBeSavedWithTheTermsOff) {
    UIConsentViewScript* view = OpenSettings();
    ASSERT_TRUE(Shown(view->acceptButton.Get()));
    EXPECT_FALSE(Shown(view->acceptButtonDeactivated.Get()));

    UIConsentItemScript* terms = Row(view, 1);
    // Held by value, so it keeps the starting position while the row moves.
    const engine::Vec3 restingPlace = terms->transform()->localPosition();
    terms->toggle.Get()->SetIsOn(false);
    // The two buttons trade places on the frame after the toggle, not at once.
    game.Step();
    EXPECT_FALSE(Shown(view->acceptButton.Get()));
    ASSERT_TRUE(Shown(view->acceptButtonDeactivated.Get()));

    view->acceptButtonDeactivated.Get()->Click();
    // Looks at the row in mid-shake. By 0.7 seconds in all it must be back at exactly its old
    // place, so the shake may leave no offset behind.
    game.StepSeconds(0.1);
    // The switched-off row shakes; the analytics row, still on, stays put.
    EXPECT_NE(terms->transform()->localPosition().x, restingPlace.x);
    EXPECT_EQ(Row(view, 0)->transform()->localPosition().x, restingPlace.x);
    game.StepSeconds(0.6);
    EXPECT_EQ(terms->transform()->localPosition().x, restingPlace.x);
    EXPECT_TRUE(SaveLines().empty());
    // The refused click leaves the same view open, with nothing saved.
    EXPECT_EQ(View(), view);

    terms->toggle.Get()->SetIsOn(true);
    game.Step();
    EXPECT_TRUE(Shown(view->acceptButton.Get()));
}

TEST_F(ConsentViewTest, TurningAnalyticsOffWarnsAndThenStopsCollection) {
    UIConsentViewScript* view = OpenSettings();
    Row(view, 0)->toggle.Get()->SetIsOn(false);
    game.Step();

    // With analytics off, accepting only opens the warning; nothing is saved until the player
    // continues.
    view->acceptButton.Get()->Click();
    ASSERT_TRUE(view->warning.Get()->activeSelf());
    EXPECT_TRUE(SaveLines().empty());
    view->warningBackButton.Get()->Click();
    EXPECT_FALSE(view->warning.Get()->activeSelf());
    // Going back must not undo the choice: analytics stays off and terms stay on.
    EXPECT_FALSE(Row(view, 0)->GetState());
    EXPECT_TRUE(Row(view, 1)->GetState());

    view->acceptButton.Get()->Click();
    ASSERT_TRUE(view->warning.Get()->activeSelf());
    // Counted after the warning opens, so the difference later covers the saving alone.
    const long linesBefore = LinesOf("analytics.jsonl");
    view->warningContinueButton.Get()->Click();
    // Analytics comes last here, because its refusal stops collection and the answers before it
    // would otherwise go unrecorded. Advertising is saved as "no" although the view has no row for
    // it.
    EXPECT_EQ(SaveLines(), (std::vector<std::string>{"[Consent] Saving terms & privacy consent status: yes",
                                                     "[Consent] Saving ad consent status: no",
                                                     "[Consent] Saving analytics consent status: no"}));
    // The last lines collected: the terms answer, the advertising and the
    // analytics refusals as user properties, and the analytics refusal itself.
    const long linesAfterSave = LinesOf("analytics.jsonl");
    EXPECT_EQ(linesAfterSave, linesBefore + 4);
    game.Step();
    EXPECT_EQ(View(), nullptr);

    // An ordinary game event after the refusal; the line count must not move.
    FirebaseHelper::Log("LevelStarted");
    EXPECT_EQ(LinesOf("analytics.jsonl"), linesAfterSave);
}

TEST_F(ConsentViewTest, ReenablingAnalyticsSavesItFirstSoTheTermsAnswerIsCollected) {
    platform::FakeAnalytics analytics;
    platform::Analytics::Install(&analytics);
    // Starts from a refusal that was passed on, so collection is off before the view opens.
    ConsentManager::Instance()->SetAnalyticsConsentStatus("no", true);
    analytics.events.clear();

    UIConsentViewScript* view = OpenSettings();
    ASSERT_FALSE(Row(view, 0)->GetState());
    Row(view, 0)->toggle.Get()->SetIsOn(true);
    game.Step();
    // Drops earlier entries, so the list below holds the saves of this click only.
    log.Clear();
    // Turning analytics on needs no warning, so this one click saves everything.
    view->acceptButton.Get()->Click();

    // The reverse of the order used for a refusal: analytics goes first so that collection is on
    // again when the terms event is sent.
    EXPECT_EQ(SaveLines(), (std::vector<std::string>{"[Consent] Saving analytics consent status: yes",
                                                     "[Consent] Saving ad consent status: no",
                                                     "[Consent] Saving terms & privacy consent status: yes"}));
    EXPECT_EQ(analytics.collectionSwitches.back(), true);
    // Three answers are saved but two events sent, since the advertising refusal does not produce
    // an event.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "ConsentStatus_Analytics");
    EXPECT_EQ(analytics.events[1].name, "ConsentStatus_Terms");
    // The fake is a local variable, so it is taken out before it goes out of scope.
    platform::Analytics::Install(nullptr);
}

TEST_F(ConsentViewTest, GenericPopupShowsAButtonOnlyWithBothTextAndAction) {
    ConsentManager::Instance();
    // Built straight from the template rather than by the manager, so the test can choose the
    // details itself.
    engine::GameObject* object = engine::Templates::Instantiate("ConsentView");
    auto* view = object->GetComponent<UIConsentViewScript>();
    GenericConsentPopupDetails details;
    details.title = "Hello";
    // Has a text but no action, so its button must stay hidden. The secondary button gets both and
    // is shown.
    details.actionButtonText = "Accept";
    details.secondaryActionButtonText = "Later";
    int later = 0;
    details.secondaryActionButtonOnClick = [&] { ++later; };
    view->ShowGenericConsentPopup(details);

    EXPECT_FALSE(view->actionButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(view->secondaryActionButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(view->genericMessageText.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(view->infoButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(view->termsPanel.Get()->activeSelf());
    view->secondaryActionButton.Get()->Click();
    EXPECT_EQ(later, 1);
    // No frame has passed since the click, so the object can still be asked; it is only marked for
    // removal.
    EXPECT_TRUE(object->destroyRequested());
}

TEST_F(ConsentViewTest, LinksOpenOnlyTheSettingsPages) {
    std::vector<std::string> opened;
    // Records addresses instead of opening them, and returns true to report success.
    engine::Url::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const ConsentSettings& settings = ConsentSettings::Current();
    struct Case {
        std::string address;
        bool opens;
    };
    // The settings' own addresses open; a foreign one, one with plain http, a local file and an
    // empty text do not.
    const std::vector<Case> cases = {
        {settings.termsUrl, true},
        {settings.privacyUrl, true},
        {settings.partners.front().privacyPolicyUrl, true},
        {"https://example.com/elsewhere", false},
        {"http://www.quillmoor.com/pomberly/terms", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        EXPECT_EQ(settings.OpenKnownAddress(c.address), c.opens);
        // The return value and the opener must agree: a refused address may not reach the opener
        // at all.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    // The opener refers to the local list above, so it is removed before that list is gone.
    engine::Url::Reset();
}

}  // namespace
