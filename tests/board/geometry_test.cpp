/*
 * Checks the board's geometry: how cells (i, j) map to storage slots and world points, how points
 * map back to the nearest or nearest empty cell, and when a point touches a bubble. Cells form a
 * hexagonal grid with i and j from -20 to 20, and world positions follow the group's rotation and
 * scale. The last tests cover the play area's borders and the angle helpers. Limits are tested
 * with the next representable float, so rounding in these functions matters.
 */
#include <cmath>
#include <vector>

#include "board_fixture.h"

namespace {

using board_testing::BoardTest;

TEST(CellSlotTest, SlotsOfCells) {
    struct Case {
        int i, j, slot;
    };
    // The slots follow n = 41 * i + j, folded so that negatives fit in between: n >= 0 gives 2n +
    // 2 and n < 0 gives -2n + 1. So (1, 0) has n = 41 and slot 84, and (-1, 0) has n = -41 and
    // slot 83. Cells off the board give 0, which no cell uses.
    const std::vector<Case> cases{{0, 0, 2},       {0, -1, 3},       {0, 1, 4},   {-1, 0, 83},
                                  {1, 0, 84},      {20, 20, 1682},   {-20, -20, 1681}, {21, 0, 0},
                                  {0, -21, 0},     {-21, 5, 0},      {3, 21, 0}};
    for (const Case& c : cases) EXPECT_EQ(PlayManager::gridName(c.i, c.j), c.slot) << c.i << ", " << c.j;
}

TEST(CellSlotTest, EveryCellOfTheBoardHasASlotOfItsOwn) {
    std::vector<int> owner(PlayManager::gameState::kSlotCount, 0);
    for (int i = -20; i <= 20; ++i)
        for (int j = -20; j <= 20; ++j) {
            const int slot = PlayManager::gridName(i, j);
            // The range checks are fatal because the slot indexes the vector next.
            ASSERT_GE(slot, 2);
            ASSERT_LT(slot, PlayManager::gameState::kSlotCount);
            EXPECT_EQ(owner[static_cast<std::size_t>(slot)]++, 0) << "slot " << slot << " shared by " << i << ", " << j;
        }
}

TEST_F(BoardTest, NeighboursComeInTheirFixedOrderOnePitchAway) {
    // The order is part of the contract, not only the set, so it is compared as a list. Each
    // offset has i² + ij + j² = 1, for example 1 - 1 + 1 for (1, -1), which is one pitch.
    const std::vector<std::pair<int, int>> expected{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}};
    ASSERT_EQ(std::vector(PlayManager::kNeighbourOffsets.begin(), PlayManager::kNeighbourOffsets.end()), expected);
    const engine::Vec3 centre = play->grid2global(3, -2);
    std::vector<engine::Vec3> seen;
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) {
        const engine::Vec3 neighbour = play->grid2global(3 + di, -2 + dj);
        EXPECT_NEAR(PlayManager::dist(centre, neighbour), gs().gridUnit, 1e-5f) << di << ", " << dj;
        // Two neighbours of a cell are at least one pitch, about 0.902, apart; a smaller gap would
        // mean the same place twice.
        for (const engine::Vec3& other : seen) EXPECT_GT(PlayManager::dist(other, neighbour), 0.5f);
        seen.push_back(neighbour);
    }
}

TEST_F(BoardTest, PitchIsTheSinglePrecisionProduct) {
    // Exact on purpose: the product is rounded to single precision, and positions are built on
    // this value, not on 0.902.
    EXPECT_EQ(gs().gridUnit, 0.90199995f);
    EXPECT_EQ(gs().gridUnit, 2.05f * 0.44f);
}

TEST_F(BoardTest, CellsAndWorldPointsAgreeUnderRotationAndScale) {
    struct Pose {
        float degrees, scale;
    };
    const std::vector<Pose> poses{{0, 1}, {37, 1}, {180, 1}, {301.5f, 1}, {0, 0.5f}, {123, 2}, {250, 0.01f}};
    const std::vector<std::pair<int, int>> cells{{0, 0}, {1, 0}, {-3, 5}, {7, -7}, {-12, 4}, {20, -20}};
    for (const Pose& pose : poses) {
        group()->transform()->SetLocalEulerZ(pose.degrees);
        group()->transform()->SetLocalScale({pose.scale, pose.scale, 1});
        for (const auto& [i, j] : cells) {
            const engine::Vec3 world = play->grid2global(i, j);
            // Coming back from the world point must give whole cell numbers exactly, even at scale
            // 0.01, where neighbours are only about 0.009 apart.
            const engine::Vec2 back = play->findClosestGridCoordinates(world.x, world.y);
            EXPECT_EQ(back.x, static_cast<float>(i)) << pose.degrees << "/" << pose.scale;
            EXPECT_EQ(back.y, static_cast<float>(j)) << pose.degrees << "/" << pose.scale;
            // The world distance from the container is the scaled local one.
            const float local = std::sqrt(static_cast<float>(i * i + i * j + j * j)) * gs().gridUnit;
            // The axes are 60 degrees apart, hence the mixed term: (-3, 5) gives sqrt(9 - 15 + 25)
            // ≈ 4.36 pitches. The tolerance grows with the distance, as float error does.
            EXPECT_NEAR(PlayManager::dist(world, group()->transform()->position()), local * pose.scale,
                        1e-4f * (1 + local));
        }
    }
}

TEST_F(BoardTest, NearestCellOfPointsBetweenCells) {
    // Just inside the cell of (1, 0) on the way from (0, 0).
    const engine::Vec3 a = play->grid2global(0, 0);
    const engine::Vec3 b = play->grid2global(1, 0);
    // The boundary between two neighbours is half way, so 51% of the way belongs to (1, 0) and 49%
    // to (0, 0).
    const engine::Vec3 nearB = a + (b - a) * 0.51f;
    EXPECT_EQ(play->findClosestGridCoordinates(nearB.x, nearB.y), (engine::Vec2{1, 0}));
    const engine::Vec3 nearA = a + (b - a) * 0.49f;
    EXPECT_EQ(play->findClosestGridCoordinates(nearA.x, nearA.y), (engine::Vec2{0, 0}));
}

TEST_F(BoardTest, HexAndEuclideanConversionsInvertEachOther) {
    // Fractions such as (2.5, -1.25) must survive too: these conversions do not round to a cell.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {-3, 5}, {2.5f, -1.25f}}) {
        const engine::Vec3 e = PlayManager::hex2euc(x, y);
        const engine::Vec3 h = PlayManager::euc2hex(e.x, e.y);
        EXPECT_NEAR(h.x, x, 1e-5f);
        EXPECT_NEAR(h.y, y, 1e-5f);
    }
}

TEST_F(BoardTest, ClosestEmptyCellPrefersTheFirstMetOfEqualDistances) {
    // Exactly half way between (0, 0) and (1, 0): the smaller i wins.
    const engine::Vec3 a = play->grid2global(0, 0);
    const engine::Vec3 b = play->grid2global(1, 0);
    const engine::Vec3 middle{(a.x + b.x) / 2, a.y, 0};
    // Without an exact tie the test would show only which cell is nearer, so the tie is checked
    // first.
    ASSERT_EQ(PlayManager::dist(middle.x, middle.y, a.x, a.y), PlayManager::dist(middle.x, middle.y, b.x, b.y));
    EXPECT_EQ(play->closestEmptyIJ(middle.x, middle.y), (engine::Vec3{0, 0, 0}));
    // With (0, 0) taken the other one is the answer.
    play->setGrid(0, 0, PlayManager::Bubble1);
    EXPECT_EQ(play->closestEmptyIJ(middle.x, middle.y), (engine::Vec3{1, 0, 0}));
}

TEST_F(BoardTest, ClosestEmptyCellOfAFullBlockIsNone) {
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) play->setGrid(i, j, PlayManager::Bubble2);
    const engine::Vec3 centre = play->grid2global(3, 3);
    // The third component tells the outcome: 0 for a cell found, 1 for none. Cells outside the 5 x
    // 5 block are empty, yet none is returned, so the search goes no further than two cells in i
    // and j from the nearest cell.
    EXPECT_EQ(play->closestEmptyIJ(centre.x, centre.y), (engine::Vec3{0, 0, 1}));
    // One hole is found wherever it is in the block.
    play->emptyGridLocation(5, 1, false);
    // (5, 1) is a corner of that window, at offset (2, -2) from the centre.
    EXPECT_EQ(play->closestEmptyIJ(centre.x, centre.y), (engine::Vec3{5, 1, 0}));
}

TEST_F(BoardTest, ContactReachesExactlyOnePointSixRadii) {
    // With the group at the origin the tested coordinates are themselves the offsets from the
    // bubble, and no addition rounds the limit away.
    group()->transform()->SetPosition({0, 0, 0});
    play->setGrid(0, 0, PlayManager::Bubble3);
    const float reach = 1.6f * gs().circleSize;
    struct Case {
        float x, y;
        bool touches;
    };
    const std::vector<Case> cases{
        {0, reach, true},
        {0, std::nextafter(reach, 1.0f), false},
        {-reach, 0, true},
        {std::nextafter(-reach, -1.0f), 0, false},
        {0.3f, 0.3f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(play->hitsGrid(c.x, c.y), c.touches) << c.x << ", " << c.y;
}

TEST_F(BoardTest, ContactLooksAtTheCellsAroundTheNearestOne) {
    play->setGrid(2, 0, PlayManager::Bubble4);
    const engine::Vec3 occupied = play->grid2global(2, 0);
    const engine::Vec3 free = play->grid2global(1, 0);
    // A point in the free neighbour's cell still touches the occupied cell.
    const engine::Vec3 between = free + (occupied - free) * 0.3f;
    EXPECT_TRUE(play->hitsGrid(between.x, between.y));
    // Two cells away nothing is close enough.
    const engine::Vec3 far = play->grid2global(0, 0);
    EXPECT_FALSE(play->hitsGrid(far.x, far.y));
}

TEST_F(BoardTest, BordersOfThePlayArea) {
    const float h = engine::Camera::main()->orthographicSize();
    // The top edge is outside while the bottom edge is inside; the sides count as inside up to and
    // including 7.68.
    EXPECT_FALSE(PlayManager::insideBorders(0, h));
    EXPECT_TRUE(PlayManager::insideBorders(0, -h));
    EXPECT_TRUE(PlayManager::insideBorders(7.68f, 0));
    EXPECT_FALSE(PlayManager::insideBorders(std::nextafter(7.68f, 8.0f), 0));
    EXPECT_NEAR(PlayManager::dist2border(7, 0, 0), 0.68f, 1e-5f);
    // The top at 10.24 is nearest here, 0.24 away. The variant below leaves the top out, so from
    // the same point the sides are nearest at 7.68.
    EXPECT_NEAR(PlayManager::dist2border(0, 10, 0), 0.24f, 1e-5f);
    EXPECT_FLOAT_EQ(PlayManager::dist2borderNoUp(0, 10), 7.68f);
}

TEST(BoardAnglesTest, DirectionsAndAngleDistances) {
    EXPECT_FLOAT_EQ(PlayManager::getDirection(0, 0, 0, 1), 90);
    EXPECT_FLOAT_EQ(PlayManager::getDirection(0, 0, -1, 0), 180);
    // getDirection gives degrees, while angleDist works in radians and goes the short way round:
    // 0.1 + (6.2832 - 6.2) ≈ 0.183, not 6.1.
    EXPECT_NEAR(PlayManager::angleDist(0.1f, 6.2f), 0.1f + (2 * 3.14159265f - 6.2f), 1e-5f);
    EXPECT_FLOAT_EQ(PlayManager::angleDist(1, 2), 1);
}

}  // namespace
