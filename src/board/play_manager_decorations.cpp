/*
 * Dresses bubbles with stamps and butterflies and picks the sprite for a kind. Both graphics start
 * from a template picture and switch to the running event's symbol only if the feature is enabled
 * and the current record yields one. Sprite names come from a list chosen by background, except
 * that the colour blind setting gives Bubble1 to Bubble6 their own list.
 */
#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/butterfly_wings.h"
#include "engine/ui/animator.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "events/timed_challenge_manager.h"
#include "progress/progress_manager.h"

namespace {

constexpr float kStampScale = 0.3f;
constexpr int kButterflyOrder = 5;

// The small symbol of the event a current record belongs to.
std::optional<std::string> EventSymbol(const TimedChallengeManager::TimedChallengeProgress* record) {
    // The instance is not tested here, so callers must make sure it exists before passing a
    // record; both callers in these methods do.
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const TimedChallengeTypeStringEnum* type = record != nullptr ? record->GetStringEnumType() : nullptr;
    return type != nullptr ? events->GetTimedChallengeSymbolSmall(*type) : std::nullopt;
}

}  // namespace

void PlayManager::AddSeasonalStampGraphic(engine::GameObject* bubble) {
    auto* record = bubble->GetComponent<bubbleComponent>();
    engine::GameObject* parent = bubble;
    // On these chain kinds the stamp hangs from the first ice graphic instead of the bubble, so it
    // belongs to that layer. If the layer's object is gone, the bubble itself is the parent.
    if (record != nullptr && (record->num == ChainStrength1 || record->num == MagicChain) &&
        !record->icegraphics.empty()) {
        if (engine::GameObject* inner = record->icegraphics[0].Get()) parent = inner;
    }
    engine::GameObject* stamp = BubbleLayers::Instance(BoardSprites::seasonalStamp);
    BubbleLayers::ScaleBy(stamp, kStampScale);
    quickParent(stamp, parent);
    stamp->transform()->SetLocalEulerZ(engine::Random::Range(0.0f, 360.0f));
    auto* sprite = stamp->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    // The order is raised relative to the template's own value, not set to a fixed number as for
    // butterflies.
    sprite->SetSortingOrder(sprite->sortingOrder() + 1);
    // The running event's own sticker replaces the shell's picture.
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr || !SeasonalStickersEnabled()) return;
    if (const auto symbol = EventSymbol(events->GetCurrentSeasonalEventProgress()))
        sprite->SetSprite(*symbol);
}

void PlayManager::AddButterflyGraphic(engine::GameObject* bubble) {
    // Butterflies raise this flag too, so a reader cannot take it as proof that there is spreading
    // ice.
    GS->gridContainsSpreadingIce = true;
    engine::GameObject* butterfly = BubbleLayers::Instance(BoardSprites::butterfly);
    quickParent(butterfly, bubble);
    // setGrid relies on this handle when it carries a butterfly over to another bubble.
    if (auto* record = bubble->GetComponent<bubbleComponent>()) record->butterfly = butterfly->handle();
    engine::Transform* t = butterfly->transform();
    // This must follow the parenting, since lossyScale includes the parents. With a local scale of
    // 0.5 under a parent scaled 0.5, lossyScale is 0.25; for a factor of 1 the local scale becomes
    // 2, which the parent brings back to 1.
    t->SetLocalScale(t->localScale() / t->lossyScale().x * butterflySizeFactor);
    auto* sprite = butterfly->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite != nullptr) sprite->SetSortingOrder(kButterflyOrder);
    t->SetLocalEulerZ(engine::Random::Range(0.0f, 360.0f));
    if (auto* wings = butterfly->GetComponentInChildren<engine::Animator>(true))
        wings->Play("Idle", engine::Random::Range(0.0f, 1.0f));
    // The running event's own butterfly replaces the template's picture.
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (sprite == nullptr || events == nullptr || !ButterfliesEnabled()) return;
    if (const auto symbol = EventSymbol(events->GetCurrentButterflyEventProgress()))
        sprite->SetSprite(*symbol);
}

// Kinds outside the sheet list yield an empty string. The colour blind list is shifted by one,
// with kind 1 at entry 0, while the sheets are indexed by num itself. For Bubble1 to Bubble6 a
// ProgressManager must exist.
std::string PlayManager::GetBubbleSprite(int num) const {
    if (num >= Bubble1 && num <= Bubble6 && ProgressManager::Instance()->GetColorBlind())
        return colorBlindBubbles[static_cast<std::size_t>(num - 1)];
    const std::vector<std::string>& sheets = GetIsLightBackground() ? GS->bubbleSheets : GS->spaceBubbleSheets;
    // Every sheet template is named after its sprite.
    return num >= 0 && static_cast<std::size_t>(num) < sheets.size() ? sheets[static_cast<std::size_t>(num)]
                                                                      : std::string();
}

void PlayManager::UpdateAllColorBlindSprites() {
    for (bubbleComponent* bubble : engine::GameObject::FindObjectsOfType<bubbleComponent>(true)) {
        // Only these kinds depend on the colour blind setting, so other bubbles keep their
        // sprites. The setting has to be changed before this call, because GetBubbleSprite reads
        // it afresh.
        if (bubble->num < Bubble1 || bubble->num > Bubble6) continue;
        if (auto* sprite = bubble->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(GetBubbleSprite(bubble->num));
    }
}
