/*
 * Keeps the row of upcoming bubbles, with the next one at index 0 of a table of handles in the
 * game state. The row is filled from a save, from the level's own list or with random colours. A
 * per-frame update then eases each bubble to its place, swaps colours that have left the board and
 * tops the row up. Removing the front entry moves the others up one index, and the update glides
 * them forward. createNewBubbles has to run first, since the adding and replacing methods use the
 * table without checking for it.
 */
#include <algorithm>
#include <cmath>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/in_game_save_records.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui_manager.h"

namespace {

constexpr engine::Vec3 kQueuePosition{0, -9.216f, 0};
constexpr float kNewBubbleSlotOffset = 1.1f;
constexpr float kNewBubbleDrop = 1.4f;
constexpr float kSlotShrink = 0.8f;
// Slots from this one on share the smallest scale.
constexpr int kSmallestSlot = 5;
constexpr float kSlotStep = 0.91f;
constexpr float kPositionRate = 0.08f;
constexpr float kColourRate = 0.1f;
constexpr float kScaleRate = 0.05f;

// Each slot is 0.8 times the one before: 1 for slot 0, 0.8 for slot 1, 0.64 for slot 2, and about
// 0.33 from slot 5 on.
float SlotShrink(int i) {
    return std::pow(kSlotShrink, static_cast<float>(std::min(i, kSmallestSlot)));
}

// An empty handle, a destroyed object and an object without the component all give null, so
// callers need one check.
bubbleComponent* BubbleOf(const GameObjectHandle& entry) {
    engine::GameObject* object = entry.Get();
    return object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
}

// A kind outside the table counts as absent from the board instead of reading past its end.
int CountOf(const std::vector<int>& counts, int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < counts.size()
               ? counts[static_cast<std::size_t>(kind)]
               : 0;
}

// A saved colour the level no longer has in play shows as colour 1.
int PlayableKind(int kind, int numColors) {
    // Kinds outside Bubble1 to Bubble6 pass through unchanged, so saved special bubbles survive.
    return kind >= PlayManager::Bubble1 && kind <= PlayManager::Bubble6 && kind > numColors
               ? PlayManager::Bubble1
               : kind;
}

}  // namespace

void PlayManager::createNewBubbles() {
    GS->newbubbles.emplace();
    newBubbleClass& queue = *GS->newbubbles;
    engine::GameObject* group = engine::GameObject::Create("newBubbleContainer");
    group->transform()->SetPosition(kQueuePosition);
    queue.Group = group->handle();
    // Sets the length for a new level only; a resumed game gets as many bubbles as were saved.
    queue.Count = GS->currentLevel->punishmentUpperLimit;

    if (GS->shouldLoadInSaveGame) {
        // When the flag is set, savedGame and its newbubbles must both be present.
        const std::vector<int>& saved = GS->savedGame->newbubbles->newBubbleColours;
        for (std::size_t i = 0; i < saved.size(); ++i)
            addNewBubble(static_cast<int>(i), PlayableKind(saved[i], GS->currentLevel->numColors));
    } else if (const auto& starting = GS->currentLevel->startingNewBubbles) {
        for (int i = 0; i < queue.Count; ++i) {
            const auto index = static_cast<std::size_t>(i);
            // A list shorter than Count is completed with random colours: with three entries and a
            // Count of five, slots 3 and 4 get -1. Entries beyond Count are ignored.
            addNewBubble(i, index < starting->size() ? (*starting)[index] : -1);
        }
    } else {
        for (int n = 0; n < queue.Count; ++n) addNewBubble(-1, -1);
    }
}

// Puts a new bubble into slot i, where -1 means the end of the row and a forcedcolor of -1 a
// random colour. An index past the end pads the table with empty handles: size 2 and i 4 leave
// slots 2 and 3 empty. A handle already in the slot is overwritten without destroying its object,
// so replaceNewBubble deals with the old bubble first.
void PlayManager::addNewBubble(int i, int forcedcolor) {
    std::vector<GameObjectHandle>& table = GS->newbubbles->table;
    if (i == -1) i = static_cast<int>(table.size());
    while (table.size() <= static_cast<std::size_t>(i)) table.emplace_back();
    if (forcedcolor == -1) forcedcolor = randomOccurringColour();

    engine::GameObject* bubble = getNewBubbleObject(forcedcolor, std::nullopt, std::nullopt, false);
    table[static_cast<std::size_t>(i)] = bubble->handle();
    auto* sprite = bubble->GetComponent<engine::SpriteRenderer>();
    const float width = sprite != nullptr ? sprite->bounds().size.x : 0;
    engine::Transform* transform = bubble->transform();
    // The start is below and to the left of the final place: slot 2 with a width of 1 begins 2.2
    // to the left and 1.4 down. Together with the zero alpha below, this lets animateNewBubbles
    // slide and fade the bubble in.
    transform->SetPosition(
        transform->position() +
        engine::Vec3{-kNewBubbleSlotOffset * width * static_cast<float>(i), -kNewBubbleDrop, 0});
    if (sprite != nullptr) sprite->SetColor(engine::Color::White().WithAlpha(0));
    quickParent(bubble, GS->newbubbles->Group.Get());
}

void PlayManager::animateNewBubbles() {
    if (GS->gameOver || !GS->newbubbles) return;
    const int total = countTotalBubbles();
    // When only RainbowIce is left this is 0, and the colour check below leaves the queue alone,
    // since no colour would be found on the board.
    const int others = total - CountOf(GS->bubblesPerColour, RainbowIce);

    float x = 0;
    const std::size_t n = GS->newbubbles->table.size();
    for (std::size_t slot = 0; slot < n; ++slot) {
        const int i = static_cast<int>(slot);
        const float shrink = SlotShrink(i);
        if (bubbleComponent* bubble = BubbleOf(GS->newbubbles->table[slot])) {
            engine::Transform* transform = bubble->transform();
            auto* sprite = bubble->gameObject()->GetComponent<engine::SpriteRenderer>();
            const float s = shrink * bubble->originalScale;
            const engine::Vec3 place{x, 0, 0};
            const engine::Vec3 size{s, s, 1};
            // Screenshots need the final picture at once, so nothing is eased.
            if (screenshotMode) {
                transform->SetLocalPosition(place);
                if (sprite != nullptr) sprite->SetColor(engine::Color::White());
                transform->SetLocalScale(size);
            } else {
                transform->SetLocalPosition(fadeTo(transform->localPosition(), place, kPositionRate));
                if (sprite != nullptr)
                    sprite->SetColor(fadeTo(sprite->color(), engine::Color::White(), kColourRate));
                transform->SetLocalScale(fadeTo(transform->localScale(), size, kScaleRate));
            }
            // A colour gone from the board can no longer be matched.
            if (others >= 1 && bubble->num != Meteor && CountOf(GS->bubblesPerColour, bubble->num) == 0)
                replaceNewBubble(i, -1);
        }
        // Moves on for an empty slot too, so a gap stays visible. Slot 1 lies at -0.91 and slot 2
        // at about -1.64.
        x -= kSlotStep * shrink;
    }

    // Only adds: three bubbles and a counter of five create slots 3 and 4, while a longer row is
    // left as it is.
    while (static_cast<int>(GS->newbubbles->table.size()) < GS->punishmentcounter)
        addNewBubble(static_cast<int>(GS->newbubbles->table.size()), -1);

    if (IsMeteorActive()) {
        engine::GameObject* dimmer = (UIManager::instance != nullptr ? UIManager::instance->GetLevelBackgroundDimmer() : nullptr);
        if (dimmer != nullptr && !dimmer->activeSelf()) TryToDim();
    }
}

void PlayManager::rotateNewBubbles(bool /*mustPunish*/, bool doThrowEffect) {
    if (!GS->newbubbles || GS->newbubbles->table.empty()) return;
    std::vector<GameObjectHandle>& table = GS->newbubbles->table;
    engine::GameObject* front = table.front().Get();
    if (front != nullptr) {
        if (doThrowEffect) {
            const engine::Vec3 p = front->transform()->position();
            const auto* bubble = front->GetComponent<bubbleComponent>();
            throwEffect(p.x, p.y, bubble != nullptr ? bubble->num : Bubble1, std::nullopt, std::nullopt,
                        front);
        } else {
            // Hidden since its shot was fired; nothing shows or uses it again.
            engine::Object::Destroy(front);
        }
    }
    // Happens even if the front handle is empty, so the row moves up by one whenever there is an
    // entry.
    table.erase(table.begin());
}

// Slot i must already exist. The old bubble leaves as an effect and a new one starts in the same
// slot, with -1 asking for a random colour.
void PlayManager::replaceNewBubble(int i, int newnum) {
    GameObjectHandle& entry = GS->newbubbles->table[static_cast<std::size_t>(i)];
    if (engine::GameObject* old = entry.Get()) {
        const engine::Vec3 p = old->transform()->position();
        const auto* bubble = old->GetComponent<bubbleComponent>();
        engine::GameObject* effect = throwEffect(p.x, p.y, bubble != nullptr ? bubble->num : Bubble1);
        // The queued bubble hangs under a container, so its overall scale is copied, not its local
        // one. This has to happen before the bubble is destroyed.
        effect->transform()->SetLocalScale(old->transform()->lossyScale());
        engine::Object::Destroy(old);
    }
    entry.Reset();
    addNewBubble(i, newnum);
}

bool PlayManager::IsMeteorActive() const {
    if (GS == nullptr || !GS->newbubbles || GS->newbubbles->table.empty()) return false;
    const bubbleComponent* front = BubbleOf(GS->newbubbles->table.front());
    return front != nullptr && front->num == Meteor;
}
