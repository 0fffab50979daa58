/*
 * Tests the Champions League refill: refillGrid has to do nothing on an unfinished or busy board,
 * and otherwise reports a cleared stage, shrinks the board away, rebuilds it and scales it back.
 * The fixture prepares a board that already counts as cleared, so a test adds just the obstacle it
 * studies. After the call, game.StepSeconds drives the animation while isRefilling stays set, and
 * events are read back from the installed fake.
 */
#include <functional>
#include <vector>

#include "../board/board_fixture.h"
#include "board/board_records.h"
#include "platform/analytics/fake_analytics.h"

namespace {

// A league board at rest: the centre, a queue to shoot from and the
// countdown running; the test decides what else is on it.
class RefillTest : public board_testing::BoardTest {
  protected:
    RefillTest() : BoardTest(60, std::nullopt) {
        GameManager::instance = &root;
        root.openSpecialLevel = "championsLeague";
        platform::Analytics::Install(&analytics);
        play->setGrid(0, 0, PlayManager::Empty);
        // Jewels around the centre do not count as bubbles left to clear: the stage test refills
        // with this ring still in place.
        for (const auto& [i, j] : PlayManager::kNeighbourOffsets) play->setGrid(i, j, PlayManager::JewelColour);
        gs().newbubbles.emplace();
        for (int k = 0; k < 3; ++k) gs().newbubbles->table.push_back(play->getNewBubbleObject(1)->handle());
        gs().punishmentcounter = 3;
        gs().frameCounter = 50;
    }
    // The fake is a member of the fixture, so the installed pointer is taken back before the
    // member is destroyed.
    ~RefillTest() override { platform::Analytics::Install(nullptr); }

    int sent(std::string_view event) const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == event ? 1 : 0;
        return n;
    }

    GameManager root;
    platform::FakeAnalytics analytics;
};

TEST_F(RefillTest, NothingHappensWhileBubblesRemainOrTheBoardIsBusy) {
    struct Case {
        const char* name;
        std::function<void(PlayManager&)> arrange;
    };
    const std::vector<Case> cases{
        {"a colour bubble left", [](PlayManager& p) { p.setGrid(2, 0, 3); }},
        {"an effect pending", [](PlayManager& p) { p.GS->delayedEffects[60][1] = {}; }},
        {"a shot in flight",
         [](PlayManager& p) {
             p.GS->bulletbubbles.emplace();
             p.GS->bulletbubbles->table[1] = p.getNewBubbleObject(1)->handle();
         }},
        {"the level is over", [](PlayManager& p) { p.GS->gameOver = true; }},
        {"a refill already running", [](PlayManager& p) { p.GS->isRefilling = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*play);
        // The last case starts with the flag already true, so the result is compared with the
        // earlier value and not with false.
        const bool before = gs().isRefilling;
        play->refillGrid();
        EXPECT_EQ(gs().isRefilling, before);
        EXPECT_EQ(sent("ChampionsLeagueStageClear"), 0);
        // Undo for the next case.
        play->emptyGridLocation(2, 0, false);
        gs().delayedEffects.clear();
        gs().bulletbubbles.reset();
        gs().gameOver = false;
        gs().isRefilling = false;
    }
}

TEST_F(RefillTest, AnEmptiedBoardIsClearedOnceAndComesBackAsTheNextStage) {
    // Colourless obstacles do not count: the board is cleared.
    play->setGrid(3, 0, PlayManager::Rock);
    play->refillGrid();
    // By now isRefilling is set, so this call has to return without sending a second stage clear
    // event.
    play->refillGrid();
    EXPECT_TRUE(gs().isRefilling);
    EXPECT_EQ(sent("ChampionsLeagueStageClear"), 1);
    EXPECT_FALSE(play->CanSerialize()) << "nothing is saved during the refill";

    game.StepSeconds(0.4f);
    EXPECT_LT(group()->transform()->localScale().x, 0.2f) << "the board shrinks away";
    // The swap falls between 0.4 and 0.7 seconds: the board is hidden by its small scale when the
    // old stage is replaced.
    game.StepSeconds(0.3f);
    EXPECT_EQ(gs().championsLeagueStageClears, 1);
    EXPECT_EQ(cell(3, 0), nullptr) << "the obstacles went with the stage";
    ASSERT_NE(cell(0, 0), nullptr);
    for (const auto& [i, j] : PlayManager::kNeighbourOffsets)
        EXPECT_EQ(record(cell(i, j))->num, PlayManager::JewelColour);
    EXPECT_TRUE(gs().newbubbles->table.empty()) << "the queue is moved on for the board to refill";
    EXPECT_EQ(ProgressManager::Instance()->GetChampionsLeagueHighScore(), play->GetChampionsLeagueScore());
    EXPECT_EQ(root.passingVariables.newChampionsLeagueHighScoreDeltaToAnimate, play->GetChampionsLeagueScore());
    EXPECT_TRUE(gs().isRefilling);

    // At 1.9 seconds in total the board is back at full scale, and the start event follows with
    // the end of the refill.
    game.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(group()->transform()->localScale().x, 1);
    EXPECT_FALSE(gs().isRefilling);
    EXPECT_EQ(sent("ChampionsLeagueStageStarted"), 1);
}

}  // namespace
