// How layered and special kinds react to a touching shot or a neighbouring
// colour pop: a layer comes off as debris, or on the last layer the bubble
// goes, turns into its colour or becomes a bomb.

#include <algorithm>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "frame/scene_transition_manager.h"
#include "frame/special_fx_manager.h"
#include "frame/tile_particle_script.h"

namespace {

constexpr float kThrottleSeconds = 0.02f;
constexpr int kParticleCount = 5;
constexpr float kParticleSpeed = 3;
constexpr float kParticleSpread = 0.25f;
constexpr float kParticleMinSize = 0.25f;
constexpr float kParticleMaxSize = 0.75f;
constexpr float kParticleScale = 1.25f;
constexpr float kHouseOpenSeconds = 0.5f;

// A small random push between -0.1 and 0.1, so that debris does not all fly alike: a random value
// of 0.75 gives 2.5 * 0.02 = 0.05.
float Kick() {
    return (10 * engine::Random::Value() - 5) * 0.02f;
}

void Sound(std::string_view clip, float volume = 1) {
    BoardFeedback::PlayThrottled(clip, volume, kThrottleSeconds);
}

// The record of an object the caller knows to be a bubble.
bubbleComponent& RecordOf(engine::GameObject* bubble) {
    return *bubble->GetComponent<bubbleComponent>();
}

// Filed to go on the next frame, scoring nothing.
void PopNextFrame(PlayManager& play, engine::GameObject* bubble) {
    bubbleComponent& b = RecordOf(bubble);
    PlayManager::delayedEffectClass record;
    record.i = b.i;
    record.j = b.j;
    record.Object = bubble->handle();
    play.delayEffect(play.GS->frameCounter + 1, record);
    // Set now although the bubble leaves a frame later, so that checks such as the one in
    // popHittingIce do not file it twice.
    b.willDie = true;
}

// The bubble flies off whole and its cell takes another kind, or stays empty
// (no kind), keeping the seasonal stamp and the butterfly.
void Replace(PlayManager& play, engine::GameObject* bubble, int effectKind, float xv, float yv,
             std::optional<int> kind) {
    // What the cell has to keep is copied out first, because the record belongs to the bubble that
    // is about to be thrown off and taken out of the grid.
    const bubbleComponent& b = RecordOf(bubble);
    const int i = b.i;
    const int j = b.j;
    const bool stamp = b.hasSeasonalStamp;
    const bool butterfly = b.hasButterfly;
    const engine::Vec3 at = play.grid2global(i, j);
    play.throwEffect(at.x, at.y, effectKind, xv, yv, bubble);
    // The old bubble must be out of the cell before the new kind goes in. With no kind given, the
    // cell stays empty, as popHoney wants.
    play.emptyGridLocation(i, j, true);
    if (kind) play.setGrid(i, j, *kind, nullptr, std::nullopt, std::nullopt, stamp, nullptr, butterfly, bubble);
}

// The bubble flies off and its inner colour takes the cell.
void TurnIntoItsColour(PlayManager& play, engine::GameObject* bubble, float xv, float yv) {
    const bubbleComponent& b = RecordOf(bubble);
    // A bubble without an inner colour gets a random one. The argument of value_or is evaluated
    // either way, so randomOccurringColour runs on each call.
    Replace(play, bubble, PlayManager::Ice, xv + Kick(), yv + Kick(), b.innernum.value_or(play.randomOccurringColour()));
}

// One layer less: the layer that came off flies away as debris.
void Peel(PlayManager& play, engine::GameObject* bubble, float xv, float yv) {
    // Callers must make sure that phase is above 1, since the last layer is handled differently by
    // each kind. The phase drops even if the slot holds no picture.
    bubbleComponent& b = RecordOf(bubble);
    b.phase -= 1;
    // The layer's slot number equals the phase before the hit: going from 3 to 2 throws off slot
    // 3.
    const auto lost = static_cast<std::size_t>(b.phase + 1);
    const engine::Vec3 at = play.grid2global(b.i, b.j);
    if (engine::GameObject* layer = BubbleLayers::Slot(b, lost)) {
        // The slot is cleared so that the bubble no longer refers to a layer that is now flying
        // debris.
        b.icegraphics[lost].Reset();
        play.throwEffect(at.x, at.y, PlayManager::Ice, xv + Kick(), yv + Kick(), layer);
    }
    play.throwParticles(bubble, at.x, at.y);
}

// A layer can be hidden by its object or by its renderer, so both are switched on.
void ShowSlot(const bubbleComponent& b, std::size_t slot) {
    engine::GameObject* layer = BubbleLayers::Slot(b, slot);
    if (layer == nullptr) return;
    layer->SetActive(true);
    if (auto* sprite = layer->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

// Honeycombs and bubble wraps take hits as a group: one member's layer at a
// time, breadth-first from the hit member, until all are bare; then the
// whole group goes.
template <typename GroupGoes>
void HitGroup(PlayManager& play, engine::GameObject* bubble, float xv, float yv, bool showNewLayer,
              std::string_view peelClip, float peelVolume, std::string_view destroyClip, GroupGoes goes) {
    PlayManager::gameState& gs = *play.GS;
    bubbleComponent& hit = RecordOf(bubble);
    // Marks the hit member alone; popHittingIce compares this with the shot count.
    hit.lastHitShot = gs.shots;
    std::vector<engine::GameObject*> members;
    for (const engine::Vec2 cell : play.sameColourBFS(hit.i, hit.j, false).queue) {
        engine::GameObject* member =
            gs.grid[static_cast<std::size_t>(PlayManager::gridName(static_cast<int>(cell.x), static_cast<int>(cell.y)))]
                .Get();
        if (member != nullptr) members.push_back(member);
    }
    // The first member in search order with a layer left gives it up, which need not be the one
    // that was hit. Three members at phase 2 take three hits to become bare, and the fourth hit
    // removes the group.
    const auto layered = std::find_if(members.begin(), members.end(),
                                      [](engine::GameObject* m) { return RecordOf(m).phase > 1; });
    if (layered != members.end()) {
        Peel(play, *layered, xv, yv);
        // Peel has already lowered the phase, so it now names the slot of the layer underneath.
        if (showNewLayer) ShowSlot(RecordOf(*layered), static_cast<std::size_t>(RecordOf(*layered).phase));
        Sound(peelClip, peelVolume);
        return;
    }
    // The members were collected beforehand, so each can be replaced in the grid without
    // disturbing the walk. Those already filed to go are left alone.
    for (engine::GameObject* member : members)
        if (!RecordOf(member).willDie) goes(member);
    Sound(destroyClip);
}

}  // namespace

// Notes the cell as the last break, which isFreezingAllowed reads so that the next miss does not
// freeze it again. This is done before the bubble is replaced, while its record still holds the
// cell.
void PlayManager::meltShell(engine::GameObject* bubble, float xv, float yv) {
    const bubbleComponent& b = RecordOf(bubble);
    Sound(b.num == Cloud ? "snowMeltClip" : b.num == Gold ? "goldClip" : "iceClip");
    GS->previousBreakI = b.i;
    GS->previousBreakJ = b.j;
    const engine::Vec3 at = grid2global(b.i, b.j);
    throwParticles(bubble, at.x, at.y);
    TurnIntoItsColour(*this, bubble, xv, yv);
}

// Lock ice melts only while open, at phase 1, which ToggleLock switches on and off. A closed lock
// does not react.
bool PlayManager::melts(const bubbleComponent& b) {
    return b.num == Ice || b.num == GreenIce || b.num == Cloud || b.num == Gold || (b.num == LockIce && b.phase == 1);
}

void PlayManager::takeRainbowColour(engine::GameObject* bubble, int num, float xv, float yv) {
    const engine::Vec3 at = grid2global(RecordOf(bubble).i, RecordOf(bubble).j);
    // Emitted before the swap because the particle settings are read from the old bubble.
    throwParticles(bubble, at.x, at.y);
    Replace(*this, bubble, RainbowIce, xv + Kick(), yv + Kick(), num);
    Sound("rainbowClip");
}

// Sends a hit to the handler for the bubble's kind. Kinds without a case, such as chains and black
// holes, do nothing here and have to be popped through their own methods.
void PlayManager::hitLayer(engine::GameObject* bubble, float xv, float yv) {
    switch (RecordOf(bubble).num) {
        case DoubleIce: popDoubleIce(bubble, xv, yv); break;
        case WoodStrength1: popWood(bubble, xv, yv); break;
        case TNT: popTNT(bubble, xv, yv); break;
        case HoneyComb: popHoneyComb(bubble, xv, yv); break;
        case BubbleWrap: popBubbleWrap(bubble, xv, yv); break;
        case EyeBall: popEyeBall(bubble, xv, yv); break;
        case BirdHouse: popBirdHouse(bubble, xv, yv); break;
        case Honey: popHoney(bubble, xv, yv); break;
        default: break;
    }
}

// From phase 2 the first hit peels a layer and the second frees the colour inside. The caller has
// to note the broken cell if it must not freeze again.
void PlayManager::popDoubleIce(engine::GameObject* bubble, float xv, float yv) {
    Sound("iceClip");
    if (RecordOf(bubble).phase > 1) {
        Peel(*this, bubble, xv, yv);
    } else {
        TurnIntoItsColour(*this, bubble, xv, yv);
    }
}

// Wood has no colour inside: on its last layer the whole bubble is filed to go on the next frame.
void PlayManager::popWood(engine::GameObject* bubble, float xv, float yv) {
    Sound("woodClip");
    if (RecordOf(bubble).phase > 1) {
        Peel(*this, bubble, xv, yv);
    } else {
        PopNextFrame(*this, bubble);
    }
}

void PlayManager::popTNT(engine::GameObject* bubble, float xv, float yv) {
    Sound("woodClip");
    if (RecordOf(bubble).phase > 1) {
        Peel(*this, bubble, xv, yv);
    } else {
        // Bare TNT does not leave its cell but turns into a bomb there at once.
        Replace(*this, bubble, Ice, xv + Kick(), yv + Kick(), Bomb);
    }
}

void PlayManager::popChain(engine::GameObject* bubble, float xv, float yv) {
    Sound("chainClip");
    bubbleComponent& b = RecordOf(bubble);
    if (b.phase > 1) {
        Peel(*this, bubble, xv, yv);
        // The layer underneath has to be switched on after each peel: from phase 3, slot 3 flies
        // off and slot 2 appears.
        ShowSlot(b, static_cast<std::size_t>(b.phase));
    } else {
        TurnIntoItsColour(*this, bubble, xv, yv);
    }
}

// Breaks just like a plain chain; the difference is in freezeRandomBubble, which regrows magic
// chains after a miss.
void PlayManager::popMagicChain(engine::GameObject* bubble, float xv, float yv) {
    popChain(bubble, xv, yv);
}

// Phase 2 is closed and phase 1 open. The first hit opens the house without any debris, and a hit
// while it is open frees the colour. If a miss closes it in between, it must be opened again.
void PlayManager::popBirdHouse(engine::GameObject* bubble, float xv, float yv) {
    bubbleComponent& b = RecordOf(bubble);
    if (b.phase > 1) {
        b.phase -= 1;
        // Lets freezeRandomBubble see that the house was opened in this frame and leave it open.
        b.lastHitFrame = GS->frameCounter;
        engine::GameObject* open = BubbleLayers::Slot(b, BubbleLayers::kOpenHouseSlot);
        engine::GameObject* closed = BubbleLayers::Slot(b, BubbleLayers::kClosedHouseSlot);
        if (open != nullptr && closed != nullptr) {
            // The open picture grows from nothing to the scale of the closed one, so both end up
            // the same size.
            open->transform()->SetLocalScale({0, 0, 0});
            b.tween = engine::TweenScale(open->transform(), closed->transform()->localScale().x, kHouseOpenSeconds)
                          .SetEase(engine::Ease::OutElastic)
                          .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        }
        Sound("birdHousePopClip", 0.5f);
        Sound("birdHouseBirdClip", 0.5f);
    } else {
        Sound("birdHouseDestroyClip");
        TurnIntoItsColour(*this, bubble, xv, yv);
    }
}

// Works in two hits like the bird house, except that the second removes the eye and leaves no
// colour. The speeds are ignored because nothing flies off.
void PlayManager::popEyeBall(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    bubbleComponent& b = RecordOf(bubble);
    if (b.phase > 1) {
        b.phase -= 1;
        b.lastHitFrame = GS->frameCounter;
        BubbleLayers::SetSlotAlpha(b, BubbleLayers::kLidSlot, 0);
        Sound("eyeOpenClip");
    } else {
        Sound("eyeDestroyClip");
        PopNextFrame(*this, bubble);
    }
}

// Each swallowed shot costs the hole a layer, and the shot taken at phase 1 files the hole itself
// to go on the next frame.
void PlayManager::popBlackHole(engine::GameObject* bubble, float xv, float yv) {
    if (RecordOf(bubble).phase > 1) {
        Sound("blackHoleEatClip", 0.6f);
        Peel(*this, bubble, xv, yv);
    } else {
        Sound("blackHoleDestroyClip");
        PopNextFrame(*this, bubble);
    }
}

// A bare comb leaves as a whole on the next frame, with no colours left behind.
void PlayManager::popHoneyComb(engine::GameObject* bubble, float xv, float yv) {
    HitGroup(*this, bubble, xv, yv, false, "honeyCombPopClip", 1, "honeyCombDestroyClip",
             [this](engine::GameObject* member) { PopNextFrame(*this, member); });
}

// Unlike the comb, a bare wrap turns each member into its colour at once, and each peel uncovers
// the layer below.
void PlayManager::popBubbleWrap(engine::GameObject* bubble, float xv, float yv) {
    HitGroup(*this, bubble, xv, yv, true, "bubbleWrapPopClip", 0.7f, "bubbleWrapDestroyClip",
             [this, xv, yv](engine::GameObject* member) { TurnIntoItsColour(*this, member, xv, yv); });
}

void PlayManager::popHoney(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    Sound("honeyClip");
    // The honey goes at once rather than through the delayed queue and leaves its cell empty. The
    // caller's speed is ignored in favour of a random push.
    Replace(*this, bubble, Ice, Kick(), Kick(), std::nullopt);
}

// Does nothing if the bubble is null, has no particle settings or there is no effects manager, so
// callers need not check. The position is in world space.
void PlayManager::throwParticles(engine::GameObject* bubble, float x, float y) {
    const auto* particles = bubble != nullptr ? bubble->GetComponent<TileParticleScript>() : nullptr;
    SpecialFXManager* fx = SpecialFXManager::instance;
    if (particles == nullptr || fx == nullptr) return;
    fx->EmitParticles(particles->particleID, particles->particleMaterial, {x, y, 0}, kParticleCount, kParticleSpeed,
                      kParticleSpread, kParticleMinSize, kParticleMaxSize, kParticleScale);
}
