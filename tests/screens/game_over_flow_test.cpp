/*
 * Checks what a player is offered on losing or leaving a level, and where each answer leads. A
 * test first prepares the progress, the game state or the special level, then opens the popup with
 * SetGameOver or ShowQuitLevelPopup. It moves on by calling the stored button callbacks; since a
 * callback can replace the popup, Shown() is asked again after each press. The warnings about what
 * would be lost are read straight from GetLevelConfirmationDialogList, without opening a popup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/io/storage.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/firebase_helper.h"
#include "level_flow_fixture.h"
#include "progress/progress_manager.h"

namespace {

using level_testing::LevelFlowTest;

// Adds the two ways of looking at a lost level that the tests share: the popup after a wall hit
// and the intro texts of the warnings.
class GameOverFlowTest : public LevelFlowTest {
  protected:
    // Opens the game-over popup of a wall hit; plays on count the continues.
    void LoseToTheWall(bool isDailyPuzzle = false) {
        // The second argument tells the wall from the skull; the third marks a daily puzzle, which
        // has no retry.
        ui->SetGameOver([this] { ++playOns; }, true, isDailyPuzzle, false);
    }

    // A warning without an intro becomes an empty string instead of being dropped, so the result
    // has one entry for each warning and its length can be compared too.
    std::vector<std::string> WarningIntros(const std::vector<UIConfirmationDialog>& warnings) const {
        std::vector<std::string> intros;
        for (const UIConfirmationDialog& warning : warnings) intros.push_back(warning.introText.value_or(""));
        return intros;
    }

    int playOns = 0;
};

// An unused free spin wins over the stock: with 4 spins left the button still says Free. Once it
// is used, a player at 3 completed levels sees N/A and not the shop, and one at 10 levels spends
// from the stock.
TEST_F(GameOverFlowTest, TheOfferFollowsTheFreeSpinTheUnlockAndTheStock) {
    struct Case {
        const char* name;
        bool freeSpinUsed;
        int completed;
        int spins;
        const char* action;
        const char* message;
    };
    const std::vector<Case> cases = {
        // Stars are never taken back: the cases complete ever more levels.
        {"spin still locked", true, 3, 0, "N/A", "<color=#3b8f16>Use a Super Spin and play on?</color>"},
        {"free spin unused, even with spins in stock", false, 10, 4, "Free",
         "<color=#3b8f16>Use a Super Spin and Play On?</color>"},
        {"spins in stock", true, 10, 4, "Play On",
         "<color=#3b8f16>Use a Super Spin?</color><color=#6b5d85>\nYou have 4 left</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress().SetFreeSuperSpinUsed(c.freeSpinUsed);
        CompleteLevelsUpTo(c.completed);
        // AddToSpinCount takes a difference, so the wanted stock minus the present one sets it
        // exactly. It comes after completing the levels, so whatever the stock is by then is
        // corrected.
        progress().AddToSpinCount(c.spins - progress().GetSpinCount());
        LoseToTheWall();
        const std::shared_ptr<PopupDetails> details = Shown();
        EXPECT_EQ(details->title, "Oops!");
        EXPECT_EQ(details->messageAbove, "You hit the wall!");
        EXPECT_EQ(details->message, c.message);
        EXPECT_EQ(details->actionButtonText, c.action);
        EXPECT_EQ(details->symbol, ui->spinSymbolLarge);
        EXPECT_TRUE(details->isMinimizeButtonVisible);
        EXPECT_TRUE(details->isBackgroundTransparent);
        EXPECT_FALSE(details->shopItemGroups);
        // A cost appears only when a spin from the stock would be spent. The free case has 4 spins
        // and must still show none.
        EXPECT_EQ(details->actionCostText.has_value(), c.spins > 0 && c.freeSpinUsed);
        EXPECT_EQ(ui->GetTutorialHand() != nullptr, !c.freeSpinUsed) << "the hand points at \"Free\"";
    }
}

TEST_F(GameOverFlowTest, WithNoSpinsLeftTheOfferIsAShopOfFourPacks) {
    progress().SetFreeSuperSpinUsed(true);
    CompleteLevelsUpTo(10);
    // Adding the negative of the stock brings it to zero. Together with the used free spin and the
    // 10 levels, this leaves buying as the only way to play on.
    progress().AddToSpinCount(-progress().GetSpinCount());
    ui->SetGameOver([] {}, false, false, false);
    const std::shared_ptr<PopupDetails> details = Shown();
    // With the shop in the popup, the question moves up behind the cause of the loss, and the
    // usual message, button and symbol stay empty.
    EXPECT_EQ(details->messageAbove,
              "You hit the skull!\n\n<color=#3b8f16>Use a Super Spin and play on?</color>");
    EXPECT_FALSE(details->message);
    EXPECT_FALSE(details->actionButtonText);
    EXPECT_FALSE(details->symbol);
    ASSERT_TRUE(details->shopItemGroups);
    // ASSERT, because front() on an empty list would be undefined; the item count below is
    // asserted for the same reason before indexing.
    ASSERT_EQ(details->shopItemGroups->size(), 1u);
    const UIShopItemGroup& group = details->shopItemGroups->front();
    EXPECT_FALSE(group.title);
    EXPECT_EQ(group.buttonImageIndex, 4);
    // Pairs of display name and tag in the order of the shop. Items are compared by position, so a
    // reordered pack fails as well.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", ""}, {"5", "Most Popular"}, {"10", ""}, {"25", "Best Value"}};
    ASSERT_EQ(group.items.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(group.items[k].displayName, expected[k].first);
        EXPECT_EQ(group.items[k].tag.value_or(""), expected[k].second);
        EXPECT_EQ(group.items[k].price, "N/A") << "the store's text while it is not ready";
    }
}

TEST_F(GameOverFlowTest, FreePlaysOnWithTheSameBoard) {
    LoseToTheWall();
    // Taking the free spin has to call the play-on callback exactly once and remove the tutorial
    // hand that pointed at the button.
    Shown()->actionButtonOnClick();
    EXPECT_EQ(playOns, 1);
    EXPECT_EQ(ui->GetTutorialHand(), nullptr);
}

TEST_F(GameOverFlowTest, DecliningFailsTheLevelAndOffersTheRetry) {
    // Puts a save file in place, so that its absence at the end shows that it was deleted and not
    // that there was none.
    ASSERT_TRUE(engine::Storage::WriteText(play->inGameSaveFileName, "{}").ok());
    LoseToTheWall();
    Shown()->closeButtonOnClick();
    // Declining the offer is reported as a failed level; the quit event belongs to the quit popup
    // alone.
    EXPECT_TRUE(sent("LevelFailed"));
    EXPECT_FALSE(sent("LevelQuit"));
    EXPECT_EQ(playOns, 0);
    // Any booster enabled: the retry is the level start popup.
    EXPECT_EQ(ShownTitle(), "Level 1");
    EXPECT_EQ(Shown()->actionButtonText, "Retry");
    // The retry starts the Play scene afresh, and by then the save must be gone, or the lost board
    // could be resumed.
    Shown()->actionButtonOnClick();
    EXPECT_FALSE(engine::Storage::Exists(play->inGameSaveFileName));
    EXPECT_EQ(LeavingFor(), "Play");
}

TEST_F(GameOverFlowTest, TheDailyPuzzleGoesBackToTheMapWithoutARetry) {
    LoseToTheWall(true);
    // Closing the offer leaves for the map at once, with no further press, where an ordinary level
    // would show the retry popup.
    Shown()->closeButtonOnClick();
    EXPECT_EQ(LeavingFor(), "Map");
}

TEST_F(GameOverFlowTest, QuittingFreezesTheLevelForgetsTheSaveAndOffersTheRetry) {
    ASSERT_TRUE(engine::Storage::WriteText(play->inGameSaveFileName, "{}").ok());
    ui->ShowQuitLevelPopup();
    EXPECT_EQ(ShownTitle(), "Quit Level");
    EXPECT_EQ(Shown()->message, "Are you sure?");
    EXPECT_EQ(Shown()->actionButtonText, "Quit");
    // Confirming does everything in one press: the event is sent, the game state is marked as
    // over, the save is removed and the popup becomes the retry.
    Shown()->actionButtonOnClick();
    EXPECT_TRUE(sent("LevelQuit"));
    EXPECT_FALSE(sent("LevelFailed"));
    EXPECT_TRUE(gs().gameOver);
    EXPECT_FALSE(engine::Storage::Exists(play->inGameSaveFileName));
    EXPECT_EQ(Shown()->actionButtonText, "Retry");
}

// Two losses are joined in one dialog, with the laser named before star power, and do not give two
// dialogs in a row.
TEST_F(GameOverFlowTest, TheWarningsNameWhatIsAtRiskInOrder) {
    struct Case {
        const char* name;
        int starPower;
        bool laser;
        std::vector<std::string> intros;
    };
    const std::string laser = "You will lose your\n<color=#800000>Laser</color>";
    const std::string starPower = "You will lose your\n<color=#800000>Star Power</color>";
    const std::string both =
        "You will lose your\n<color=#800000>Laser</color> and <color=#800000>Star Power</color>";
    const std::vector<Case> cases = {
        {"nothing at risk", 0, false, {}},
        {"the laser", 0, true, {laser}},
        {"star power", 2, false, {starPower}},
        {"both", 2, true, {both}},
    };
    CompleteLevelsUpTo(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs().starPowerAtBeginningOfLevel = c.starPower;
        gs().laserMode = c.laser;
        const std::vector<UIConfirmationDialog> warnings = ui->GetLevelConfirmationDialogList();
        EXPECT_EQ(WarningIntros(warnings), c.intros);
        if (!warnings.empty()) {
            // The dialog also carries the raw values for its symbols, so they have to match the
            // state even when one of them is zero or false.
            EXPECT_EQ(warnings.front().starPowerLevel, c.starPower);
            EXPECT_EQ(warnings.front().showLaserSymbol, c.laser);
        }
    }

    // An hour of unlimited laser, given in seconds.
    progress().AddDurationToInfiniteLaser(3600);
    // A period only counts once it has run for a second.
    game.StepSeconds(2);
    // The last case left star power at 2, which would bring a warning of its own. At 0, only the
    // laser could cause one.
    gs().starPowerAtBeginningOfLevel = 0;
    gs().laserMode = true;
    EXPECT_TRUE(ui->GetLevelConfirmationDialogList().empty()) << "an unlimited laser is not lost";
}

TEST_F(GameOverFlowTest, TheDailyPuzzlesStarsAreAtRisk) {
    // The special level decides which warnings are built, so it is set before the list is asked
    // for.
    root.openSpecialLevel = "dailyPuzzle";
    gs().victoryStars = 2;
    const std::vector<UIConfirmationDialog> warnings = ui->GetLevelConfirmationDialogList();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().introText, "Are you sure?\nYou will lose");
    // The number of stars is in the achievements line and not in the intro, which ends on an open
    // sentence.
    EXPECT_EQ(warnings.front().achievementsString, "<sprite name=star-purple> 2");
}

// The score at risk is the stage clears times the points for one clear. One clear against a high
// score of two is lower and gives a warning; two against two gives the other wording and no laser
// warning, although the laser is on. With no clears below a high score, the laser decides: off
// gives no warning at all, on gives the one about the score and then the one about the laser.
TEST_F(GameOverFlowTest, TheChampionsLeagueWarnsOfItsScoreAndItsLaser) {
    root.openSpecialLevel = "championsLeague";
    const std::int64_t perClear = PlayManager::GetChampionsLeaguePointsPerStageClear();
    const std::string lower =
        "Are you sure?\nYour score is <color=#800000>lower</color>\nthan your high score.";
    struct Case {
        const char* name;
        int clears;
        std::int64_t high;
        bool laser;
        std::vector<std::string> intros;
    };
    const std::vector<Case> cases = {
        {"no score yet", 0, 0, true, {}},
        {"at the high score", 2, 2 * perClear, true, {"Are you sure?\nYour score will be"}},
        {"below it, laser off", 1, 2 * perClear, false, {lower}},
        {"below it with nothing, laser off", 0, 2 * perClear, false, {}},
        {"below it with nothing, laser on",
         0,
         2 * perClear,
         true,
         {lower, "You will lose your\n<color=#800000>Laser</color>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three fields are set for each case, because the same game state is used throughout
        // and would carry values over.
        gs().championsLeagueStageClears = c.clears;
        gs().championsLeagueHighScoreAtLevelStart = c.high;
        gs().laserMode = c.laser;
        EXPECT_EQ(WarningIntros(ui->GetLevelConfirmationDialogList()), c.intros);
    }
}

TEST_F(GameOverFlowTest, QuittingTheLeagueAtItsHighScoreKeepsTheLaserForTheNextLevel) {
    root.openSpecialLevel = "championsLeague";
    gs().championsLeagueStageClears = 1;
    // One clear is worth exactly this high score, so the run counts as level with it and not
    // below.
    gs().championsLeagueHighScoreAtLevelStart = PlayManager::GetChampionsLeaguePointsPerStageClear();
    gs().laserMode = true;
    ui->ShowQuitLevelPopup();
    Shown()->actionButtonOnClick();
    // The laser is kept as a flag in the progress, since the level that held it ends here.
    EXPECT_TRUE(progress().GetShouldStartNextLevelWithLaserDueToPersistentLaser());
    EXPECT_TRUE(sent("ChampionsLeagueLevelEnded"));
    EXPECT_EQ(LeavingFor(), "Map") << "the league has no retry";
}

// A lost quest puts its own popup between declining the offer and the retry, so two presses are
// needed to reach the retry.
TEST_F(GameOverFlowTest, AFailedTreasureQuestShowsItsLossThenTheRetry) {
    engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    auto* events = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
    // The conditions of a running quest are put in place first: the remote switch, the date, and
    // the levels. Only then is the current quest asked for.
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["is_treasure_quest_enabled"] = true;
    // Noon on June 2, 2026 in UTC; with a local offset of zero, the local date is the same.
    game.clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 2} + std::chrono::hours{12});
    game.clock().SetLocalOffset({});
    CompleteLevelsUpTo(45);
    progress().SetActiveLevel(46);
    const auto* quest = events->GetCurrentTreasureQuestProgress();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(play->TreasureQuestEnabled());
    gs().treasureQuestAtBeginningOfLevel = 3;
    // The quest warning comes last, behind any others.
    EXPECT_EQ(WarningIntros(ui->GetLevelConfirmationDialogList()).back(),
              "You will fail the\n<color=#800000>Treasure Quest</color>");

    LoseToTheWall();
    Shown()->closeButtonOnClick();
    EXPECT_EQ(ShownTitle(), "Treasure Quest");
    EXPECT_EQ(Shown()->messageSmallPrint, "You failed the quest!");
    EXPECT_FALSE(Shown()->isCloseButtonVisible);
    ASSERT_NE(Shown()->treasureQuestRewardsSequence, nullptr);
    // A reference into the details of the popup now shown, so it must not be used after the press
    // below replaces them.
    const UIRewardsSequencePanel& panel = *Shown()->treasureQuestRewardsSequence;
    EXPECT_EQ(panel.progressItemCount, 3);
    // Starts at the 3 steps reached and adds -3, which runs the bar down to 0.
    EXPECT_EQ(panel.animateAddToProgressItemCount, -3) << "the bar empties";
    EXPECT_EQ(panel.progressItemMax, quest->progressMax);
    // One reward for the first attempt and one for each allowed restart. The restart count is
    // therefore a valid index even at its maximum.
    EXPECT_EQ(panel.rewardItems.size(), static_cast<std::size_t>(quest->restartMax + 1));
    EXPECT_EQ(panel.rewardItems.at(static_cast<std::size_t>(quest->restartCount))->quantity,
              quest->rewardMultiplier);

    Shown()->actionButtonOnClick();
    EXPECT_EQ(Shown()->actionButtonText, "Retry");
}

}  // namespace
