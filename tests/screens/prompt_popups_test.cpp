#include "screens/prompt_popups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/url.h"
#include "game_testing/game_run.h"
#include "frame/game_manager.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "ui/popup_details.h"

namespace {

class PromptPopupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Analytics::Install(&analytics);
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
        game.Step();
        analytics.events.clear();
    }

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
    GameManager::instance->shouldLoadInGameSave = true;
    details->actionChoiceButtons->NegativeActionOnClick();
    EXPECT_EQ(LastOutcome(), "no");
    EXPECT_FALSE(GameManager::instance->shouldLoadInGameSave);
    EXPECT_FALSE(GameManager::instance->sceneTransitionInProgress);

    details->actionChoiceButtons->PositiveActionOnClick();
    EXPECT_EQ(LastOutcome(), "yes");
    EXPECT_TRUE(GameManager::instance->shouldLoadInGameSave);
    EXPECT_TRUE(GameManager::instance->sceneTransitionInProgress);
    EXPECT_EQ(GameManager::instance->sceneToOpen, "Play");
}

TEST_F(PromptPopupsTest, LowStorageWarningPointsToTheHelpPage) {
    std::vector<std::string> opened;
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

}  // namespace
