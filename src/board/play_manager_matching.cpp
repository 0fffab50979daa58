// The group search of the grid and the filing of a colour group's pops.

#include <cmath>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

// Offsets from -20 to 20 on both axes count as cells. BubbleAt answers null beyond them, so
// gridName is not used there to index the grid.
constexpr int kCellLimit = 20;

const bubbleComponent* BubbleAt(const PlayManager::gameState& gs, int i, int j) {
    if (std::abs(i) > kCellLimit || std::abs(j) > kCellLimit) return nullptr;
    engine::GameObject* cell = gs.grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
    return cell != nullptr ? cell->GetComponent<bubbleComponent>() : nullptr;
}

// A bubble with canMatchUnder set is compared by its innernum, and by its own num if it has no
// inner value.
int MatchingColour(const bubbleComponent& b) {
    return b.canMatchUnder && b.innernum ? *b.innernum : b.num;
}

}  // namespace

// Breadth-first flood in which the queue is also the result: entries are read by index and stay in
// it, ordered by distance from the start. The start is entered without a test, so the queue holds
// at least one cell. Its own offsets must be within the limit, because they index visited
// directly.
PlayManager::sameColourBFSReturnType PlayManager::sameColourBFS(int I, int J, bool allcolours) const {
    sameColourBFSReturnType result;
    result.visited.assign(gameState::kSlotCount, false);
    const bubbleComponent* start = BubbleAt(*GS, I, J);
    const int colour = !allcolours && start != nullptr ? MatchingColour(*start) : 0;
    result.queue.push_back({static_cast<float>(I), static_cast<float>(J)});
    result.visited[static_cast<std::size_t>(gridName(I, J))] = true;
    for (std::size_t next = 0; next < result.queue.size(); ++next) {
        const int ci = static_cast<int>(result.queue[next].x);
        const int cj = static_cast<int>(result.queue[next].y);
        for (const auto& [di, dj] : kNeighbourOffsets) {
            const int i = ci + di;
            const int j = cj + dj;
            const bubbleComponent* b = BubbleAt(*GS, i, j);
            if (b == nullptr) continue;
            const auto slot = static_cast<std::size_t>(gridName(i, j));
            if (result.visited[slot]) continue;
            // With allcolours set, a bubble marked willDie counts as a gap unless it will be
            // replaced, in which case its cell still connects others.
            const bool joins = allcolours ? (!b->willDie || b->willBeReplaced) : MatchingColour(*b) == colour;
            if (!joins) continue;
            result.visited[slot] = true;
            result.queue.push_back({static_cast<float>(i), static_cast<float>(j)});
        }
    }
    return result;
}

void PlayManager::remove3Groups(int i, int j, int points) {
    const std::vector<engine::Vec2> group = sameColourBFS(i, j, false).queue;
    if (group.size() < 3) return;
    for (std::size_t index = 0; index < group.size(); ++index) {
        const int k = static_cast<int>(index) + 1;
        const int mi = static_cast<int>(group[index].x);
        const int mj = static_cast<int>(group[index].y);
        engine::GameObject* member = GS->grid[static_cast<std::size_t>(gridName(mi, mj))].Get();
        auto* b = member->GetComponent<bubbleComponent>();
        delayedEffectClass record;
        record.i = mi;
        record.j = mj;
        record.Object = member->handle();
        record.points = points;
        record.peelOnly = b->canMatchUnder;
        // Breadth-first order makes the pops spread outwards with shrinking gaps. Before scaling,
        // the offsets are -5 for the first member, about 1.9 for the second, 6 for the third and
        // 18 for the tenth.
        delayEffect(GS->frameCounter + scaledFrameCount(10 * std::log(static_cast<float>(k)) - 5), record);
        // Frozen and peel-only members stay unmarked, so the allcolours search still sees them as
        // standing.
        if (!b->isFrozen && !b->canMatchUnder) b->willDie = true;
        // Points count now, not when the pop runs: four members at 10 points add 40.
        GS->score += points;
    }
}
