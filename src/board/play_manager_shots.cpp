// Shots in flight: creation, motion with wall mirroring, discarding, and the
// frame step that hands each shot to the landing.

#include <cmath>
#include <utility>
#include <vector>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A bouncing shot survives its fourth bounce and is discarded on the fifth, because moveAndBounce
// compares with <=.
constexpr int kMostBounces = 4;
// Counted in frames at 60 per second; scaledFrameCount turns it into 4 at 120 frames per second
// and 1 at 30.
constexpr int kPuffInterval = 2;
constexpr float kReturnedQueueY = -3;
// A shot never moves farther than one bubble radius between two contact
// tests, so it cannot pass through a bubble at low frame rates or high play
// speeds; at 60 frames per second and speed 1 one step is the whole move.
constexpr float kLongestStep = 0.44f;
// Float noise in the speed of a shot at exactly one step per frame.
constexpr float kStepTolerance = 1e-4f;

}  // namespace

// Puts a new shot in flight; without a shot container nothing happens. The velocity is in board
// units per frame at 60 frames per second and play speed 1, since moveAndBounce multiplies it by
// fpsFactorPlay.
void PlayManager::addBulletBubble(float x, float y, float xv, float yv, int num, bool canBounce) {
    if (!GS->bulletbubbles) return;
    bulletbubblesClass& shots = *GS->bulletbubbles;
    shots.Counter += 1;
    // The counter rises before each use, so later shots get higher keys and the ordered map is
    // walked in firing order.
    const int key = shots.Counter;
    engine::GameObject* shot = getNewBubbleObject(num, std::nullopt, std::nullopt, false, std::nullopt, false);
    shots.table[key] = shot->handle();
    engine::Transform* t = shot->transform();
    // Only x and y are set; the object keeps the depth it was created with.
    t->SetPosition({x, y, t->position().z});
    auto* bubble = shot->GetComponent<bubbleComponent>();
    // A component already on the object is reused, so the motion fields below are written in both
    // cases.
    if (bubble == nullptr) bubble = shot->AddComponent<bubbleComponent>();
    bubble->xv = xv;
    bubble->yv = yv;
    bubble->bounces = 0;
    bubble->canBounce = canBounce;
    bubble->attempts = 0;
    quickParent(shot, shots.Group.Get());
}

int PlayManager::countBulletBubbles() const {
    return GS->bulletbubbles ? static_cast<int>(GS->bulletbubbles->table.size()) : 0;
}

void PlayManager::updateBulletBubbles() {
    if (GS->gameOver || !GS->bulletbubbles) return;
    std::map<int, GameObjectHandle>& table = GS->bulletbubbles->table;
    // The loop walks a copy because moveAndBounce can remove entries, which would invalidate an
    // iterator into the live map.
    const std::vector<std::pair<int, GameObjectHandle>> snapshot(table.begin(), table.end());
    for (const auto& [key, handle] : snapshot) {
        engine::GameObject* shot = handle.Get();
        const auto* bubble = shot != nullptr ? shot->GetComponent<bubbleComponent>() : nullptr;
        if (bubble == nullptr) continue;
        const float travel = std::hypot(bubble->xv, bubble->yv) * fpsFactorPlay();
        // A travel of 0.44 gives 0.9999, rounded up to one step; at 30 frames per second 0.88
        // gives two steps of half the move each. The max keeps one step for a shot that stands
        // still.
        const int steps = std::max(1, static_cast<int>(std::ceil(travel / kLongestStep - kStepTolerance)));
        const float share = 1.0f / static_cast<float>(steps);
        for (int step = 1; step <= steps; ++step) {
            moveAndBounce(key, share);
            // The step may have discarded the shot, so the key is looked up again before the next
            // one.
            if (!table.contains(key)) break;
            const engine::Vec3 p = shot->transform()->position();
            // Stopping at the first contact leaves the shot there for stickToGrid. The last step
            // needs no test, as stickToGrid follows it anyway.
            if (step < steps && hitsGrid(p.x, p.y)) break;
        }
        if (bubble->canBounce && GS->frameCounter % scaledFrameCount(kPuffInterval) == 0) {
            const engine::Vec3 p = shot->transform()->position();
            throwCloudEffect(p.x, p.y);
        }
        stickToGrid(key);
    }
    // At most one request is served per frame, and only once no delayed effect is waiting. The
    // request is used up even if the board has no bubbles left.
    if (GS->shouldAddRandomBubbles > 0 && GS->delayedEffects.empty()) {
        GS->shouldAddRandomBubbles -= 1;
        if (countTotalBubbles() > 0) addRandomBubbles();
    }
}

namespace {

// Mirrors one coordinate at whichever of the two lines it crossed.
bool Mirror(float& at, float& velocity, float low, float high) {
    float border = 0;
    if (at < low) {
        border = low;
    } else if (at > high) {
        border = high;
    } else {
        return false;
    }
    velocity = -velocity;
    // Reflects the overshoot back inside: with the border at 5, a coordinate of 5.3 becomes 4.7. A
    // coordinate exactly on the border does not count as crossed.
    at = 2 * border - at;
    return true;
}

}  // namespace

void PlayManager::moveAndBounce(int key, float share) {
    std::map<int, GameObjectHandle>& table = GS->bulletbubbles->table;
    const auto it = table.find(key);
    if (it == table.end()) return;
    engine::GameObject* shot = it->second.Get();
    auto* bubble = shot != nullptr ? shot->GetComponent<bubbleComponent>() : nullptr;
    if (bubble == nullptr) {
        decimate(table, key);
        return;
    }
    engine::Transform* t = shot->transform();
    engine::Vec3 p = t->position();
    // The shares of one frame add up to 1, so splitting the move leaves the total distance
    // unchanged.
    const float f = fpsFactorPlay() * share;
    p.x += bubble->xv * f;
    p.y += bubble->yv * f;

    // Shots that cannot bounce ignore the borders and leave this function early; here only
    // spinning discards them.
    if (!bubble->canBounce) {
        t->SetPosition(p);
        if (GS->spinning) {
            throwEffect(p.x, p.y, bubble->num);
            decimate(table, key);
        }
        return;
    }
    // The flipped velocity is stored in the component, so it holds for later steps. Each axis is
    // tested separately, so a corner hit counts as two bounces.
    if (Mirror(p.x, bubble->xv, GS->borderLeft, GS->borderRight)) {
        bubble->bounces += 1;
        BoardFeedback::Play("bounceWallClip", 1);
    }
    if (Mirror(p.y, bubble->yv, GS->borderDown, GS->borderUp)) {
        bubble->bounces += 1;
        BoardFeedback::Play("bounceWallClip", 1);
    }
    t->SetPosition(p);
    if (bubble->bounces <= kMostBounces && !GS->spinning) return;

    throwEffect(p.x, p.y, bubble->num);
    if (GS->newbubbles && !GS->newbubbles->table.empty()) {
        // shoot() hid the front bubble of the queue when it fired. As this shot ends without
        // landing, that bubble is shown again at local height -3, with its x and z kept.
        if (engine::GameObject* front = GS->newbubbles->table.front().Get()) {
            if (auto* sprite = front->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
            const engine::Vec3 local = front->transform()->localPosition();
            front->transform()->SetLocalPosition({local.x, kReturnedQueueY, local.z});
        }
    }
    // Removal comes last because the effect above still reads the bubble's number.
    decimate(table, key);
}
