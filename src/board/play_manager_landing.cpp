// The landing of a shot: contact, the cell it takes, the spin kick, matching
// or the special-bubble contacts, conversion, the queue advance and the two
// instant outcomes of a contact.

#include <cmath>
#include <numbers>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace {

constexpr float kHalfWidth = 7.68f;
constexpr float kHalfHeight = 10.24f;
constexpr int kDangerLookAhead = 50;
// reTry counts before the next test, so a shot whose attempts start at 0 is relaunched up to 15
// times (0 to 14). At 15 it takes even a dangerous cell, which ends the loop.
constexpr int kRetryLimit = 14;
constexpr float kRetryRadius = 11.264f;
constexpr float kRetrySpeed = 18 * 0.02f;
constexpr float kJewelContactRadii = 2 * 0.8f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleAmplitude = 1;
constexpr float kSetBack = 0.8f;
// Just above kSettleSeconds: the picture is destroyed when its fade completes, and its 0.3 s
// spring has to finish first.
constexpr float kPictureFadeSeconds = 0.301f;
constexpr float kSin60 = 0.8660254f;
constexpr int kWarningHaptic = 5;
constexpr int kGlowBall = PlayManager::JewelColour;

engine::Vec3 GroupPosition(const PlayManager::gameState& gs) {
    engine::GameObject* group = gs.gridGroup.Get();
    return group != nullptr ? group->transform()->position() : engine::Vec3{};
}

PlayManager::gridGroupComponent* Spin(const PlayManager::gameState& gs) {
    engine::GameObject* group = gs.gridGroup.Get();
    return group != nullptr ? group->GetComponent<PlayManager::gridGroupComponent>() : nullptr;
}

// Cells lie on slanted axes: a step in j moves half a unit right and sin 60 of a unit down. With
// gridUnit 1, cell (1, 2) is at (1 + 2/2, -0.866 * 2) = (2, -1.732).
engine::Vec3 CellLocal(const PlayManager::gameState& gs, int i, int j) {
    const float fi = static_cast<float>(i);
    const float fj = static_cast<float>(j);
    return {(fi + fj / 2) * gs.gridUnit, -kSin60 * fj * gs.gridUnit, 0};
}

void ShowFrontQueueBubbleAgain(PlayManager::gameState& gs) {
    if (!gs.newbubbles || gs.newbubbles->table.empty()) return;
    engine::GameObject* front = gs.newbubbles->table.front().Get();
    if (front == nullptr) return;
    if (auto* sprite = front->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
    const engine::Vec3 local = front->transform()->localPosition();
    front->transform()->SetLocalPosition({local.x, -3, local.z});
}

// Starts a landed bubble (or its picture) behind the contact point and lets
// it spring into its cell.
engine::Tween SettleIntoCell(engine::GameObject* object, engine::Vec3 from, engine::Vec3 cellLocal) {
    // The start is a world position but the target is local, so the cell stays the right goal
    // while the group turns during the tween. The object must already be a child of the group.
    object->transform()->SetPosition({from.x, from.y, object->transform()->position().z});
    return engine::TweenLocalMove(object->transform(), cellLocal, kSettleSeconds)
        .SetEase(engine::Ease::OutElastic, kSettleAmplitude);
}

}  // namespace

float PlayManager::gridInertia() const {
    return GS->gridInertia;
}

bool PlayManager::isDeadly(float x, float y) const {
    // A circle of radius r has to fit inside the play rectangle. With circleSize 0.5 the side
    // limit is 7.68 - 0.5 = 7.18, so x = 7.2 is deadly.
    const float r = GS->circleSize;
    return y < r - kHalfHeight || x < r - kHalfWidth || x > kHalfWidth - r || y > kHalfHeight - r;
}

bool PlayManager::isDangerous(float x, float y) const {
    const engine::Vec3 g = GroupPosition(*GS);
    // A cell this near the group's centre can turn full circle without reaching a side wall when
    // the group sits at the origin, so it skips the look-ahead.
    if (!(dist(x, y, g.x, g.y) > kHalfWidth - GS->circleSize)) return false;
    const engine::Vec2 v = getSpeedVector(x, y);
    return isDeadly(x, y) || isDeadly(x + kDangerLookAhead * v.x, y + kDangerLookAhead * v.y);
}

float PlayManager::momentum(float xv, float yv, float x, float y) const {
    const engine::Vec3 g = GroupPosition(*GS);
    const float dx = x - g.x;
    const float dy = y - g.y;
    const float d2 = dx * dx + dy * dy;
    // The cross product of lever arm and velocity: 0 for a shot straight at the centre, positive
    // for a counter-clockwise push. For dx 3, dy 0, xv 0, yv 0.36 and gridInertia 0 it gives 1.08
    // / 85 * 57.3 * 10, about 7.28. The + 4 keeps the divisor above zero at the centre even with
    // that inertia.
    return (dx * yv - dy * xv) / (9 * d2 + GS->gridInertia + 4) * 360 * 0.5f / std::numbers::pi_v<float> * 10;
}

bool PlayManager::hitsJewel(engine::GameObject* shot) const {
    const auto* bubble = shot->GetComponent<bubbleComponent>();
    if (bubble == nullptr || !bubble->canBounce) return false;
    const engine::Vec3 p = shot->transform()->position();
    const engine::Vec2 closest = findClosestGridCoordinates(p.x, p.y);
    const int ci = static_cast<int>(closest.x);
    const int cj = static_cast<int>(closest.y);
    // The search below goes one cell further each way, so this bound keeps it within -3 to 3 on
    // both axes.
    if (std::abs(ci) > 2 || std::abs(cj) > 2) return false;
    const float reach = kJewelContactRadii * GS->circleSize;
    bool touched = false;
    for (int i = ci - 1; i <= ci + 1; ++i) {
        for (int j = cj - 1; j <= cj + 1; ++j) {
            engine::GameObject* cell = GS->grid[static_cast<std::size_t>(gridName(i, j))].Get();
            const auto* other = cell != nullptr ? cell->GetComponent<bubbleComponent>() : nullptr;
            if (other == nullptr) continue;
            const engine::Vec3 c = grid2global(i, j);
            if (dist(p.x, p.y, c.x, c.y) <= reach && other->num == GS->jewelColour) touched = true;
        }
    }
    return touched;
}

bool PlayManager::checkJewelVictory(engine::GameObject* shot) const {
    return hitsJewel(shot) && !isChampionsLeague();
}

void PlayManager::reTry(engine::GameObject* shot) {
    auto* bubble = shot->GetComponent<bubbleComponent>();
    bubble->attempts += 1;
    const float a = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const engine::Vec3 p = shot->transform()->position();
    engine::GameObject* picture = throwEffect(p.x, p.y, bubble->num);
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(sprite->sortingOrder() + 3);
    throwEffect(p.x, p.y, kGlowBall);
    const engine::Vec3 g = GroupPosition(*GS);
    // The velocity points back along the radius the shot starts on: a = 0 puts it at g.x + 11.264
    // with xv -0.36 and yv 0. Its bulletbubbles entry is kept, so it flies in again under the same
    // key.
    shot->transform()->SetPosition({g.x + kRetryRadius * std::cos(a), g.y + kRetryRadius * std::sin(a), p.z});
    bubble->xv = -kRetrySpeed * std::cos(a);
    bubble->yv = -kRetrySpeed * std::sin(a);
}

void PlayManager::stickToGrid(int key) {
    if (!GS->bulletbubbles) return;
    std::map<int, GameObjectHandle>& table = GS->bulletbubbles->table;
    const auto found = table.find(key);
    if (found == table.end()) return;
    engine::GameObject* shot = found->second.Get();
    auto* bubble = shot != nullptr ? shot->GetComponent<bubbleComponent>() : nullptr;
    if (bubble == nullptr) {
        table.erase(found);
        return;
    }
    const engine::Vec3 at = shot->transform()->position();
    const float x = at.x;
    const float y = at.y;
    float xv = bubble->xv;
    float yv = bubble->yv;
    const int num = bubble->num;
    const bool player = bubble->canBounce;
    const bool meteor = num == Meteor;

    // Tested before setGrid and matching change the cells it reads.
    const bool J = checkJewelVictory(shot);
    bool K = false;
    // Wrapped in a lambda so that an early return ends the landing but still reaches the J and K
    // outcomes below.
    [&] {
        if (!hitsGrid(x, y)) return;
        const engine::Vec3 c = closestEmptyIJ(x, y);
        if (c.z != 0) return;
        const int ci = static_cast<int>(c.x);
        const int cj = static_cast<int>(c.y);
        GS->previousStickI = ci;
        GS->previousStickJ = cj;
        GS->previousBreakI = 0;
        GS->previousBreakJ = 0;
        const engine::Vec3 P = grid2global(ci, cj);

        if (!player && bubble->attempts <= kRetryLimit && isDangerous(P.x, P.y)) {
            reTry(shot);
            return;
        }
        // A player's shot may take a deadly cell if it completes a group of three. It is placed on
        // trial, because the search reads the grid, and the cell is emptied again. With n at 2 the
        // shot is turned down, and the return skips punish and rotateNewBubbles, so the queue does
        // not advance. With n at 3 it is placed for good below.
        if (player && !meteor && isDeadly(P.x, P.y)) {
            setGrid(ci, cj, num, shot);
            const std::size_t n = sameColourBFS(ci, cj, false).queue.size();
            emptyGridLocation(ci, cj, true);
            if (n < 3) {
                throwEffect(x, y, num);
                ShowFrontQueueBubbleAgain(*GS);
                decimate(table, key);
                return;
            }
        }

        setGrid(ci, cj, num, shot);
        table.erase(key);
        engine::GameObject* group = GS->gridGroup.Get();
        const float groupAngle = group != nullptr ? group->transform()->localEulerZ() : 0;
        shot->transform()->SetLocalEulerZ(-groupAngle);

        // Needs the velocity at contact, so it has to stay above the kSetBack scaling of xv and
        // yv.
        if (gridGroupComponent* spin = Spin(*GS)) spin->rotationSpeed += momentum(xv, yv, x, y);

        const int S0 = GS->score;
        if (player && !meteor) {
            remove3Groups(ci, cj, bubble->bounces + 1);
            // Divides the bounce multiplier back out: a score gain of 15 after 2 bounces gives 15
            // / 3 = 5. A nonzero result keeps the player's shot out of the special contacts below.
            GS->ballsDestroyed = static_cast<float>((GS->score - S0) / (bubble->bounces + 1));
        }
        // Checked after matching, which may have changed the neighbours. Requiring !J means one
        // landing cannot bring both victory and loss.
        K = player && !meteor && !J && checkSkullLoss(x, y);
        xv *= kSetBack;
        yv *= kSetBack;

        bool blew = false;
        if (!(player && GS->ballsDestroyed != 0)) {
            if (player) {
                // The first kind of bomb that reports a hit stops the checks for the later kinds.
                // A meteor goes on to blowOneMeteor either way.
                bool bombs = blowHittingBombs(x, y);
                if (!bombs) bombs = blowHittingIceBombs(x, y);
                if (!bombs) bombs = blowHittingRainbowBombs(x, y);
                if (!bombs) bombs = blowHittingFlashBombs(x, y);
                blew = bombs;
                if (meteor) {
                    blowOneMeteor(x, y);
                    blew = true;
                } else if (!bombs) {
                    if (blowHittingPaintBubbles(x, y, num)) {
                        blew = true;
                    } else if (blowHittingColorBombs(x, y, num)) {
                        blew = true;
                    } else {
                        blew = blowHittingBlackHoles(x, y, shot);
                    }
                }
                const int m = hasSurpriseNeighbour(x, y);
                if (!blew && !J && m >= 1) {
                    GS->shouldAddRandomBubbles += m;
                    blowHittingSurpriseBalls(x, y);
                }
            }
            if (!blew && !meteor) {
                int k = Empty;
                // Zombie wins when honey touches too. The cell is refilled with the new kind,
                // while a picture of the old bubble springs into the same place and fades out.
                if (hasZombieNeighbour(x, y)) {
                    k = Zombie;
                } else if (hasHoneyNeighbour(x, y)) {
                    k = Honey;
                }
                if (k != Empty) {
                    engine::GameObject* converted = setGrid(ci, cj, k);
                    if (converted != nullptr) converted->transform()->SetLocalEulerZ(0);
                    engine::GameObject* picture = pngBubble(num);
                    quickParent(picture, group);
                    // The picture of the shot starts where it touched.
                    SettleIntoCell(picture, {x, y, 0}, CellLocal(*GS, ci, cj));
                    picture->transform()->SetLocalEulerZ(-groupAngle);
                    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) {
                        // The lambda holds a handle because the picture may be destroyed before
                        // its fade ends.
                        const GameObjectHandle handle = picture->handle();
                        engine::TweenFade(sprite, 0, kPictureFadeSeconds).OnComplete([handle] {
                            if (engine::GameObject* gone = handle.Get()) engine::Object::Destroy(gone);
                        });
                    }
                }
            }
        }

        // Looked up afresh: matching, blasts or conversion may have emptied or refilled the cell,
        // so it need not hold the shot any more.
        engine::GameObject* landed = GS->grid[static_cast<std::size_t>(gridName(ci, cj))].Get();
        auto* settled = landed != nullptr ? landed->GetComponent<bubbleComponent>() : nullptr;
        if (settled != nullptr && !settled->willDie) {
            // Starts the spring behind the contact point: an xv of 0.36 was scaled to 0.288, so at
            // factor 1 the bubble begins 0.288 back in x.
            settled->tween = SettleIntoCell(landed, {x - xv * fpsFactorPlay(), y - yv * fpsFactorPlay(), 0},
                                            CellLocal(*GS, ci, cj));
        }
        if (GS->score <= S0) {
            BoardFeedback::Play("bounceWallClip", 1);
            if (player) {
                popHittingIce(x, y);
                popHittingRainbow(x, y, num);
            }
        }
        // The score is read again after the ice and rainbow pops, so a pop that scores spares the
        // player.
        if (player && GS->score == S0) punish();
        if (player) rotateNewBubbles(false, false);
        if (meteor) onMeteorLanded();
    }();

    if (J) declareVictory();
    if (K) {
        GS->skullLoss = true;
        GS->gameOver = true;
        // Also cancels the spin this landing has just added.
        if (gridGroupComponent* spin = Spin(*GS)) spin->rotationSpeed = 0;
        BoardFeedback::PlayLong("skullClip");
        BoardFeedback::Haptic(kWarningHaptic);
        throwGameOver();
    }
}
