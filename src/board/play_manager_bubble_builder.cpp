/*
 * Builds the game object for a bubble of a given kind. getNewBubbleObject is the way in: it picks
 * the construction, then records kind, scale, stamp and butterfly on the outermost object.
 * pngBubble makes single sprites and simple shells, calling itself for the bubble inside a shell,
 * and passes kinds with more layers to buildLayeredBubble. That method keeps its overlays in
 * icegraphics by slot, with phase as the state they show. Several kinds raise
 * GS->gridContainsSpreadingIce, which nothing here clears.
 */
#include <array>
#include <string>

#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/bubble_templates.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "frame/debug_console.h"
#include "frame/scene_transition_manager.h"
#include "progress/progress_manager.h"

namespace {

using L = BubbleLayers;
using engine::GameObject;

constexpr float kShellScale = 1.12f;
constexpr float kInnerScale = 0.85f;
constexpr float kShellTurn = 30;
constexpr float kFadeInStart = 0.2f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kSecondStateSeconds = 0.1f;

// Kinds the builder makes as a container of layers, with no base object.
bool IsContainerKind(int num) {
    // Must agree with the switch in buildLayeredBubble: a kind listed here without a case there
    // comes out as an empty container, and a case there for an unlisted kind is not reached from
    // pngBubble.
    switch (num) {
        case PlayManager::DoubleIce:
        case PlayManager::Cloud:
        case PlayManager::LockIce:
        case PlayManager::WoodStrength1:
        case PlayManager::TNT:
        case PlayManager::ChainStrength1:
        case PlayManager::MagicChain:
        case PlayManager::BirdHouse:
        case PlayManager::HoneyComb:
        case PlayManager::BubbleWrap:
        case PlayManager::BlackHole:
        case PlayManager::EyeBall:
            return true;
        default:
            return false;
    }
}

float RandomTurn() {
    return engine::Random::Range(0.0f, 360.0f);
}

}  // namespace

GameObject* PlayManager::getNewBubbleObject(int num, std::optional<int> forcedinnernum, std::optional<int> forcedphase,
                                            std::optional<bool> forcedseasonalstamp,
                                            std::optional<bool> forcedButterfly, bool useRecycledButterfly) {
    GameObject* object = nullptr;
    if (IsColour(num)) {
        object = pngBubble(num);
    } else if ((num >= Rock && num <= Skull) || num > Origin) {
        object = pngBubble(num, forcedinnernum, forcedphase);
    } else if (num == Empty) {
        object = getMiddleObject();
    } else {
        // Jewel cells and layout markers occupy their cell with an invisible bubble.
        object = pngBubble(Bubble1);
        if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    }
    auto* bubble = object->GetComponent<bubbleComponent>();
    if (bubble == nullptr) bubble = object->AddComponent<bubbleComponent>();
    // pngBubble does not set num on the object it returns, so it is set here. The scale is read
    // only now, once the builder has finished fitting the object.
    bubble->num = num;
    bubble->originalScale = object->transform()->localScale().x;
    if (forcedseasonalstamp) bubble->hasSeasonalStamp = *forcedseasonalstamp;
    if (forcedButterfly) bubble->hasButterfly = *forcedButterfly;
    // The feature switches come after the forced values, so a stamp or butterfly asked for by the
    // caller is dropped when its feature is off.
    if (!SeasonalStickersEnabled()) bubble->hasSeasonalStamp = false;
    if (!GS->butterfliesEnabledOnStartup) bubble->hasButterfly = false;
    if (bubble->hasSeasonalStamp && (IsColour(num) || num == ChainStrength1 || num == MagicChain))
        AddSeasonalStampGraphic(object);
    // With a recycled butterfly the flag stays set, but no second graphic is added.
    if (bubble->hasButterfly && !useRecycledButterfly) AddButterflyGraphic(object);
    return object;
}

int PlayManager::innerColourFor(int num, std::optional<int> forcedinnernum) const {
    if (forcedinnernum) return *forcedinnernum;
    // Once a shot has been fired, these two kinds draw from the colours still in the board's
    // tally, not from all the level's colours. Before that, and for other kinds, any colour of the
    // level can come up.
    if ((num == MagicChain || num == BubbleWrap) && GS->shots > 0) return randomOccurringColour();
    const int colours = GS->currentLevel ? GS->currentLevel->numColors : 1;
    return engine::Random::Range(1, colours + 1);
}

GameObject* PlayManager::pngBubble(int num, std::optional<int> forcedinnernum, std::optional<int> forcedphase,
                                   std::optional<bool> /*hasSeasonalStamp*/, std::optional<bool> /*hasButterfly*/) {
    // Comes before the sheet lookup because these kinds take their overlays from BoardSprites, not
    // from the sheet lists.
    if (IsContainerKind(num)) return buildLayeredBubble(num, forcedinnernum, forcedphase);

    const std::vector<std::string>& sheets = GetIsLightBackground() ? GS->bubbleSheets : GS->spaceBubbleSheets;
    std::string sheet = num == GreenIce ? std::string(BoardSprites::greenIceShell)
                        : num >= 0 && static_cast<std::size_t>(num) < sheets.size() ? sheets[static_cast<std::size_t>(num)]
                                                                                     : std::string();
    if (sheet.empty()) {
        // No template for this kind: an invisible bubble keeps the cell occupied.
        DebugConsole::LogError("pngBubble has no template for bubble kind " + std::to_string(num));
        // The placeholder is built by this same method, so both sheet lists need an entry for
        // Bubble1.
        GameObject* placeholder = pngBubble(Bubble1);
        if (auto* sprite = placeholder->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
        return placeholder;
    }
    GameObject* base = L::Instance(sheet);
    if (base->GetComponent<bubbleComponent>() == nullptr) base->AddComponent<bubbleComponent>();
    L::Fit(base, GS->circleSize, 1);
    if (num == Rock || num == Skull || num == Zombie || num == Honey || num == ExclamationBubble) {
        base->transform()->SetLocalEulerZ(RandomTurn());
    } else if (IsColour(num) && ProgressManager::Instance()->GetColorBlind()) {
        // The colour-blind sprites start with colour 1 at index 0, so colour 3 uses entry 2.
        if (auto* sprite = base->GetComponent<engine::SpriteRenderer>())
            sprite->SetSprite(colorBlindBubbles[static_cast<std::size_t>(num - 1)]);
    }

    switch (num) {
        case Ice:
        case Gold:
        case GreenIce: {
            // The sprite made above becomes the shell, drawn over an inner bubble shrunk to 0.85.
            // The container is what gets returned, so the frozen state and inner colour go on its
            // component, which the template must already carry. countBubblesPerColour relies on
            // innernum to count the bubble by its inner colour.
            const int c = innerColourFor(num, forcedinnernum);
            GameObject* container = L::Instance(BubbleTemplates::container);
            quickParent(base, container);
            L::SetOrder(base, 1);
            base->transform()->SetLocalEulerZ(kShellTurn);
            L::ScaleBy(base, kShellScale);
            GameObject* inner = pngBubble(c);
            quickParent(inner, container);
            L::ScaleBy(inner, kInnerScale);
            L::SetOrder(inner, 0);
            auto* bubble = container->GetComponent<bubbleComponent>();
            bubble->isFrozen = true;
            bubble->innernum = c;
            if (num == GreenIce) {
                bubble->spreadIce = true;
                GS->gridContainsSpreadingIce = true;
                L::SetAlpha(base, kFadeInStart);
                engine::TweenFade(base->GetComponent<engine::SpriteRenderer>(), 1, kFadeInSeconds);
            }
            return container;
        }
        // Has no inner bubble and sets no innernum, so the tally counts it under its own kind,
        // which countTotalBubbles adds separately.
        case RainbowIce:
            base->transform()->SetLocalEulerZ(kShellTurn);
            L::ScaleBy(base, kShellScale);
            L::SetOrder(base, 1);
            return base;
        case PaintBubble:
            // One of six turns 60 degrees apart: -30, 30, 90 and so on up to 270.
            base->transform()->SetLocalEulerZ(60.0f * static_cast<float>(engine::Random::Range(0, 6)) - 30.0f);
            return base;
        case Meteor: {
            auto* bubble = base->GetComponent<bubbleComponent>();
            // The shake loops without end, so the tween is kept on the component, where other code
            // can reach it to stop it.
            bubble->tween = engine::TweenShakeScale(base->transform(), 0.5f, {0.05f, 0.05f, 0.05f}, 15, 90, false)
                                .SetLoops(-1)
                                .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
            return base;
        }
        default:
            return base;
    }
}

GameObject* PlayManager::buildLayeredBubble(int num, std::optional<int> forcedinnernum, std::optional<int> forcedphase) {
    GameObject* container = L::Instance(BubbleTemplates::container);
    auto* bubble = container->GetComponent<bubbleComponent>();
    // A reference into the component, so the helpers below write straight to icegraphics. Each
    // case must resize it before calling overlay, which indexes it without a check.
    std::vector<GameObjectHandle>& slots = bubble->icegraphics;
    const float r = GS->circleSize;

    const auto overlay = [&](std::size_t slot, std::string_view sprite, int order, float fit) {
        GameObject* layer = L::Instance(sprite);
        L::SetOrder(layer, order);
        L::Fit(layer, r, fit);
        quickParent(layer, container);
        slots[slot] = layer->handle();
        return layer;
    };
    const auto innerBubble = [&](int c, float scale) {
        GameObject* inner = pngBubble(c);
        // The inner bubble does not pass through getNewBubbleObject, so its kind has to be
        // recorded here.
        if (auto* innerRecord = inner->GetComponent<bubbleComponent>()) innerRecord->num = c;
        L::ScaleBy(inner, scale);
        L::SetOrder(inner, 0);
        quickParent(inner, container);
        return inner;
    };
    // Strength kinds keep only the overlays up to their phase.
    const auto pruneAbovePhase = [&] {
        // Reads bubble->phase, so the phase must be set first. With 5 slots and phase 2, slots 4
        // and 3 are destroyed and 1 and 2 stay. Slot 0 survives at any phase, and a negative phase
        // counts as 0.
        for (std::size_t slot = slots.size() - 1; slot > static_cast<std::size_t>(std::max(bubble->phase, 0)); --slot) {
            if (GameObject* layer = slots[slot].Get()) engine::Object::Destroy(layer);
            slots[slot].Reset();
        }
    };
    // Unlike pruning, this leaves the layer in its slot and only makes it transparent, which
    // reveals the overlay beneath.
    const auto fadeTopOut = [&](std::size_t slot) {
        if (GameObject* layer = slots[slot].Get())
            bubble->tween = engine::TweenFade(layer->GetComponent<engine::SpriteRenderer>(), 0, kSecondStateSeconds);
    };
    const auto turn = [&](float degrees) { container->transform()->SetLocalEulerZ(degrees); };
    // Wood, TNT, honeycomb and black hole: one overlay per strength, drawn in
    // strength order, turned like a shell.
    const auto strengthStack = [&](const auto& sprites, float fit, int defaultPhase) {
        // Slot 0 stays empty and strength s sits in slot s, so five slots hold at most four
        // sprites.
        slots.resize(5);
        for (std::size_t s = 1; s <= sprites.size(); ++s) overlay(s, sprites[s - 1], static_cast<int>(s), fit);
        turn(kShellTurn);
        bubble->phase = forcedphase.value_or(defaultPhase);
        pruneAbovePhase();
    };

    switch (num) {
        case DoubleIce: {
            slots.resize(3);
            // The inner colour is only recorded here, as for LockIce; no inner bubble object is
            // built.
            bubble->innernum = innerColourFor(num, forcedinnernum);
            overlay(1, BoardSprites::iceShell, 1, kShellScale);
            overlay(2, BoardSprites::doubleIce, 2, kShellScale);
            turn(kShellTurn);
            bubble->phase = 2;
            // Only a forced phase of 1 has an effect; any other value leaves both shells and phase
            // 2. LockIce, BirdHouse and EyeBall test it the same way.
            if (forcedphase == 1) {
                bubble->phase = 1;
                engine::Object::Destroy(slots[2].Get());
                slots[2].Reset();
            }
            break;
        }
        case Cloud: {
            const int c = innerColourFor(num, forcedinnernum);
            innerBubble(c, kInnerScale);
            slots.resize(3);
            GameObject* puff = overlay(1, BoardSprites::cloud, 1, kShellScale);
            turn(kShellTurn);
            // Starts faint and fades in over 0.2 seconds, as GreenIce does. A forced phase is not
            // used for this kind.
            L::SetAlpha(puff, kFadeInStart);
            engine::TweenFade(puff->GetComponent<engine::SpriteRenderer>(), 1, kFadeInSeconds);
            bubble->spreadGhostIce = true;
            bubble->innernum = c;
            GS->gridContainsSpreadingIce = true;
            break;
        }
        case LockIce: {
            slots.resize(3);
            bubble->innernum = innerColourFor(num, forcedinnernum);
            overlay(L::kLockSlot, BoardSprites::lockLocked, 2, kShellScale);
            overlay(1, BoardSprites::lockUnlocked, 1, kShellScale);
            turn(kShellTurn);
            bubble->phase = 2;
            if (forcedphase == 1) {
                bubble->phase = 1;
                fadeTopOut(L::kLockSlot);
            }
            GS->gridContainsSpreadingIce = true;
            break;
        }
        case WoodStrength1:
            strengthStack(BoardSprites::wood, kShellScale, 1);
            break;
        case TNT:
            strengthStack(BoardSprites::tnt, kShellScale, 2);
            break;
        case ChainStrength1: {
            slots.resize(4);
            const int c = innerColourFor(num, forcedinnernum);
            slots[0] = innerBubble(c, 1)->handle();
            for (std::size_t s = 1; s <= 3; ++s)
                overlay(s, BoardSprites::chain[s - 1], static_cast<int>(s) + 1, kShellScale);
            bubble->phase = forcedphase.value_or(1);
            bubble->innernum = c;
            bubble->canMatchUnder = true;
            pruneAbovePhase();
            // Exactly one chain shows: the one of the current strength.
            for (std::size_t s = 1; s < slots.size(); ++s) {
                // At phase 2, slot 3 is already gone, slot 2 shows and slot 1 is switched off but
                // kept for when the strength drops.
                if (GameObject* layer = slots[s].Get()) layer->SetActive(static_cast<int>(s) == bubble->phase);
            }
            break;
        }
        case MagicChain: {
            slots.resize(4);
            const int c = innerColourFor(num, forcedinnernum);
            slots[0] = innerBubble(c, 1)->handle();
            overlay(1, BoardSprites::magicChain, 2, kShellScale);
            turn(210);
            bubble->phase = forcedphase.value_or(1);
            bubble->innernum = c;
            bubble->canMatchUnder = true;
            GS->gridContainsSpreadingIce = true;
            break;
        }
        case BirdHouse: {
            slots.resize(3);
            const int c = innerColourFor(num, forcedinnernum);
            slots[0] = innerBubble(c, kInnerScale)->handle();
            GameObject* closed = overlay(L::kClosedHouseSlot, BoardSprites::birdHouseClosed, 2, kShellScale);
            GameObject* open = overlay(L::kOpenHouseSlot, BoardSprites::birdHouseOpen, 3, kShellScale);
            // Both houses exist from the start, and a scale of 0 hides the open one. In phase 1 it
            // grows to the closed house's size and, with the higher order, is drawn over it.
            open->transform()->SetLocalScale({0, 0, 0});
            turn(210);
            bubble->phase = 2;
            bubble->innernum = c;
            if (forcedphase == 1) {
                bubble->phase = 1;
                bubble->tween =
                    engine::TweenScale(open->transform(), closed->transform()->localScale().x, kSecondStateSeconds);
            }
            GS->gridContainsSpreadingIce = true;
            break;
        }
        case HoneyComb:
            // Off goes to slot 1 and on to slot 2: phase 2 keeps both with on drawn above, while
            // phase 1 leaves only off.
            strengthStack(std::array{BoardSprites::honeyCombOff, BoardSprites::honeyCombOn}, 1.15f, 2);
            break;
        case BubbleWrap: {
            slots.resize(5);
            const int c = innerColourFor(num, forcedinnernum);
            slots[0] = innerBubble(c, 1)->handle();
            overlay(1, BoardSprites::bubbleWrapOff, 2, 1.15f);
            overlay(2, BoardSprites::bubbleWrapOn, 3, 1.15f);
            turn(kShellTurn);
            bubble->phase = forcedphase.value_or(2);
            bubble->innernum = c;
            pruneAbovePhase();
            // Overlays below the current phase are hidden, not destroyed. At phase 2 the off
            // sprite is disabled under the on sprite; at phase 1 the loop does nothing and the off
            // sprite shows.
            for (std::size_t s = 1; s < slots.size() && static_cast<int>(s) < bubble->phase; ++s) {
                if (GameObject* layer = slots[s].Get())
                    if (auto* sprite = layer->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
            }
            break;
        }
        case BlackHole:
            strengthStack(BoardSprites::blackHole, 1.06f, 3);
            // One full turn takes 10 seconds, counted from the angle strengthStack has just set.
            // Linear easing and a whole turn let the loops join without a visible jump.
            bubble->tween = engine::TweenLocalRotate(container->transform(), -360, 10)
                                .SetRelative()
                                .SetEase(engine::Ease::Linear)
                                .SetLoops(-1)
                                .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
            break;
        case EyeBall: {
            slots.resize(3);
            overlay(L::kLidSlot, BoardSprites::eyeClosed, 2, 1);
            overlay(1, BoardSprites::eyeOpen, 1, 1);
            // Turns the container and not the layers, so the lid and the open eye beneath stay
            // aligned at any angle.
            turn(RandomTurn());
            bubble->phase = 2;
            if (forcedphase == 1) {
                bubble->phase = 1;
                fadeTopOut(L::kLidSlot);
            }
            GS->gridContainsSpreadingIce = true;
            break;
        }
        default:
            break;
    }
    return container;
}
