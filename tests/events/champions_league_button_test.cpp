/*
 * Checks the league button in two ways. A table drives the static function that picks the button's
 * mode from the time to the next release and the player's progress. The other tests create real
 * buttons in the map's side panel, call Setup before anything else, and follow what they open: the
 * high-score step, the status popup and the coming-soon popup. Game time is stepped after a popup
 * is requested and before its contents are read.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/templates.h"
#include "events/ui_champions_league_button_script.h"
#include "map/map_opening_fixture.h"
#include "ui/ui_overlay_message_script.h"

namespace {

using Mode = UIChampionsLeagueButtonScript::ButtonSetupMode;

TEST(ChampionsLeagueButtonModeTest, ModesFollowTheReleaseAndTheHighestCompletedLevel) {
    constexpr int kThreeDays = 3 * 86400;
    // 20 published worlds of 11 levels.
    const struct {
        // Seconds until the next release. Zero and negative values both hide the button, whatever
        // the level.
        int seconds;
        int highest;
        int world;
        Mode mode;
    } cases[] = {
        {kThreeDays, 220, 20, Mode::PLAYABLE},                  // every published level done
        {1, 221, 20, Mode::PLAYABLE},
        {kThreeDays, 215, 20, Mode::VISIBLE_BUT_NOT_PLAYABLE},  // in the last world
        {kThreeDays, 209, 19, Mode::VISIBLE_BUT_NOT_PLAYABLE},  // in the second-to-last world
        {kThreeDays, 198, 18, Mode::HIDDEN},
        {0, 220, 20, Mode::HIDDEN},                             // the next world is out
        {-1, 220, 20, Mode::HIDDEN},                            // no date, or the clock is wrong
        {-1, 215, 20, Mode::HIDDEN},
    };
    // With 11 levels to a world, world 20 covers levels 210 to 220. Level 209 is 19 * 11, the end
    // of world 19, and still shows the button; level 198 is 18 * 11, one world further back, and
    // hides it. Level 221 is past the published total and still counts as playable.
    for (const auto& c : cases) {
        EXPECT_EQ(UIChampionsLeagueButtonScript::ButtonSetupModeFor(c.seconds, c.highest, 220, c.world, 20), c.mode)
            << c.seconds << " s, level " << c.highest;
    }
}

class ChampionsLeagueButtonTest : public map_testing::MapOpeningTest {
  protected:
    ChampionsLeagueButtonTest() {
        // The panel stands in for the column the button lives in, and has to exist before
        // MakeButton uses it as the parent.
        container = engine::Templates::Instantiate("UIMapRightSidePanel", manager->GetUICanvas()->transform());
    }

    // Makes a new button on each call and leaves Setup to the test, so that state can be prepared
    // in between.
    UIChampionsLeagueButtonScript* MakeButton() {
        return engine::Templates::Instantiate("UIChampionsLeagueButton", container->transform())
            ->GetComponent<UIChampionsLeagueButtonScript>();
    }
    // Gives an empty string when the overlay object or its script is missing, or when it is not
    // shown. A match with a message therefore also proves that the message is visible.
    std::string Overlay() const {
        const engine::GameObject* overlay = manager->uiOverlayMessage.Get();
        const auto* script = overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>() : nullptr;
        return script != nullptr && Shown(overlay) ? script->text->text() : "";
    }

    engine::GameObject* container = nullptr;
};

TEST_F(ChampionsLeagueButtonTest, WithoutANextReleaseTheButtonHidesAtTheEndOfItsColumn) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->transform()->SetParent(container->transform(), false);
    UIChampionsLeagueButtonScript* button = MakeButton();
    // The button was added after "Other" and would be last anyway. Moving it to the front first
    // makes Setup do the move that is checked below.
    button->transform()->SetAsFirstSibling();
    button->Setup();
    EXPECT_EQ(button->buttonSetupMode, Mode::HIDDEN);
    EXPECT_FALSE(Shown(button->mapScreenButton));
    EXPECT_EQ(container->transform()->children().back(), button->transform());
    button->SetButtonVisibility(true);
    // Becoming visible also brings the button back to the front of the column.
    EXPECT_EQ(container->transform()->children().front(), button->transform());
}

TEST_F(ChampionsLeagueButtonTest, ANewHighScoreIsShownOnceAsTheOpeningStep) {
    // The score is 40,000, of which 12,000 is new and waits to be animated.
    gameManager->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate = 12'000;
    ProgressManager::Instance()->UpdateChampionsLeagueHighScore(40'000, true);
    UIChampionsLeagueButtonScript* button = MakeButton();
    button->Setup();
    // Setup takes the pending amount and clears it at once, so a button set up later finds nothing
    // to show.
    EXPECT_EQ(gameManager->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate, 0);

    bool done = false;
    button->HandleNewItemsToAnimate([&done] { done = true; });
    game.StepSeconds(1.0);
    EXPECT_EQ(popup->titleTextMesh->text(), "Congratulations!");
    EXPECT_EQ(popup->currentPopupDetails->championsLeagueHighScore, 40'000);
    EXPECT_EQ(popup->currentPopupDetails->championsLeagueHighScoreAnimateFromDelta, 12'000);
    EXPECT_FALSE(popup->currentPopupDetails->isCloseButtonVisible);
    // The step ends when the player taps the action button, not when the popup opens. The close
    // button is hidden, so the tap below is what finishes it.
    EXPECT_FALSE(done);
    Tap(popup->actionButton->gameObject());
    EXPECT_TRUE(done);

    // Without a pending score the step ends at once and shows nothing.
    UIChampionsLeagueButtonScript* next = MakeButton();
    next->Setup();
    game.StepSeconds(1.0);
    bool nextDone = false;
    next->HandleNewItemsToAnimate([&nextDone] { nextDone = true; });
    // No time is stepped after the call, so the callback must have run inside it.
    EXPECT_TRUE(nextDone);
    EXPECT_FALSE(popup->IsPopupOpen());
}

TEST_F(ChampionsLeagueButtonTest, PlayingAFinishedLeagueIsRefusedAndThePopupStays) {
    UIChampionsLeagueButtonScript* button = MakeButton();
    button->Setup();
    // No next release (-1): the league counts as finished.
    ASSERT_LE(button->SecondsRemaining(), 0);
    bool closed = false;
    button->ShowStatusPopup([&closed] { closed = true; });
    game.StepSeconds(1.0);
    EXPECT_EQ(popup->titleTextMesh->text(), "Champion's League");
    // Checked first because the next line dereferences the panel.
    ASSERT_TRUE(popup->currentPopupDetails->messagePanel);
    EXPECT_EQ(*popup->currentPopupDetails->messagePanel->title, "Goal");
    Tap(popup->actionButton->gameObject());
    EXPECT_EQ(Overlay(), "Champion's League has Finished!");
    EXPECT_TRUE(popup->IsPopupOpen());
    // An empty name means that no special level was asked for. The close callback has not run
    // either, since the popup is still open.
    EXPECT_EQ(gameManager->openSpecialLevel, "");
    EXPECT_FALSE(closed);
}

TEST_F(ChampionsLeagueButtonTest, TheComingSoonPopupNamesThePublishedLevels) {
    UIChampionsLeagueButtonScript* button = MakeButton();
    button->Setup();
    button->ShowComingSoonPopup();
    game.StepSeconds(1.0);
    // Read from the map, so the expected text follows the published number of levels.
    const int published = map->GetTotalNumOfLevelsCurrentlyPublished();
    EXPECT_EQ(*popup->currentPopupDetails->messageSmallPrint,
              "Complete all " + std::to_string(published) + " levels to enter the league!");
    // This popup has no main action; the leaderboard is offered as the first button of the generic
    // group instead.
    EXPECT_FALSE(popup->currentPopupDetails->actionButtonText);
    ASSERT_TRUE(popup->currentPopupDetails->genericButtonGroupItems);
    EXPECT_EQ(*popup->currentPopupDetails->genericButtonGroupItems->front().text, "Leaderboard");
}

}  // namespace
