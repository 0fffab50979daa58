#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "board/board_records.h"
#include "board/shots_fixture.h"

namespace contact_testing {

// The play scene's board (centre, jewel ring, one colour 1 bubble above the
// centre, a colour 1 queue) with helpers to land shots on chosen bubbles and
// read what the landing filed.
class ContactTest : public shot_testing::ShotTest {
  protected:
    explicit ContactTest(int refreshRate = 60) : ShotTest(refreshRate) {}

    engine::Vec3 at(int i, int j) { return play->grid2global(i, j); }
    // A point 0.7 below a cell's centre: it touches that bubble only.
    engine::Vec3 below(int i, int j) { return at(i, j) + engine::Vec3{0, -0.7f, 0}; }
    // A point near the free cell (fi, fj) that touches both bubbles a and b,
    // its neighbours.
    engine::Vec3 between(int fi, int fj, engine::Vec3 a, engine::Vec3 b) {
        const engine::Vec3 free = at(fi, fj);
        return free + ((a + b) * 0.5f - free) * 0.4f;
    }

    // A shot of kind num fired by the player (or a wave bubble) lands at a
    // contact point.
    void land(engine::Vec3 point, int num, bool player = true) {
        if (player) gs().shots += 1;
        play->addBulletBubble(point.x, point.y, 0, 0.44f, num, player);
        play->stickToGrid(gs().bulletbubbles->Counter);
    }
    // Frames run until every filed effect has gone off and nothing flies.
    void settle() {
        ASSERT_TRUE(game.StepUntil([this] { return gs().delayedEffects.empty() && shotsInFlight() == 0; }, 600));
    }

    // Frames from now until the object's first filed record; -1 when none.
    int dueIn(engine::GameObject* object) {
        for (const auto& [due, bucket] : gs().delayedEffects)
            for (const auto& [index, record] : bucket)
                if (record.Object.Get() == object) return due - gs().frameCounter;
        return -1;
    }
    const PlayManager::delayedEffectClass* recordOf(engine::GameObject* object) {
        for (const auto& [due, bucket] : gs().delayedEffects)
            for (const auto& [index, record] : bucket)
                if (record.Object.Get() == object) return &record;
        return nullptr;
    }
    int phaseAt(int i, int j) {
        engine::GameObject* object = cell(i, j);
        return object != nullptr ? record(object)->phase : -1;
    }
};

}  // namespace contact_testing
