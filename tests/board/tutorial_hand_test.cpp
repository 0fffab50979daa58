/*
 * Drives the play manager's tutorial step on frames numbered by hand and checks when the UI's hand
 * and hint bubble come and go. Each case prepares the board and the game state, changes shots or
 * the game-over flag at chosen frames, and compares the UI manager before and after each call, so
 * that a change is credited to the frame that caused it. The managers, the progress counts and the
 * static run state carry over between the cases of one test, so each loop resets what the case
 * before could have left.
 */
#include <optional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/render/sorting_layers.h"
#include "events/reward_manager.h"
#include "frame/vibration_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_notification_script.h"
#include "ui/ui_popup_script.h"

namespace {

// The board with its bubbles and the UI shell whose hand and hint bubble the
// tutorial uses; the level frame's tutorial step runs on frames set by hand.
class TutorialHandTest : public board_testing::BoardTest {
  protected:
    // Static run state outlives a fixture, so it is cleared before the managers are created and
    // again in the destructor. The board is filled last because the level-one hand expects bubbles
    // on it.
    TutorialHandTest() {
        ResetUiStatics();
        GameManager::instance = &root;
        engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->InitializeCanvas(true);
        game.Step();
        FillBoard();
    }
    ~TutorialHandTest() override { ResetUiStatics(); }

    static void ResetUiStatics() {
        UIManager::ResetRunState();
        UIPopupScript::ResetRunState();
        UIButton::ResetRunState();
        RewardManager::ResetRunState();
        VibrationManager::ResetRunState();
    }

    // Leaves two bubbles of different values with an empty cell between them, which is enough for
    // the board not to count as empty.
    void FillBoard() {
        play->setGrid(0, 0, PlayManager::Empty);
        play->setGrid(2, 0, 1);
        play->setGrid(-2, 0, 2);
    }
    // Must name the same cells that FillBoard fills. A bubble added there but not here would keep
    // the empty-board cases from ever reaching the centre hand.
    void EmptyBoard() {
        play->emptyGridLocation(2, 0, false);
        play->emptyGridLocation(-2, 0, false);
    }

    // The frames, counted as the level frame does, at which a hand appeared
    // and at which the shown one was taken away.
    struct Seen {
        std::vector<int> placed;
        std::vector<int> removed;
    };
    // Both ends of the frame range are included. The callback runs after the frame counter is set
    // and before the tutorial step, so a shot set at frame 130 is already seen by the step of
    // frame 130.
    template <class BeforeFrame>
    Seen Run(int fromFrame, int toFrame, BeforeFrame before) {
        Seen seen;
        for (int frame = fromFrame; frame <= toFrame; ++frame) {
            gs().frameCounter = frame;
            before(frame);
            const engine::GameObject* hand = ui->GetTutorialHand();
            play->handleTutorialHand();
            const engine::GameObject* now = ui->GetTutorialHand();
            // Only a change of object counts, so a hand that stays up is recorded once. A hand
            // replaced by another within one call is listed as placed and not as removed.
            if (now != nullptr && now != hand) seen.placed.push_back(frame);
            if (hand != nullptr && now == nullptr) seen.removed.push_back(frame);
        }
        return seen;
    }

    GameManager root;
    UIManager* ui = nullptr;
};

TEST_F(TutorialHandTest, LevelOneHandsFollowTheFramesShotsAndBoard) {
    struct Case {
        const char* name;
        // Empty for play outside the numbered levels, such as the daily puzzle.
        std::optional<int> level;
        int fromFrame;          // 1 for a fresh level, more for a resumed one
        std::optional<int> shotAt;  // frame of the first shot
        // The value written to the shot counter at shotAt; 2 stands for a player already past the
        // first shot.
        int shotsThen;
        std::optional<int> gameOverAt;
        bool emptyBoard;
        std::vector<int> placed;
        std::vector<int> removed;
    };
    // At 60 frames per second 1.5 s is frame 90. A shot at 130 finds the hand up and removes it on
    // that frame, while one at 40 comes first and no hand follows. A run that starts at 100 has
    // missed frame 90 and gets none. With the board empty the centre hand appears instead, even
    // after shots, unless the level ended earlier, as at frame 30.
    const std::vector<Case> cases{
        {"shown at 1.5 s when no shot was fired", 1, 1, std::nullopt, 1, std::nullopt, false, {90}, {}},
        {"taken away by the first shot", 1, 1, 130, 1, std::nullopt, false, {90}, {130}},
        {"never shown after an early shot", 1, 1, 40, 1, std::nullopt, false, {}, {}},
        {"never shown on a level resumed past 1.5 s", 1, 100, std::nullopt, 1, std::nullopt, false, {}, {}},
        {"taken away when the level ends", 1, 1, std::nullopt, 1, 150, false, {90}, {150}},
        {"the centre once when the board is empty", 1, 1, 20, 2, std::nullopt, true, {90}, {}},
        {"the centre stays after a first shot that cleared the board", 1, 1, 20, 1, std::nullopt, true, {90}, {}},
        {"no centre hand after the level ended", 1, 1, 20, 2, 30, true, {}, {}},
        {"nothing on another level", 3, 1, 130, 1, std::nullopt, true, {}, {}},
        {"nothing on the daily puzzle or in the league", std::nullopt, 1, 130, 1, 150, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hand left by the case before would count as already shown and could turn up in this
        // case's removed list.
        ui->RemoveTutorialHand();
        PrepareEmptyBoard(*play, c.level);
        FillBoard();
        if (c.emptyBoard) EmptyBoard();
        // Running on to 400 passes the later multiples of 90 too (180, 270, 360), so a hand placed
        // a second time would add an entry to the list.
        const Seen seen = Run(c.fromFrame, 400, [&](int frame) {
            if (c.shotAt && frame == *c.shotAt) gs().shots = c.shotsThen;
            if (c.gameOverAt && frame == *c.gameOverAt) gs().gameOver = true;
        });
        EXPECT_EQ(seen.placed, c.placed);
        EXPECT_EQ(seen.removed, c.removed);
        // The flag belongs to the centre hand alone: the ordinary opening hand leaves it false,
        // and so does an empty board on which no hand was placed.
        EXPECT_EQ(gs().secondTutorialHandPlaced, c.emptyBoard && !c.placed.empty());
    }
}

TEST_F(TutorialHandTest, TheCentreHandPointsAtTheBoard) {
    gs().gameLevel = 1;
    gs().shots = 2;
    EmptyBoard();
    // The centre hand is not tied to frame 90: with the board empty and shots fired it also comes
    // at 180.
    gs().frameCounter = 180;
    play->handleTutorialHand();
    engine::GameObject* hand = ui->GetTutorialHand();
    ASSERT_NE(hand, nullptr);
    // Back to the state that brings up the opening hand: frame 90, no shot fired and bubbles on
    // the board. The centre hand placed before does not prevent it.
    gs().frameCounter = 90;
    ui->RemoveTutorialHand();
    gs().shots = 0;
    FillBoard();
    play->handleTutorialHand();
    engine::GameObject* first = ui->GetTutorialHand();
    ASSERT_NE(first, nullptr);
    // The board's centre lies above the point the first hand shows.
    EXPECT_GT(hand->transform()->localPosition().y, first->transform()->localPosition().y);
    // The two hands share a column and differ only in height.
    EXPECT_NEAR(hand->transform()->localPosition().x, first->transform()->localPosition().x, 1e-3f);
}

TEST_F(TutorialHandTest, BoosterHandsGoOnceTheyHaveDoneTheirJob) {
    struct Case {
        const char* name;
        int level;
        int lasers, meteors;
        bool freeMeteor, lasershot, laserMode, gameOver;
        bool removed;
    };
    // The two boosters work in opposite directions. On level 5 the hand goes when there is no
    // laser left to use, when one is fired or switched on, or when the level ends. On level 47
    // owning no meteor is the reason for the hand, so it goes once one is owned or the free one is
    // bought. Level 6 has no rule of its own, so even with three flags set its hand stays.
    const std::vector<Case> cases{
        {"laser level, laser owned, not used", 5, 2, 0, false, false, false, false, false},
        {"laser level, no laser left", 5, 0, 0, false, false, false, false, true},
        {"laser level, laser fired", 5, 2, 0, false, true, false, false, true},
        {"laser level, laser on", 5, 2, 0, false, false, true, false, true},
        {"laser level, level over", 5, 2, 0, false, false, false, true, true},
        {"meteor level, none owned", 47, 0, 0, false, false, false, false, false},
        {"meteor level, one owned", 47, 0, 1, false, false, false, false, true},
        {"meteor level, free meteor bought", 47, 0, 0, true, false, false, false, true},
        {"another level keeps its hand", 6, 0, 0, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressManager& progress = *ProgressManager::Instance();
        // Progress keeps the counts of the case before and can only be added to here, so the
        // difference is added: going from 2 lasers to 0 adds -2.
        progress.AddToLaserCount(c.lasers - progress.GetLaserCount());
        progress.AddToMeteorCount(c.meteors - progress.GetMeteorCount());
        progress.SetFreeMeteorPurchased(c.freeMeteor);
        PrepareEmptyBoard(*play, c.level);
        FillBoard();
        // Set after the board is prepared, so that the preparation cannot overwrite them.
        gs().lasershot = c.lasershot;
        gs().laserMode = c.laserMode;
        gs().gameOver = c.gameOver;
        // The level's intro points at the booster button.
        ui->PlaceTutorialHand({0.8f, 0.1f, 0}, nullptr, true);
        // The hand is up before the run starts, so a removal has to show on frame 1. The two
        // further frames would reveal a late removal in the cases that keep it.
        const Seen seen = Run(1, 3, [](int) {});
        EXPECT_EQ(seen.removed, c.removed ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(TutorialHandTest, LevelTwoExplainsMatchingOnceAfterTheFirstShot) {
    struct Case {
        const char* name;
        std::optional<int> level;
        std::optional<int> shotAt;
        bool welltrained;
        std::optional<int> shownAt;
    };
    // The notice is only considered on multiples of 40. After a shot at 50 the next one is 80; a
    // shot at 40 is set before that frame's step and so counts at once.
    const std::vector<Case> cases{
        {"first multiple of 40 frames after the shot", 2, 50, false, 80},
        {"a shot on such a frame shows it at once", 2, 40, false, 40},
        {"no shot, no notice", 2, std::nullopt, false, std::nullopt},
        {"a resumed attempt that saw it", 2, 50, true, std::nullopt},
        {"not on level 1", 1, 50, false, std::nullopt},
        {"not on the daily puzzle", std::nullopt, 50, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Any hint of the case before has gone.
        game.StepSeconds(7);
        PrepareEmptyBoard(*play, c.level);
        FillBoard();
        gs().welltrained = c.welltrained;
        std::optional<int> shownAt;
        Run(1, 300, [&](int frame) {
            if (c.shotAt && frame == *c.shotAt) gs().shots = 1;
            const engine::GameObject* hint = ui->uiNotification.Get();
            // This looks before the frame's own step, so a hint first seen at frame 81 was shown
            // by the step of frame 80. Only the first sighting is kept.
            if (!shownAt && hint != nullptr && !hint->GetComponent<UINotificationScript>()->isHidden)
                shownAt = frame - 1;
        });
        EXPECT_EQ(shownAt, c.shownAt);
        // Showing the notice sets the flag, and a flag already set suppresses the notice, which is
        // how a resumed attempt avoids a repeat.
        EXPECT_EQ(gs().welltrained, c.welltrained || c.shownAt.has_value());
        if (c.shownAt) {
            const auto* hint = ui->uiNotification.Get()->GetComponent<UINotificationScript>();
            EXPECT_EQ(hint->text->text(), "Match 3 bubbles of the same color to pop!");
            EXPECT_TRUE(hint->tutorialSymbol->activeSelf());
            EXPECT_NEAR(hint->refPosition.y, 0.4f * ui->uiCanvas.Get()->rectTransform()->rect().height, 1e-2f);
        }
    }
}

}  // namespace
