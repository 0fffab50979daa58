/*
 * Checks the popup that opens before a level, together with the booster purchase and help popups
 * around it. Each test first sets the player's progress, because completed levels decide which
 * boosters are unlocked, and then shows a popup through the HUD. The tests act as the player by
 * calling the callbacks in the popup record. The results are read from the booster definitions of
 * the play manager, the progress, the overlay message and the scene the game was asked to open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/play_manager.h"
#include "frame/firebase_helper.h"
#include "frame/pregame_booster_string_enum.h"
#include "level_flow_fixture.h"
#include "progress/progress_manager.h"
#include "ui/ui_star_power_level_change.h"

namespace {

using level_testing::LevelFlowTest;

class LevelStartPopupTest : public LevelFlowTest {
  protected:
    // Hands out the play manager's own list, so a test that writes to it changes what the next
    // popup shows.
    std::vector<BoosterDefiner>& boosters() { return play->pregameBoosterDefinitions; }
    // Looks the slot up in the popup shown at the time of the call. The reference belongs to that
    // record, so call this again after another popup is shown instead of keeping it. An index past
    // the end throws.
    const UIBoosterPanelItem& Slot(std::size_t k) { return Shown()->boosterItems->at(k); }
};

TEST_F(LevelStartPopupTest, TheRecordNamesTheLevelAndOffersEveryEnabledBooster) {
    struct Case {
        int level;
        bool isRetry;
        const char* title;
        const char* action;
    };
    // Level 20 is a plain level, level 30 a hard one.
    const std::vector<Case> cases = {
        {20, false, "Level 20", "Play"},
        {20, true, "Level 20", "Retry"},
        {30, false, "Hard Level 30", "Play"},
    };
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["show_hard_levels_visualization"] = true;
    // Sixteen completed levels lie between the unlocks at 14 and 17, so the bomb is open and the
    // other two slots are locked.
    CompleteLevelsUpTo(16);
    // These stars are only for the levelStars check. Neither they nor opening level 30 is expected
    // to unlock the boosters of levels 17 and 20.
    progress().ForceStarProgress(30, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ui->ShowLevelStartPopup(c.level, c.isRetry, nullptr);
        const std::shared_ptr<PopupDetails> details = Shown();
        EXPECT_EQ(details->title, c.title);
        EXPECT_EQ(details->showHardLevelVisualization, c.level == 30);
        EXPECT_EQ(details->message, "Select Boosters:");
        EXPECT_EQ(details->actionButtonText, c.action);
        EXPECT_EQ(details->levelStars, c.level == 30 ? 2 : 0);
        ASSERT_TRUE(details->boosterItems);
        ASSERT_EQ(details->boosterItems->size(), 3u);
        EXPECT_FALSE(Slot(0).isLocked) << "the bomb unlocks after level 14";
        EXPECT_TRUE(Slot(1).isLocked);
        EXPECT_EQ(Slot(1).lockedMessage, "Unlocks after level 17!");
        EXPECT_EQ(Slot(2).lockedMessage, "Unlocks after level 20!");
    }
}

// With no change given, the gauge starts and ends at the stored level, here 2 to 2. A given change
// wins over the stored level, so the second popup falls from 3 to 0 although 2 is still stored.
TEST_F(LevelStartPopupTest, TheStarPowerGaugeShowsTheCurrentLevelOrTheGivenDecrease) {
    CompleteLevelsUpTo(30);
    progress().SetStarPowerLevel(2);
    ui->ShowLevelStartPopup(31, false, nullptr);
    ASSERT_NE(Shown()->showStarPowerLevelChange, nullptr);
    EXPECT_EQ(Shown()->showStarPowerLevelChange->fromValue, 2);
    EXPECT_EQ(Shown()->showStarPowerLevelChange->toValue, 2);

    ui->ShowLevelStartPopup(31, true, std::make_shared<UIStarPowerLevelChange>(UIStarPowerLevelChange{3, 0}));
    EXPECT_EQ(Shown()->showStarPowerLevelChange->fromValue, 3);
    EXPECT_EQ(Shown()->showStarPowerLevelChange->toValue, 0);
}

TEST_F(LevelStartPopupTest, AFourthChoiceIsRefusedWithAMessage) {
    // Level 25 is past the last unlock at 20, so all three slots can be chosen.
    CompleteLevelsUpTo(25);
    ui->ShowLevelStartPopup(26, false, nullptr);
    for (std::size_t k = 0; k < 3; ++k) Slot(k).OnSelectionEvent();
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 3);
    EXPECT_EQ(OverlayText(), "");

    // Any further choice is refused while three are chosen.
    Slot(0).OnSelectionEvent();
    // The slot pressed again was already chosen. The count stays at three, so the press does not
    // take the choice back either.
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 3);
    EXPECT_EQ(OverlayText(), "Choose Max 3 Boosters!");
}

// The highlight needs all of these at once: the first level after the unlock, no retry, at least
// one owned and not yet chosen. The flash bomb unlocks after level 17, so level 18 qualifies and
// level 19 comes too late.
TEST_F(LevelStartPopupTest, AJustUnlockedBoosterIsHighlightedOnceOutsideARetry) {
    struct Case {
        const char* name;
        int level;
        bool isRetry;
        int owned;
        bool chosen;
        bool highlighted;
    };
    const std::vector<Case> cases = {
        {"first level after the unlock", 18, false, 1, false, true},
        {"on a retry", 18, true, 1, false, false},
        {"none owned", 18, false, 0, false, false},
        {"already chosen", 18, false, 1, true, false},
        {"a later level", 19, false, 1, false, false},
    };
    CompleteLevelsUpTo(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int owned = progress().GetPregameBoosterCount(PregameBoosterStringEnum::FlashBomb);
        // Adds the difference, so that the count ends at exactly c.owned whatever the case before
        // left. Going from one owned to none adds -1.
        progress().AddToPregameBoosterCount(PregameBoosterStringEnum::FlashBomb, c.owned - owned);
        // Also reset for each case, since a choice would otherwise carry over into the next popup.
        boosters()[1].isActivated = c.chosen;
        ui->ShowLevelStartPopup(c.level, c.isRetry, nullptr);
        EXPECT_EQ(Slot(1).HighlightItem(), c.highlighted);
        EXPECT_FALSE(Slot(0).HighlightItem()) << "the bomb unlocked earlier";
    }
}

TEST_F(LevelStartPopupTest, PlayStartsTheLevelWithTheChosenBoosters) {
    CompleteLevelsUpTo(20);
    ui->ShowLevelStartPopup(21, false, nullptr);
    Slot(0).OnSelectionEvent();
    Shown()->actionButtonOnClick();
    EXPECT_EQ(progress().GetActiveLevel(), 21);
    // The choice has to outlive the popup here, unlike after closing it, because the level still
    // has to use it.
    EXPECT_TRUE(boosters()[0].IsActivated()) << "the level set-up places and pays for it";
    EXPECT_EQ(LeavingFor(), "Play");
}

TEST_F(LevelStartPopupTest, ClosingGivesTheChoicesBackAndARetryClosesToTheMap) {
    CompleteLevelsUpTo(20);
    ui->ShowLevelStartPopup(21, false, nullptr);
    Slot(0).OnSelectionEvent();
    Shown()->closeButtonOnClick();
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 0);
    // Has to be read before the retry below, which does ask for a scene.
    EXPECT_EQ(LeavingFor(), "") << "from the map the popup only closes";

    ui->ShowLevelStartPopup(1, true, nullptr);
    Slot(0).OnSelectionEvent();
    Shown()->closeButtonOnClick();
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 0);
    EXPECT_EQ(LeavingFor(), "Map");
}

TEST_F(LevelStartPopupTest, ASlotsBuyControlOpensItsPurchaseAndClosingReturnsWithTheChoicesKept) {
    CompleteLevelsUpTo(20);
    ui->ShowLevelStartPopup(21, false, nullptr);
    Slot(0).OnSelectionEvent();
    Slot(1).BoosterPurchasePopup();
    EXPECT_EQ(ShownTitle(), "Flash Bomb");
    EXPECT_EQ(Shown()->messageSmallPrint, "Start the level with a Flash Bomb on the board!");
    EXPECT_EQ(Shown()->symbolMultiplier, "x0") << "the store is not ready";
    EXPECT_TRUE(sent("BoosterPurchasePopupOpen"));

    // Closing the purchase leads back to the start popup and leaves the choice alone; only closing
    // the start popup itself gives it back.
    Shown()->closeButtonOnClick();
    EXPECT_EQ(ShownTitle(), "Level 21");
    EXPECT_TRUE(boosters()[0].IsActivated());
}

TEST_F(LevelStartPopupTest, TheFreeMeteorIsClaimedOnceAndAddsItsThree) {
    int added = 0;
    bool closed = false;
    // The offer is free as long as the progress has no free meteor noted, and "FREE" then replaces
    // the price text on the button. The lambdas stand in for the caller: one receives the number
    // of meteors, the other learns that the popup is done.
    ui->ShowBoosterPurchasePopup(
        "Meteor", "meteor", "ingameboostermeteor", "Shoot a meteor that clears any object it hits!",
        ui->meteorSymbolLarge, 3, std::string("N/A"), [&](int count) { added += count; },
        [&] { closed = true; }, !progress().GetFreeMeteorPurchased(), false);
    EXPECT_EQ(Shown()->actionButtonText, "FREE");
    EXPECT_EQ(Shown()->symbolMultiplier, "x3");
    EXPECT_FALSE(Shown()->infoText);
    Shown()->actionButtonOnClick();
    EXPECT_TRUE(progress().GetFreeMeteorPurchased());
    EXPECT_EQ(added, 3);
    // Claiming also runs the close callback; the close button was not pressed.
    EXPECT_TRUE(closed);

    // The next time it is offered for its price.
    ui->ShowBoosterPurchasePopup(
        "Meteor", "meteor", "ingameboostermeteor", "", ui->meteorSymbolLarge, 3, std::string("N/A"),
        [&](int count) { added += count; }, {}, !progress().GetFreeMeteorPurchased(), true);
    EXPECT_EQ(Shown()->actionButtonText, "N/A");
    ASSERT_TRUE(Shown()->infoText);
    EXPECT_NE(Shown()->infoText->find("Let us know"), std::string::npos);
}

TEST_F(LevelStartPopupTest, TheMeteorButtonWithNoneLeftOffersTheFreeMeteorAndClaimingItAddsThree) {
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["enable_meteor_booster"] = true;
    CompleteLevelsUpTo(46);
    // Goes through the game's own button, so the count checked below comes from its callbacks and
    // not from lambdas of the test.
    play->onMeteorButton();
    EXPECT_EQ(ShownTitle(), "Meteor");
    EXPECT_EQ(Shown()->actionButtonText, "FREE");
    Shown()->actionButtonOnClick();
    EXPECT_EQ(progress().GetMeteorCount(), 3);
    EXPECT_TRUE(progress().GetFreeMeteorPurchased());
}

TEST_F(LevelStartPopupTest, TheHelpPopupListsTheUnlockedBoostersAndReturns) {
    CompleteLevelsUpTo(17);
    // Replaces the scene's definitions with known ones. The number is the level after which each
    // booster unlocks; with 17 completed, 14 and 17 are listed and 20 is not, so the limit itself
    // counts as unlocked.
    play->bubbleTutorialDefinitions = {
        {PlayManager::Bomb, 14, "Bomb", "Blows up its neighbours.", "bubble_bomb"},
        {PlayManager::FlashBomb, 17, "Flash Bomb", "Clears its row.", "bubble_flash_bomb"},
        {PlayManager::ColorBomb, 20, "Color Bomb", "Clears its colour.", "bubble_color_bomb"},
    };
    bool returned = false;
    ui->ShowPregameBoosterHelpPopup([&] { returned = true; });
    EXPECT_EQ(ShownTitle(), "Boosters");
    ASSERT_TRUE(Shown()->symbolListItems);
    ASSERT_EQ(Shown()->symbolListItems->size(), 2u) << "the colour bomb is still locked";
    EXPECT_EQ(Shown()->symbolListItems->at(1).title, "Flash Bomb");
    EXPECT_EQ(Shown()->symbolListItems->at(1).symbol, "bubble_flash_bomb");
    // The help popup does not know who opened it; the callback passed in is what leads back.
    Shown()->actionButtonOnClick();
    EXPECT_TRUE(returned);
}

}  // namespace
