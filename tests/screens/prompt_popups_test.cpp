/*
 * Checks the question and information popups that can come up outside a level, such as resuming a
 * saved level, rating the game or allowing notifications. Some tests only build a popup record and
 * read its texts, while others show the popup and follow its callbacks. The game runs up to the
 * menu, with fakes recording analytics and notifications, and an opener that collects web
 * addresses instead of opening them. Where a request takes a next step from its caller, the tests
 * count how often it runs, since it must run once however often the buttons are pressed.
 */
#include "screens/prompt_popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/url.h"
#include "game_testing/game_run.h"
#include "frame/game_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/notifications/fake_notifications.h"
#include "platform/notifications/notifications.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

class PromptPopupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Analytics::Install(&analytics);
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
        game.Step();
        // Drops the events of the launch, so that tests see only what their own popups send.
        analytics.events.clear();
    }

    // Searches from the newest event back, so after several answers it returns the latest. The
    // outcome is read as the first parameter of the event and has to be a string, or std::get
    // throws. An empty text means that no answer was sent.
    std::string LastOutcome() const {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it) {
            if (it->name != "InGameLoadOutcome") continue;
            return std::get<std::string>(it->parameters.front().value);
        }
        return "";
    }

    game_testing::GameRun game;
    platform::FakeAnalytics analytics;
};

// Negative numbers stand for the special modes, -2 for the league and -1 for the daily puzzle, and
// get their own names. Other numbers are put into the question as they are, as with 27.
TEST_F(PromptPopupsTest, ResumeOfferNamesTheSavedLevel) {
    struct Case {
        int gameLevel;
        const char* question;
    };
    const std::vector<Case> cases = {
        {-2, "Continue playing Champion's League from previous session?"},
        {-1, "Continue playing Daily Puzzle from previous session?"},
        {27, "Continue playing Level 27 from previous session?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameLevel);
        const auto details = PromptPopups::LoadInGameSavePopupDetails(c.gameLevel);
        EXPECT_EQ(details->title, "Continue Level?");
        EXPECT_FALSE(details->isCloseButtonVisible);
        EXPECT_EQ(details->messageAbove, c.question);
        ASSERT_NE(details->actionChoiceButtons, nullptr);
        EXPECT_EQ(details->actionChoiceButtons->negativeActionText, "No");
        EXPECT_EQ(details->actionChoiceButtons->positiveActionText, "Yes");
    }
}

TEST_F(PromptPopupsTest, YesResumesInThePlaySceneAndNoForgetsTheSave) {
    const auto details = PromptPopups::LoadInGameSavePopupDetails(5);
    // Set first, so that "No" has something to clear.
    GameManager::instance->shouldLoadInGameSave = true;
    details->actionChoiceButtons->NegativeActionOnClick();
    EXPECT_EQ(LastOutcome(), "no");
    EXPECT_FALSE(GameManager::instance->shouldLoadInGameSave);
    EXPECT_FALSE(GameManager::instance->sceneTransitionInProgress);

    // The flag is false after the "No" above, so finding it true again shows that "Yes" sets it
    // itself.
    details->actionChoiceButtons->PositiveActionOnClick();
    EXPECT_EQ(LastOutcome(), "yes");
    EXPECT_TRUE(GameManager::instance->shouldLoadInGameSave);
    EXPECT_TRUE(GameManager::instance->sceneTransitionInProgress);
    EXPECT_EQ(GameManager::instance->sceneToOpen, "Play");
}

TEST_F(PromptPopupsTest, LowStorageWarningPointsToTheHelpPage) {
    std::vector<std::string> opened;
    // The lambda refers to the local list, so the opener has to be reset before the test returns.
    engine::Url::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    const auto details = PromptPopups::LowStorageSpacePopupDetails();
    EXPECT_EQ(details->title, "Warning");
    EXPECT_FALSE(details->isCloseButtonVisible);
    EXPECT_FALSE(details->symbolAnimate);
    EXPECT_EQ(details->messageAbove, "<color=#EC930E>Low Storage Space Detected</color>");
    EXPECT_EQ(details->messageSmallPrint,
              "Please make sure that your device has at least 200 MB free space. If you do not free up more space, "
              "you may lose your progress and experience errors.");
    EXPECT_EQ(details->negativeActionButtonText, "Continue");
    EXPECT_EQ(details->secondaryActionButtonText, "How to free up space");
    details->secondaryActionButtonOnClick();
    EXPECT_EQ(opened, std::vector<std::string>{PromptPopups::kOtherStorageHelpUrl});
    engine::Url::Reset();
}

// Records the addresses handed to the system and the caller's next steps.
class PromptRequestsTest : public PromptPopupsTest {
  protected:
    // The base set-up has to run first, because it launches the game these tests need. The opener
    // returns true, as if the address had been opened.
    void SetUp() override {
        PromptPopupsTest::SetUp();
        engine::Url::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    // The opener holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed. The framework calls this even when an assertion ended the test early.
    void TearDown() override { engine::Url::Reset(); }

    std::shared_ptr<PopupDetails> Shown() const { return UIPopupScript::Instance()->currentPopupDetails; }
    // Each call returns a new function that raises the same counter. It refers to the fixture and
    // must not be called after the test ends.
    std::function<void()> Next() {
        return [this] { ++completions; };
    }

    std::vector<std::string> opened;
    int completions = 0;
};

// Two questions follow each other, and only the second leads to a page. A player who dislikes the
// game but answers "Yes" next sees "Sorry to hear that!" and then the support page; one who likes
// it and agrees gets the store page. "No" to the second question opens nothing.
TEST_F(PromptRequestsTest, RatingRequestAnswersLeadToTheirPages) {
    struct Case {
        bool likes;
        bool yes;
        const char* secondTitle;
        std::vector<std::string> pages;
    };
    const std::string store = "market://details?id=com.quillmoor.pomberly";
    const std::vector<Case> cases = {
        {false, false, "Sorry to hear that!", {}},
        {false, true, "Sorry to hear that!", {PromptPopups::kSupportUrl}},
        {true, false, "Great!", {}},
        {true, true, "Great!", {store}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.secondTitle) + (c.yes ? " yes" : " no"));
        opened.clear();
        completions = 0;
        PromptPopups::ShowRatingRequest(store, Next());
        ASSERT_EQ(Shown()->title, "Hi There!");
        EXPECT_EQ(Shown()->message, "Do you like this game?");
        EXPECT_FALSE(Shown()->isCloseButtonVisible);
        const auto first = Shown()->actionChoiceButtons;
        (c.likes ? first->PositiveActionOnClick : first->NegativeActionOnClick)();
        // The caller's next step has to wait for the second answer, not the first.
        EXPECT_EQ(completions, 0);
        ASSERT_EQ(Shown()->title, c.secondTitle);
        EXPECT_FALSE(Shown()->isCloseButtonVisible);
        const auto second = Shown()->actionChoiceButtons;
        EXPECT_EQ(second->positiveActionText, c.likes ? "Sure!" : "Yes");
        // Copied out of the record, so it can be pressed twice even though the first press closes
        // the popup.
        const auto answer = c.yes ? second->PositiveActionOnClick : second->NegativeActionOnClick;
        answer();
        answer();
        EXPECT_EQ(completions, 1);
        // A second press neither opens the page again nor repeats the next step.
        EXPECT_EQ(opened, c.pages);
        // Gives the popup time to close, so that the next case starts with none open.
        game.Step(40);
        EXPECT_FALSE(UIPopupScript::Instance()->IsPopupOpen());
    }
}

// Closing the popup counts as an answer too: both buttons ask the system for permission, then
// schedule and go on to the caller's next step.
TEST_F(PromptRequestsTest, NotificationRequestSchedulesWithEitherButtonOnce) {
    platform::FakeNotifications notifications;
    platform::Notifications::Install(&notifications);
    for (const bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose ? "close" : "OK");
        notifications.calls.clear();
        // Put back for each pass, because the first one has already asked for permission.
        notifications.permission = platform::NotificationPermissionStatus::NotRequested;
        completions = 0;
        PromptPopups::ShowNotificationRequestPopup(Next());
        const auto details = Shown();
        EXPECT_EQ(details->title, "Stay Updated");
        EXPECT_EQ(details->message, "<color=#3b8f16>Allow notifications</color>\nto get updates on daily gifts!");
        EXPECT_TRUE(details->isCloseButtonVisible);
        EXPECT_EQ(details->actionButtonText, "OK");
        const auto press = viaClose ? details->closeButtonOnClick : details->actionButtonOnClick;
        press();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(notifications.calls.front(), "RequestPermission");
        // One "CancelAll" stands for one round of scheduling, so a second round would show up
        // here.
        EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "CancelAll"), 1);
        EXPECT_TRUE(ProgressManager::Instance()->GetHasSentNotificationsBefore());
        game.Step(3);
    }
    // The fake is a local of this test and has to be uninstalled before it goes out of scope.
    platform::Notifications::Install(nullptr);
}

TEST_F(PromptRequestsTest, BetaInvitationNotesWhenItWasShown) {
    // Set before the popup is shown, since that is the moment the progress notes.
    game.clock().SetUnixSeconds(1'780'000'000);
    PromptPopups::ShowBetaTestingPopup(Next());
    EXPECT_EQ(ProgressManager::Instance()->GetBetaTestingPopupLastShownTimestamp(), 1'780'000'000);
    EXPECT_EQ(Shown()->messageSmallPrint, "Would you be interested in being a beta tester for Pomberly?");
    Shown()->closeButtonOnClick();
    Shown()->actionChoiceButtons->PositiveActionOnClick();
    // Two buttons were pressed, close and then the positive one. The next step still ran just
    // once, and the page was opened just once.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(opened, std::vector<std::string>{PromptPopups::kBetaProgrammeUrl});
}

TEST_F(PromptRequestsTest, LockedAreaSuggestsTheFirstLevelShortOfThreeStars) {
    ProgressManager* progress = ProgressManager::Instance();
    progress->ConstructDummyProgress(5, true);
    // None of the five levels is short of three stars here, so the suggestion is the level after
    // them, 5 + 1 = 6, without a hint about stars.
    EXPECT_EQ(PromptPopups::StarExampleLevel(5), (std::pair<int, std::string>{6, ""}));
    progress->ForceStarProgress(2, 1);
    progress->ForceStarProgress(3, 2);
    // Levels 2 and 3 both fall short, and the lower number wins. The hint depends on the stars
    // already won: one star leaves two or three to aim for, two stars leave only three.
    EXPECT_EQ(PromptPopups::StarExampleLevel(5), (std::pair<int, std::string>{2, " with two or three stars"}));
    // With level 2 back at three stars, the search moves on to level 3.
    progress->ForceStarProgress(2, 3);
    EXPECT_EQ(PromptPopups::StarExampleLevel(5), (std::pair<int, std::string>{3, " with three stars"}));
}

// The arguments are the stars still needed, the level to suggest and the hint in the form
// StarExampleLevel returns it. The hint brings its own leading space, so an empty one leaves no
// gap behind the level.
TEST_F(PromptRequestsTest, LockedAreaCountsTheMissingStars) {
    const auto one = PromptPopups::LockedByStarsDetails(1, 2, " with two or three stars");
    EXPECT_EQ(one->title, "Locked");
    EXPECT_EQ(one->messageSmallPrint, "Collect <color=#EC930E>1 more star</color> to unlock higher levels!");
    EXPECT_NE(one->infoText->find("<color=#EC930E>level 2</color><color=#EC930E> with two or three stars</color>."),
              std::string::npos);
    // One star is written in the singular, any higher count such as 4 in the plural.
    EXPECT_EQ(PromptPopups::LockedByStarsDetails(4, 7, "")->messageSmallPrint,
              "Collect <color=#EC930E>4 more stars</color> to unlock higher levels!");
}

TEST_F(PromptRequestsTest, OpenMapShowsNewLevelsOrComingSoon) {
    const auto reload = PromptPopups::CloudBarrierInfoDetails(true);
    EXPECT_EQ(reload->title, "New Levels");
    EXPECT_EQ(reload->actionButtonText, "Reload Levels");
    EXPECT_EQ(reload->messageSmallPrint, "Press Reload Levels to check for updates!");
    // Reloading means going back through the menu scene, so the scene asked for is checked and not
    // a download.
    reload->actionButtonOnClick();
    EXPECT_EQ(GameManager::instance->sceneToOpen, "Menu");
    const auto soon = PromptPopups::CloudBarrierInfoDetails(false);
    EXPECT_EQ(soon->title, "Coming Soon");
    EXPECT_EQ(soon->messageAbove, "Thanks for playing!");
    EXPECT_TRUE(soon->isCloseButtonVisible);
}

TEST_F(PromptRequestsTest, PausedGameWithoutASaveOnlySaysSo) {
    PromptPopups::ShowGamePausedPopup();
    // The request opened nothing here, so the text is checked on a record built directly.
    EXPECT_FALSE(UIPopupScript::Instance()->IsPopupOpen());
    const auto paused = PromptPopups::GamePausedDetails();
    EXPECT_EQ(paused->messageAbove, "Your game has been saved.");
    const auto sticker = PromptPopups::SeasonalEventStickerTutorialDetails("sticker");
    EXPECT_EQ(sticker->symbol, "sticker");
    EXPECT_FALSE(sticker->isCloseButtonVisible);
}

}  // namespace
