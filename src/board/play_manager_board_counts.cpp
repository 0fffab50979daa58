/*
 * Tallies the board's bubbles by kind and answers questions from that tally. countBubblesPerColour
 * rebuilds GS->bubblesPerColour from the grid. randomOccurringColour and countTotalBubbles only
 * read it, so their answers are as current as the tally.
 */
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {

constexpr int kColourRedraws = 100;

int CountOf(const std::vector<int>& counts, int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < counts.size() ? counts[static_cast<std::size_t>(kind)] : 0;
}

}  // namespace

int PlayManager::randomOccurringColour() const {
    const int colours = GS->currentLevel ? GS->currentLevel->numColors : 1;
    int c = engine::Random::Range(1, colours + 1);
    // After 100 redraws the last draw stands even if its count is 0, so an empty board cannot hang
    // the loop.
    for (int draw = 0; draw < kColourRedraws && CountOf(GS->bubblesPerColour, c) == 0; ++draw)
        c = engine::Random::Range(1, colours + 1);
    return c;
}

void PlayManager::countBubblesPerColour() {
    GS->bubblesPerColour.assign(kKindCount, 0);
    const auto centre = static_cast<std::size_t>(gridName(0, 0));
    for (std::size_t slot = 0; slot < GS->grid.size(); ++slot) {
        engine::GameObject* object = GS->grid[slot].Get();
        if (slot == centre || object == nullptr) continue;
        const auto* bubble = object->GetComponent<bubbleComponent>();
        if (bubble == nullptr) continue;
        // A bubble with an inner colour counts as that colour: Ice around colour 3 adds to 3, not
        // to Ice.
        const int kind = bubble->innernum.value_or(bubble->num);
        if (kind >= 0 && kind < kKindCount) GS->bubblesPerColour[static_cast<std::size_t>(kind)] += 1;
    }
}

int PlayManager::countTotalBubbles() const {
    int total = CountOf(GS->bubblesPerColour, RainbowIce);
    for (int colour = Bubble1; colour <= Bubble6; ++colour) total += CountOf(GS->bubblesPerColour, colour);
    return total;
}

// Reads the grid itself, not the tally, and does not skip the centre cell.
std::vector<bubbleComponent*> PlayManager::boardBubbles() const {
    std::vector<bubbleComponent*> bubbles;
    for (const GameObjectHandle& cell : GS->grid) {
        engine::GameObject* object = cell.Get();
        if (auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr)
            bubbles.push_back(bubble);
    }
    return bubbles;
}
