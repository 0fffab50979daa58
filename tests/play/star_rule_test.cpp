/*
 * Checks how getNumStars rates a level by comparing the bubbles left, either handed in or counted
 * on the board, with half of starLimits. The rating is stored in victoryStars, which then serves
 * as a lower bound while the level runs. A finished level returns the stored stars unless a count
 * is given, and the league has a fixed rating that is not stored. The fixture needs just a
 * PlayManager on an empty board.
 */
#include <optional>
#include <vector>

#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

#include <gtest/gtest.h>

namespace {

class StarRuleTest : public ::testing::Test {
  protected:
    StarRuleTest() {
        // The managers keep static state that would carry over into the next test, so it is reset
        // before anything is built and again in the destructor. The instance pointer leads to a
        // member of this fixture and must not be used once the fixture is gone.
        ResetStatics();
        GameManager::instance = &root;
        play = engine::GameObject::Create("GameManager")->AddComponent<PlayManager>();
        PrepareEmptyBoard(*play, 5);
    }
    ~StarRuleTest() override { ResetStatics(); }

    static void ResetStatics() {
        PlayManager::ResetRunState();
        ProgressManager::ResetRunState();
        GameManager::ResetRunState();
        Helper::ResetRunState();
    }

    // n colour bubbles on the first ring outside the jewel ring.
    void PlaceBubbles(int n) {
        // Eight cells are listed, so n must not exceed 8. The colours run 1, 2, 3 and start over.
        const int cells[][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, -2}, {-2, 2}, {1, 1}, {-1, -1}};
        for (int k = 0; k < n; ++k) play->setGrid(cells[k][0], cells[k][1], 1 + k % 3);
    }

    PlayManager::gameState& gs() { return *play->GS; }

    engine::testing::HeadlessGame game;
    GameManager root;
    PlayManager* play = nullptr;
};

TEST_F(StarRuleTest, StarsFollowTheBubblesLeftAgainstHalfTheStartCount) {
    struct Case {
        int starLimits;
        std::optional<int> given;  // absent: the board is counted
        int onBoard;
        int stars;
    };
    // None left gives three stars, up to half of starLimits gives two, and more gives one. With a
    // limit of 8 the half is 4, so 5 left earn one star and 4 earn two. In the row with 10 given
    // out of 20, the count is exactly half and gives two stars, though the empty board would have
    // given three.
    const std::vector<Case> cases{
        {8, std::nullopt, 5, 1}, {8, std::nullopt, 4, 2}, {8, std::nullopt, 0, 3},
        {7, std::nullopt, 4, 1},  // half of 7 is 3 in whole numbers
        {7, std::nullopt, 3, 2},  {0, std::nullopt, 1, 1}, {20, 10, 0, 2},
        {20, 0, 6, 3},  // a given count wins over the board
    };
    for (const Case& c : cases) {
        // Also clears the stars of the previous case, which would otherwise hold up a lower rating
        // in this one.
        PrepareEmptyBoard(*play, 5);
        gs().starLimits = c.starLimits;
        PlaceBubbles(c.onBoard);
        EXPECT_EQ(play->getNumStars(c.given), c.stars)
            << c.starLimits << " limit, " << c.onBoard << " on board, given " << c.given.value_or(-1);
        EXPECT_EQ(gs().victoryStars, c.stars);
    }
}

TEST_F(StarRuleTest, StarsNeverGoDownWhileTheLevelRuns) {
    gs().starLimits = 8;
    EXPECT_EQ(play->getNumStars(0), 3);
    PlaceBubbles(6);
    // Six left against a half of 4 would earn one star, but the three stored by the first call
    // stand. The same goes for the 7 handed in next.
    EXPECT_EQ(play->getNumStars(), 3);
    EXPECT_EQ(play->getNumStars(7), 3);

    // A preset of two (the debug win) holds against a full board.
    PrepareEmptyBoard(*play, 5);
    gs().starLimits = 8;
    PlaceBubbles(8);
    gs().victoryStars = 2;
    EXPECT_EQ(play->getNumStars(), 2);
}

TEST_F(StarRuleTest, AFinishedLevelKeepsItsStarsWhenTheBoardIsNotGiven) {
    gs().starLimits = 8;
    gs().victoryStars = 1;
    gs().gameOver = true;
    // Counting the empty board would have given three stars, so the 1 can come only from the
    // stored value.
    EXPECT_EQ(play->getNumStars(), 1) << "the empty board is not counted any more";
    // A count handed in is still rated: the win itself passes its bubbles.
    EXPECT_EQ(play->getNumStars(0), 3);
}

TEST_F(StarRuleTest, TheLeagueAlwaysHasOneStarAndStoresNothing) {
    root.openSpecialLevel = "championsLeague";
    gs().starLimits = 8;
    // The empty board would be worth three stars in an ordinary level, and a given count of 0
    // makes no difference either.
    EXPECT_EQ(play->getNumStars(), 1);
    EXPECT_EQ(play->getNumStars(0), 1);
    EXPECT_EQ(gs().victoryStars, 0);
}

}  // namespace
