// Bubbles cut off from the centre: marking them, dropping them as one falling
// block that pops apart member by member, the compliment of a good shot, and
// the velocity field of the turning grid.

#include <cmath>
#include <numbers>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/bubble_templates.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "frame/special_fx_manager.h"

namespace {

// Each band is open below and closed above, so neighbours share an edge without overlapping: a
// total of 15 earns level 1, 16 earns level 2, 25 still level 3.
struct ComplimentBand {
    float above;
    float upTo;
    int level;
};
constexpr ComplimentBand kComplimentBands[] = {{10, 15, 1}, {15, 20, 2}, {20, 25, 3}, {25, 999, 4}};
// Must stay equal to the lower edge of the first band. A total of exactly 10 gets neither the clip
// nor a level.
constexpr float kComplimentFrom = 10;

// A missing group or component counts as a grid at rest, so callers need no check of their own.
float RotationSpeed(const PlayManager::gameState& gs) {
    engine::GameObject* group = gs.gridGroup.Get();
    const auto* spin = group != nullptr ? group->GetComponent<PlayManager::gridGroupComponent>() : nullptr;
    return spin != nullptr ? spin->rotationSpeed : 0;
}

}  // namespace

// Velocity of a point carried round by the grid: the offset from the centre turned by 90 degrees
// and multiplied by the angular speed in radians. At 90 degrees, a point 2 to the right of the
// centre gets about (0, 3.14).
engine::Vec2 PlayManager::getSpeedVector(float x, float y) const {
    engine::GameObject* group = GS->gridGroup.Get();
    const engine::Vec3 g = group != nullptr ? group->transform()->position() : engine::Vec3{};
    const float w = RotationSpeed(*GS) * 2 * std::numbers::pi_v<float> / 360;
    return {-(y - g.y) * w, (x - g.x) * w};
}

// Only marks the bubbles that the search from cell (0, 0) can't reach; dropHangers removes them.
// handleGameOverDetection uses the mark to tell a loose bubble from one that loses the level.
void PlayManager::detectHangers() {
    const std::vector<bool> linked = sameColourBFS(0, 0, true).visited;
    for (std::size_t slot = 0; slot < GS->grid.size(); ++slot) {
        engine::GameObject* object = GS->grid[slot].Get();
        auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b != nullptr && !linked[static_cast<std::size_t>(gridName(b->i, b->j))]) b->willDie = true;
    }
}

void PlayManager::dropHangers(std::optional<int> points) {
    // Taken once, before cells are emptied, so the removals below can't change which bubbles count
    // as linked.
    const std::vector<bool> linked = sameColourBFS(0, 0, true).visited;
    std::vector<gatherclass> block;
    for (std::size_t slot = 0; slot < GS->grid.size(); ++slot) {
        engine::GameObject* object = GS->grid[slot].Get();
        auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b == nullptr || linked[static_cast<std::size_t>(gridName(b->i, b->j))]) continue;
        const engine::Vec3 centre = grid2global(b->i, b->j);
        block.push_back({centre.x, centre.y, b->num, object->handle()});
        emptyGridLocation(b->i, b->j, true);
    }
    if (!block.empty()) throwBlockEffect(block, points.value_or(0));

    // With nothing destroyed there is no compliment, however many bubbles fell.
    if (!(GS->ballsDestroyed > 0)) return;
    const float n = static_cast<float>(block.size());
    const float t = GS->ballsDestroyed + n;
    for (const ComplimentBand& band : kComplimentBands) {
        if (t > band.above && t <= band.upTo) {
            // The second argument grows slowly with the number dropped: 0.2 for none, about 0.6
            // for ten.
            if (SpecialFXManager* fx = SpecialFXManager::instance)
                fx->ShowCompliment(band.level, std::log(n + 1) * 10 / 60 + 0.2f, false);
        }
    }
    if (t > kComplimentFrom) BoardFeedback::PlayLong("complimentClip");
    // Without the reset, the same pops would count again at the next call.
    GS->ballsDestroyed = 0;
}

// Needs a non-empty list, because the centre is an average; dropHangers checks that first.
engine::GameObject* PlayManager::throwBlockEffect(const std::vector<gatherclass>& gather, int points) {
    GS->effectCounter += 1;
    engine::GameObject* block = BubbleLayers::Instance(BubbleTemplates::container);
    GS->effects[GS->effectCounter] = block->handle();
    auto* effect = block->GetComponent<bubbleComponent>();
    if (effect == nullptr) effect = block->AddComponent<bubbleComponent>();
    effect->style = "block";

    float cx = 0;
    float cy = 0;
    for (const gatherclass& member : gather) {
        cx += member.x;
        cy += member.y;
    }
    cx /= static_cast<float>(gather.size());
    cy /= static_cast<float>(gather.size());
    block->transform()->SetPosition({cx, cy, 0});

    for (std::size_t k = 0; k < gather.size(); ++k) {
        engine::GameObject* member = gather[k].graphicObject.Get();
        if (member == nullptr) continue;
        member->transform()->SetParent(block->transform(), false);
        member->transform()->SetLocalPosition({gather[k].x - cx, gather[k].y - cy, 0});
        delayedEffectClass record;
        record.Object = member->handle();
        record.points = points;
        // The first member is due at once and has its own case because log(0) is not finite. The
        // next are due 10, about 17 and 21 frames later, before scaling, so the pops follow ever
        // closer.
        const int due = k == 0 ? GS->frameCounter
                               : GS->frameCounter +
                                     scaledFrameCount(10 + 10 * std::log(static_cast<float>(k)));
        delayEffect(due, record);
    }
    effect->rotationSpeed = RotationSpeed(*GS);
    // The block starts with the speed its centre had on the turning grid, so it leaves without a
    // jerk.
    const engine::Vec2 v = getSpeedVector(cx, cy);
    effect->xv = v.x;
    effect->yv = v.y;
    quickParent(block, GS->effectGroup.Get());
    return block;
}
