/*
 * Converts between grid cells, the plane and the pointer, and answers the distance and border
 * questions of the board. A cell (i, j) lies on two axes 60 degrees apart; the group's transform
 * then carries it into the world, so results follow the turning grid. The searches for a free cell
 * and for contacts go the other way: they round a point to a cell, then measure real distances to
 * the cells around it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"

namespace {

constexpr int kCellLimit = 20;
constexpr float kSin60 = 0.8660254f;
constexpr float kInverseSin60 = 1.1547005f;
constexpr float kHalfWidth = 7.68f;
constexpr float kHalfHeight = 10.24f;
constexpr float kAimWallLine = 6.92f;
// Two full circles touch at 2 radii, so a shot may overlap a bubble by 0.4 of a radius before it
// counts as contact.
constexpr float kContactRadii = 1.6f;
// A pointer position this far off the screen is a platform's "no position".
constexpr float kInvalidPointer = 999999;

// The play camera's half-height, H of the borders.
float VisibleHalfHeight() {
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->orthographicSize() : kHalfHeight;
}

bool InsideCellRange(int i, int j) {
    return i >= -kCellLimit && i <= kCellLimit && j >= -kCellLimit && j <= kCellLimit;
}

}  // namespace

// Gives each cell within 20 of the centre its own slot. The factor 41 is the number of values j
// can take, so rows don't collide; results at or above zero become even and negative ones odd. (0,
// 0) gives 2, (0, -1) gives 3, (0, 1) gives 4, and (20, 20) gives 1682, the highest. Cells out of
// range share 0.
int PlayManager::gridName(int i, int j) {
    if (!InsideCellRange(i, j)) return 0;
    const int k = 41 * i + j;
    return k >= 0 ? 2 * k + 2 : 1 - 2 * k;
}

// One step in i goes right by 1; one step in j goes right by a half and down by 0.866.
engine::Vec3 PlayManager::hex2euc(float x, float y) {
    return {x + y / 2, -kSin60 * y, 0};
}

// Inverse of hex2euc: (0.5, -0.866) comes back as (0, 1).
engine::Vec3 PlayManager::euc2hex(float x, float y) {
    return {x + y * 0.5f * kInverseSin60, -kInverseSin60 * y, 0};
}

engine::Vec3 PlayManager::grid2global(int i, int j) const {
    const float unit = GS->gridUnit;
    const float fi = static_cast<float>(i);
    const float fj = static_cast<float>(j);
    const engine::Vec3 local{(fi + fj / 2) * unit, -kSin60 * fj * unit, 0};
    engine::GameObject* group = GS->gridGroup.Get();
    return group != nullptr ? group->transform()->TransformPoint(local) : local;
}

// Rounds each axis on its own, which near a corner can give a neighbour of the nearest cell. At
// fractions (0.45, 0.45) it picks (0, 0), 0.78 units away, though (1, 0) is 0.51 away. That is why
// callers also look at the cells around it.
engine::Vec2 PlayManager::findClosestGridCoordinates(float x, float y) const {
    engine::Vec3 local{x, y, 0};
    if (engine::GameObject* group = GS->gridGroup.Get()) local = group->transform()->InverseTransformPoint(local);
    const float u = local.x;
    const float v = local.y;
    const float unit = GS->gridUnit;
    return {std::floor((u + v * 0.5f * kInverseSin60) / unit + 0.5f), std::floor(-kInverseSin60 * v / unit + 0.5f)};
}

// The third component tells success: 0 for a cell found, 1 when all 25 are taken. Test it first,
// since (0, 0) is also a valid cell. On a tie the first cell met wins.
engine::Vec3 PlayManager::closestEmptyIJ(float x, float y) const {
    const engine::Vec2 closest = findClosestGridCoordinates(x, y);
    const int ci = static_cast<int>(closest.x);
    const int cj = static_cast<int>(closest.y);
    float best = 999999;
    bool found = false;
    int bestI = 0;
    int bestJ = 0;
    for (int i = ci - 2; i <= ci + 2; ++i) {
        for (int j = cj - 2; j <= cj + 2; ++j) {
            if (GS->grid[static_cast<std::size_t>(gridName(i, j))]) continue;
            const engine::Vec3 centre = grid2global(i, j);
            const float d = dist(x, y, centre.x, centre.y);
            if (d < best) {
                best = d;
                found = true;
                bestI = i;
                bestJ = j;
            }
        }
    }
    if (!found) return {0, 0, 1};
    return {static_cast<float>(bestI), static_cast<float>(bestJ), 0};
}

float PlayManager::dist(float x1, float y1, float x2, float y2) {
    return std::sqrt(dist2(x1, y1, x2, y2));
}

float PlayManager::dist(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec3::Distance(a, b);
}

float PlayManager::dist2(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return dx * dx + dy * dy;
}

// In degrees, from -180 to 180, with 90 straight up. angleDist takes radians, so convert before
// combining them.
float PlayManager::getDirection(float x1, float y1, float x2, float y2) {
    return std::atan2(y2 - y1, x2 - x1) * 0.5f / std::numbers::pi_v<float> * 360.0f;
}

// The shorter way round for angles no more than one turn apart: 3 and -3 differ by 6, which
// becomes about 0.28.
float PlayManager::angleDist(float a1, float a2) {
    const float d = std::fabs(a1 - a2);
    return std::min(d, 2 * std::numbers::pi_v<float> - d);
}

bool PlayManager::insideBorders(float x, float y) {
    const float h = VisibleHalfHeight();
    return -kHalfWidth <= x && x <= kHalfWidth && -h <= y && y < h;
}

// Negative outside. The bottom follows the camera's view, while the top stays at 10.24 on any
// screen.
float PlayManager::dist2border(float x, float y, float /*z*/) {
    return std::min({x + kHalfWidth, kHalfWidth - x, kHalfHeight - y, y + VisibleHalfHeight()});
}

float PlayManager::dist2borderNoUp(float x, float y) {
    return std::min({x + kHalfWidth, kHalfWidth - x, y + kHalfHeight});
}

// Length of the aim line up to where it has moved 6.92 sideways. A pointer 3 across and 4 up gives
// 5 / 3 * 6.92, about 11.5. The 0.001 keeps a vertical aim finite.
float PlayManager::wallCap() const {
    const engine::Vec3 p = getMousePosition();
    engine::Vec3 q;
    if (GS->newbubbles) {
        if (engine::GameObject* shooter = GS->newbubbles->Group.Get()) q = shooter->transform()->position();
    }
    return dist(p, q) / (std::fabs(q.x - p.x) + 0.001f) * kAimWallLine;
}

void PlayManager::quickParent(engine::GameObject* child, engine::GameObject* parent) {
    if (child == nullptr) return;
    child->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
}

// A cell's place in the array is fixed by its offset from the closest one, which sits at index 4;
// cells out of range, empty or too far stay null. The index moves on in the loop header, so
// skipping a cell can't shift the rest.
std::array<engine::GameObject*, 9> PlayManager::contactCells(float x, float y) const {
    std::array<engine::GameObject*, 9> cells{};
    const engine::Vec2 closest = findClosestGridCoordinates(x, y);
    const int ci = static_cast<int>(closest.x);
    const int cj = static_cast<int>(closest.y);
    const float reach = kContactRadii * GS->circleSize;
    std::size_t k = 0;
    for (int i = ci - 1; i <= ci + 1; ++i) {
        for (int j = cj - 1; j <= cj + 1; ++j, ++k) {
            if (!InsideCellRange(i, j)) continue;
            engine::GameObject* cell = GS->grid[static_cast<std::size_t>(gridName(i, j))].Get();
            if (cell == nullptr) continue;
            const engine::Vec3 centre = grid2global(i, j);
            if (dist2(x, y, centre.x, centre.y) <= reach * reach) cells[k] = cell;
        }
    }
    return cells;
}

bool PlayManager::hitsGrid(float x, float y) const {
    const auto cells = contactCells(x, y);
    return std::any_of(cells.begin(), cells.end(), [](const engine::GameObject* cell) { return cell != nullptr; });
}

engine::Vec3 PlayManager::getMousePosition() const {
    const engine::Vec3 screen = engine::Input::pointerPosition();
    const bool valid = !(screen.x < -kInvalidPointer || screen.y < -kInvalidPointer ||
                         screen.x >= static_cast<float>(engine::Display::Width()) + kInvalidPointer ||
                         screen.y >= static_cast<float>(engine::Display::Height()) + kInvalidPointer);
    const engine::Camera* camera = engine::Camera::main();
    if (valid && camera != nullptr) {
        const engine::Vec3 world = camera->ScreenToWorldPoint(screen);
        return {world.x, world.y, 0};
    }
    // Without a usable pointer, the last stored position serves if it is still on the board,
    // otherwise the origin.
    if (GS != nullptr && GS->prev && insideBorders(GS->prev->x, GS->prev->y)) return *GS->prev;
    return {};
}
