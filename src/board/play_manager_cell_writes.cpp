/*
 * Writes and clears cells of the hexagonal grid in GS and keeps the data derived from them in
 * step: the counts per colour, the inertia, the edge watch and the glows. setGrid empties the
 * target cell, takes or makes a bubble, places it and files it under the slot that gridName gives.
 * emptyGridLocation takes the same entries back out. With a dumbParent, setGrid only places a
 * bubble under that parent and does not enter it in the grid.
 */
#include <cmath>
#include <string>

#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "frame/debug_console.h"

namespace {

// The limit is inclusive, so i and j each run from -20 to 20.
constexpr int kCellLimit = 20;
constexpr float kSin60 = 0.8660254f;
constexpr float kPlayAreaHalfWidth = 7.68f;
constexpr float kEdgeWatchMargin = 0.6f;

// The kind a bubble is counted under: its inner colour when it has one.
int CountedKind(const bubbleComponent& bubble) {
    return bubble.innernum.value_or(bubble.num);
}

void AddToCount(std::vector<int>& counts, int kind, int delta) {
    // The counts get their full size on first use. Kinds outside the range are ignored, so they
    // never index past the end.
    if (counts.empty()) counts.assign(PlayManager::kKindCount, 0);
    if (kind >= 0 && kind < PlayManager::kKindCount) counts[static_cast<std::size_t>(kind)] += delta;
}

// For axes 60 degrees apart, i*i + i*j + j*j is the squared distance from the centre in cell
// units: cell (1, 1) lies at (1.5, -0.866), and 2.25 + 0.75 = 3. The sum is kept as an integer so
// that adding and later removing a cell cancel exactly; the float is derived from it anew each
// time.
void AddInertia(PlayManager::gameState& gs, int i, int j, int sign) {
    gs.gridInertiaCells += sign * (static_cast<std::int64_t>(i) * i + static_cast<std::int64_t>(i) * j +
                                   static_cast<std::int64_t>(j) * j);
    gs.gridInertia = static_cast<float>(gs.gridInertiaCells) * gs.gridUnit * gs.gridUnit;
}

}  // namespace

engine::GameObject* PlayManager::setGrid(int i, int j, int num, engine::GameObject* reusable,
                                         std::optional<int> forcedinnernum, std::optional<int> forcedphase,
                                         std::optional<bool> forcedseasonalstamp, engine::GameObject* dumbParent,
                                         std::optional<bool> forcedButterfly,
                                         engine::GameObject* recycledButterflySource) {
    // Every cell outside the board shares slot 0; writing there would corrupt it.
    if (i < -kCellLimit || i > kCellLimit || j < -kCellLimit || j > kCellLimit) {
        DebugConsole::LogError("setGrid refused cell (" + std::to_string(i) + ", " + std::to_string(j) +
                               ") outside the board");
        return nullptr;
    }
    if (num < 0 || num >= kKindCount) {
        DebugConsole::LogError("setGrid refused unknown bubble kind " + std::to_string(num));
        return nullptr;
    }
    std::optional<int> phase = forcedphase;
    // Strength variants are folded into one base kind plus a phase. The phase taken from the
    // number replaces any forced phase.
    if (num >= WoodStrength2 && num <= WoodStrength4) {
        phase = num - 24;
        num = WoodStrength1;
    } else if (num == ChainStrength2 || num == ChainStrength3) {
        phase = num - 29;
        num = ChainStrength1;
    }

    engine::GameObject* group = GS->gridGroup.Get();
    engine::GameObject* movedButterfly = nullptr;
    if (dumbParent == nullptr) {
        // The butterfly is taken off its old bubble before the cell is emptied, because that
        // bubble may be the very one destroyed there.
        if (recycledButterflySource != nullptr && forcedButterfly.value_or(false)) {
            auto* source = recycledButterflySource->GetComponent<bubbleComponent>();
            movedButterfly = source != nullptr ? source->butterfly.Get() : nullptr;
            if (movedButterfly != nullptr) {
                engine::Transform* graphic = movedButterfly->transform();
                graphic->SetParent(group != nullptr ? group->transform() : nullptr, true);
                graphic->SetLocalScale(graphic->localScale() / graphic->lossyScale().x * butterflySizeFactor);
            }
        }
        // This has to come before the inertia is added: it subtracts the share of the old
        // occupant, if there is one, so the cell counts once afterwards.
        emptyGridLocation(i, j, false);
        AddInertia(*GS, i, j, +1);
    }

    engine::GameObject* object = reusable;
    // A reusable object already due for destruction is not taken, as can happen when it was the
    // occupant of the cell just emptied.
    if (object == nullptr || object->destroyRequested()) {
        object = getNewBubbleObject(num, forcedinnernum, phase, forcedseasonalstamp, forcedButterfly,
                                    movedButterfly != nullptr);
    }
    auto* bubble = object->GetComponent<bubbleComponent>();
    if (bubble == nullptr) {
        // num is written only when the component is new. A reused bubble keeps its own kind, and
        // that is the kind counted below.
        bubble = object->AddComponent<bubbleComponent>();
        bubble->num = num;
    }
    const float fi = static_cast<float>(i);
    const float fj = static_cast<float>(j);
    // Each row is shifted half a cell and lies sin 60 of a cell lower. With a gridUnit of 1, cell
    // (2, 2) lands at x = 3, y = -1.73.
    const engine::Vec3 local{(fi + fj / 2) * GS->gridUnit, -kSin60 * fj * GS->gridUnit, 0};
    object->transform()->SetLocalPosition(local);
    bubble->i = i;
    bubble->j = j;

    if (dumbParent != nullptr) {
        quickParent(object, dumbParent);
        return object;
    }

    const auto slot = static_cast<std::size_t>(gridName(i, j));
    AddToCount(GS->bubblesPerColour, CountedKind(*bubble), +1);

    const float groupX = group != nullptr ? group->transform()->position().x : 0;
    // Bubbles at this distance from the group's centre or beyond are put on the collision watch.
    // With the group at x = 0 and a circleSize of 0.5, the threshold is 7.68 - 0.5 - 0.6 = 6.58.
    const float edge = kPlayAreaHalfWidth - groupX - GS->circleSize - kEdgeWatchMargin;
    if (std::sqrt(local.x * local.x + local.y * local.y) >= edge) GS->check_for_collision[slot] = object->handle();

    // The glow starts hidden and is reachable from both the slot and the bubble; handleGlowEffect
    // finds it through the bubble and emptyGridLocation through the slot.
    if (!GS->glowEffects[slot]) {
        engine::GameObject* glow = getNewGlowEffect();
        if (auto* sprite = glow->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
        GS->glowEffects[slot] = glow->handle();
        bubble->glowEffect = glow->handle();
    }

    GS->grid[slot] = object->handle();
    quickParent(object, group);

    if (movedButterfly != nullptr) {
        movedButterfly->transform()->SetParent(object->transform(), true);
        bubble->butterfly = movedButterfly->handle();
    }
    return object;
}

// With reuse the object stays alive for the caller and only its tween is stopped; otherwise it is
// destroyed. The glow goes in both cases. An empty cell returns before any total is touched, so
// clearing twice does not subtract twice.
void PlayManager::emptyGridLocation(int i, int j, bool reuse) {
    const auto slot = static_cast<std::size_t>(gridName(i, j));
    engine::GameObject* object = GS->grid[slot].Get();
    if (object == nullptr) return;
    AddInertia(*GS, i, j, -1);
    GS->check_for_collision[slot].Reset();
    if (auto* bubble = object->GetComponent<bubbleComponent>()) {
        // The kind is read at removal, so code that changes num or innernum of a bubble in the
        // grid must move its count as well, or the totals drift.
        AddToCount(GS->bubblesPerColour, CountedKind(*bubble), -1);
        if (reuse && bubble->tween.IsActive()) bubble->tween.Kill();
    }
    if (!reuse) engine::Object::Destroy(object);
    GS->grid[slot].Reset();
    if (engine::GameObject* glow = GS->glowEffects[slot].Get()) engine::Object::Destroy(glow);
    GS->glowEffects[slot].Reset();
}
