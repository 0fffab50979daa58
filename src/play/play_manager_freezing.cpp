// What a miss lets the board's living obstacles do: green ice spreads to a
// neighbour, clouds cover a random bubble, lock ice toggles, magic chains
// change colour, bird houses and eyes close again and butterflies move on.

#include <vector>

#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "frame/scene_transition_manager.h"

namespace {

constexpr float kLockFadeSeconds = 0.2f;
constexpr float kHouseCloseSeconds = 0.3f;
constexpr float kOldColourFadeSeconds = 0.301f;

// Phase 1 is the open lock, the one state in which melts() accepts lock ice. A lock at 2 goes to 1
// and its picture fades out; the next call takes it back to 2. The phase changes at once, ahead of
// the 0.2 s fade.
void ToggleLock(bubbleComponent& lock) {
    const bool opening = lock.phase != 1;
    lock.phase = opening ? 1 : 2;
    if (engine::SpriteRenderer* sprite = BubbleLayers::SlotSprite(lock, BubbleLayers::kLockSlot))
        engine::TweenFade(sprite, opening ? 0.0f : 1.0f, kLockFadeSeconds)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
}

// Undoes the first hit of popBirdHouse: back at phase 2, the house needs to be opened again before
// a hit can free its colour.
void CloseHouse(bubbleComponent& house) {
    house.phase = 2;
    if (engine::GameObject* open = BubbleLayers::Slot(house, BubbleLayers::kOpenHouseSlot))
        house.tween = engine::TweenScale(open->transform(), 0, kHouseCloseSeconds)
                          .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
}

// The reverse of the opening hit in popEyeBall, which sets phase 1 and clears the lid.
void CloseEye(bubbleComponent& eye) {
    eye.phase = 2;
    BubbleLayers::SetSlotAlpha(eye, BubbleLayers::kLidSlot, 1);
}

}  // namespace

// Returns null for an empty list, so callers test the result instead of the size. The upper bound
// of Range is exclusive, which keeps the index inside the list.
bubbleComponent* PlayManager::RandomChoice(const std::vector<bubbleComponent*>& bubbles) {
    if (bubbles.empty()) return nullptr;
    return bubbles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bubbles.size())))];
}

// Picks at random but avoids the cell where the last shot landed, unless that is the sole
// candidate.
bubbleComponent* PlayManager::RandomChoiceAvoidingPreviousStick(const std::vector<bubbleComponent*>& bubbles) const {
    if (bubbles.empty()) return nullptr;
    const int n = static_cast<int>(bubbles.size());
    const int pick = engine::Random::Range(0, n);
    const bubbleComponent* picked = bubbles[static_cast<std::size_t>(pick)];
    if (n == 1 || picked->i != GS->previousStickI || picked->j != GS->previousStickJ)
        return bubbles[static_cast<std::size_t>(pick)];
    // An offset from 1 to n - 1 reaches every index except the one first picked. With n = 4, pick
    // 3 and offset 2, 5 % 4 gives index 1. A list of one has no such offset and has returned
    // above.
    return bubbles[static_cast<std::size_t>((pick + engine::Random::Range(1, n)) % n)];
}

// Draws without repeats from its own copy of the list, so the caller's list is untouched. If N
// exceeds the size, all the bubbles come back in random order.
std::vector<bubbleComponent*> PlayManager::RandomChoiceN(std::vector<bubbleComponent*> bubbles, int N) {
    std::vector<bubbleComponent*> picked;
    while (static_cast<int>(picked.size()) < N && !bubbles.empty()) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bubbles.size())));
        picked.push_back(bubbles[index]);
        // The last entry fills the gap, so removal moves nothing else: taking index 1 from A B C D
        // leaves A D C.
        bubbles[index] = bubbles.back();
        bubbles.pop_back();
    }
    return picked;
}

// Goes by the spreadIce flag of the neighbours, not by their kind.
bool PlayManager::hasSpreadingNeighbours(const bubbleComponent& bubble) const {
    for (const auto& [di, dj] : kNeighbourOffsets) {
        engine::GameObject* near = GS->grid[static_cast<std::size_t>(gridName(bubble.i + di, bubble.j + dj))].Get();
        const auto* n = near != nullptr ? near->GetComponent<bubbleComponent>() : nullptr;
        if (n != nullptr && n->spreadIce) return true;
    }
    return false;
}

// Spares two cells: the one where the last shot stuck and the one where a shell last broke.
// Otherwise a miss could undo at once what the player has just done.
bool PlayManager::isFreezingAllowed(const bubbleComponent& bubble) const {
    const bool lastLanding = bubble.i == GS->previousStickI && bubble.j == GS->previousStickJ;
    const bool lastMelt = bubble.i == GS->previousBreakI && bubble.j == GS->previousBreakJ;
    return !lastLanding && !lastMelt;
}

namespace {

// The colour bubble in (i, j) goes under a shell of the kind, keeping its
// stamp and its butterfly.
void Encase(PlayManager& play, int i, int j, int shell) {
    engine::GameObject* object = play.GS->grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
    const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
    if (b == nullptr || !PlayManager::IsColour(b->num)) return;
    // The bubble's number goes in as the inner colour, which TurnIntoItsColour puts back when the
    // shell melts.
    play.setGrid(i, j, shell, nullptr, b->num, std::nullopt, b->hasSeasonalStamp, nullptr, b->hasButterfly, object);
}

}  // namespace

void PlayManager::freeze(int i, int j) {
    Encase(*this, i, j, GreenIce);
}

void PlayManager::ghostfreeze(int i, int j) {
    Encase(*this, i, j, Cloud);
}

// One pass over the board does the toggling and closing and gathers candidates; steps that replace
// objects wait until it is over. While gridContainsSpreadingIce is false none of this runs,
// including locks, chains, houses, eyes, clouds and butterflies.
void PlayManager::freezeRandomBubble() {
    if (!GS->gridContainsSpreadingIce) return;
    int butterflies = 0;
    int clouds = 0;
    std::vector<bubbleComponent*> freezable;
    std::vector<bubbleComponent*> regrowing;
    for (bubbleComponent* b : boardBubbles()) {
        if (b->willDie) continue;
        butterflies += b->hasButterfly ? 1 : 0;
        clouds += b->num == Cloud ? 1 : 0;
        // Keeps a house or eye open if it was opened in this same frame. Hit at frame 500, it
        // fails 500 < 500 and stays open; a pass at frame 620 closes it.
        const bool unhitThisFrame = b->lastHitFrame < GS->frameCounter;
        switch (b->num) {
            case LockIce: ToggleLock(*b); break;
            case MagicChain: regrowing.push_back(b); break;
            case BirdHouse:
                if (b->phase == 1 && unhitThisFrame) CloseHouse(*b);
                break;
            case EyeBall:
                if (b->phase == 1 && unhitThisFrame) CloseEye(*b);
                break;
            default:
                if (IsColour(b->num) && !b->isFrozen && hasSpreadingNeighbours(*b) && isFreezingAllowed(*b))
                    freezable.push_back(b);
                break;
        }
    }
    // Regrown after the pass: a new chain takes a new object in its cell.
    for (bubbleComponent* chain : regrowing) {
        engine::GameObject* colour = BubbleLayers::Slot(*chain, BubbleLayers::kColourSlot);
        engine::GameObject* group = GS->gridGroup.Get();
        if (colour != nullptr && group != nullptr) {
            const engine::Vec3 cell = chain->transform()->localPosition();
            const float turn = chain->transform()->localEulerZ();
            // The old colour leaves the chain before setGrid replaces the chain, so it can fade
            // out in the same place while the new one shows beneath it.
            colour->transform()->SetParent(group->transform(), true);
            colour->transform()->SetLocalPosition(cell);
            colour->transform()->SetLocalEulerZ(turn);
            if (auto* sprite = colour->GetComponent<engine::SpriteRenderer>()) {
                // One layer up, over the regrown chain, whatever order the chain's parts use.
                sprite->SetSortingLayerName(engine::SortingLayers::NameOf(sprite->sortingLayerValue() + 1));
                const GameObjectHandle handle = colour->handle();
                engine::TweenFade(sprite, 0, kOldColourFadeSeconds)
                    .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
                    .OnComplete([handle] {
                        if (engine::GameObject* gone = handle.Get()) engine::Object::Destroy(gone);
                    });
            }
            // The chain lets go of the old colour, which now belongs to the fade.
            chain->icegraphics[BubbleLayers::kColourSlot].Reset();
        }
        setGrid(chain->i, chain->j, MagicChain, nullptr, std::nullopt, 1, chain->hasSeasonalStamp, nullptr,
                chain->hasButterfly, chain->gameObject());
    }
    // One bubble freezes per pass, however many qualify; an empty list gives null and nothing
    // happens.
    if (bubbleComponent* pick = RandomChoice(freezable)) freeze(pick->i, pick->j);
    if (clouds > 0) {
        // Gathered afresh because the freeze above has changed the board. The bubble just frozen
        // is no longer a colour, so a cloud cannot take it as well. One cloud or ten, a single
        // bubble is covered, and it need not be next to a cloud.
        std::vector<bubbleComponent*> coverable;
        for (bubbleComponent* b : boardBubbles())
            if (IsColour(b->num) && !b->isFrozen && !b->willDie && isFreezingAllowed(*b)) coverable.push_back(b);
        if (bubbleComponent* pick = RandomChoice(coverable)) ghostfreeze(pick->i, pick->j);
    }
    // Comes last, once the cells have settled. The count from the first pass still serves because
    // freezing, covering and regrowing all pass the butterfly on.
    if (butterflies > 0 && GS->punishmentcounter <= 0) ShuffleButterflies();
}
