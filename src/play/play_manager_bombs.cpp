// Bombs set off by a landed shot: the group blasts of bombs, ice, rainbow,
// paint and colour bombs spreading member by member through the delayed
// effect queue, the flash bomb's lightning and the meteor's smash.

#include <cmath>
#include <vector>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "frame/scene_transition_manager.h"
#include "frame/special_fx_manager.h"

namespace {

// A group's members go off 5 x k^0.85 nominal frames after the touched one,
// so the chain spreads outward faster than linear.
constexpr float kChainFrames = 5;
// Below 1, so the gaps shrink along the chain: index 1 is due after 5 nominal frames, index 2
// after about 9 and index 10 after about 35, where a linear chain would need 50.
constexpr float kChainExponent = 0.85f;
// The flash bomb and its targets go after its lightning has struck.
constexpr int kFlashFrames = 96;
constexpr int kFlashTargets = 3;
constexpr float kFlashSpacingDegrees = 15;
constexpr float kFlashLightningSeconds = 1.2f;
// The same span as kFlashFrames, since 96 frames at the nominal 60 a second are 1.6 s; changing
// one without the other lets the shaking end before or after the bubbles go.
constexpr float kFlashShakeSeconds = 1.6f;
constexpr float kFlashShakeStrength = 0.15f;
constexpr int kFlashShakeVibrato = 20;
constexpr float kFlashShakeRandomness = 90;

// The centre and its jewel ring are never taken by a blast.
bool Blastable(const bubbleComponent& b) {
    // The empty test also keeps out the centre cell, which is laid as Empty.
    return b.num != PlayManager::Empty && b.num != PlayManager::JewelColour;
}

// What one kind of group blast does to its members and the bystanders around them.
struct Blast {
    // Neighbours of this kind are passed over as bystanders, since connected ones are members with
    // a turn of their own.
    int kind = 0;
    // The shot's kind that paint and colour bombs repaint in; 0 pops.
    int repaintMembers = 0;
    // Bystanders taken: every kind, or only colours 1-6.
    bool onlyColourBystanders = false;
    // The callers below set at most one of the three bystander replacements; with none set, or a
    // repaint of 0, the bystander pops.
    bool bystandersToIce = false;
    bool bystandersToRainbow = false;
    int repaintBystanders = 0;
};

// Tells the bubble whether its record leaves another one in its place, so it must run after the
// record's replacement fields are filled in.
void MarkReplaced(const PlayManager::delayedEffectClass& record, bubbleComponent& b) {
    b.willBeReplaced = record.replaceWithIce || record.replaceWithRainbow || record.replaceWithNormalBubble != 0;
}

// Files the connected group of the blast's kind from (i, j): each member
// scores 1 and goes in turn, each member's bystanders go with it.
void GroupBlast(PlayManager& play, int i, int j, const Blast& blast) {
    PlayManager::gameState& gs = *play.GS;
    // The whole group is collected before the first bubble is marked, so the marks set in the loop
    // cannot cut the list short.
    const auto group = play.sameColourBFS(i, j, false).queue;
    for (std::size_t k = 0; k < group.size(); ++k) {
        const int mi = static_cast<int>(group[k].x);
        const int mj = static_cast<int>(group[k].y);
        engine::GameObject* member = gs.grid[static_cast<std::size_t>(PlayManager::gridName(mi, mj))].Get();
        bubbleComponent* b = BubbleLayers::BubbleOf(member);
        // willDie means that a record is already filed for the bubble. Skipping it here keeps one
        // bubble from being scored and removed twice when blasts overlap; its neighbours are then
        // not visited from it either.
        if (b == nullptr || b->willDie) continue;
        // The delay depends on the place in the list, so a skipped member still uses up its place
        // and the later ones do not move forward.
        const float nominal = kChainFrames * std::pow(static_cast<float>(k), kChainExponent);
        const int due = gs.frameCounter + PlayManager::scaledFrameCount(nominal);
        PlayManager::delayedEffectClass record;
        record.i = mi;
        record.j = mj;
        record.Object = member->handle();
        record.points = 1;
        record.replaceWithNormalBubble = blast.repaintMembers;
        play.delayEffect(due, record);
        // The score rises now, while the bubble itself stays on the board until its record comes
        // due. Bystanders below add nothing to it.
        gs.score += 1;
        b->willDie = true;
        MarkReplaced(record, *b);

        for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) {
            const int o = mi + di;
            const int t = mj + dj;
            // A cell off the board names slot 0, which never holds a bubble.
            engine::GameObject* near = gs.grid[static_cast<std::size_t>(PlayManager::gridName(o, t))].Get();
            bubbleComponent* n = BubbleLayers::BubbleOf(near);
            // A bystander next to two members goes with the one visited first, because its willDie
            // mark is set before the next member looks around.
            if (n == nullptr || n->willDie || n->num == blast.kind || !Blastable(*n)) continue;
            if (blast.onlyColourBystanders && !PlayManager::IsColour(n->num)) continue;
            PlayManager::delayedEffectClass around;
            around.i = o;
            around.j = t;
            around.Object = near->handle();
            around.replaceWithIce = blast.bystandersToIce;
            around.replaceWithRainbow = blast.bystandersToRainbow;
            around.replaceWithNormalBubble = blast.repaintBystanders;
            play.delayEffect(due, around);
            n->willDie = true;
            MarkReplaced(around, *n);
        }
    }
}

// Calls blowOne for every touched live bubble of the kind; true when any went off.
template <typename BlowOne>
bool BlowTouched(PlayManager& play, float x, float y, int kind, BlowOne blowOne) {
    bool blew = false;
    for (engine::GameObject* touched : play.touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        // The mark is read afresh for each touched bubble, after the earlier blasts have set
        // theirs. Two touched bombs of one connected group therefore start a single group blast:
        // the first marks the second.
        if (b == nullptr || b->num != kind || b->willDie) continue;
        blowOne(b->i, b->j);
        blew = true;
    }
    return blew;
}

}  // namespace

void PlayManager::blowOneBomb(int i, int j) {
    GroupBlast(*this, i, j, {.kind = Bomb});
}

void PlayManager::blowOneIceBomb(int i, int j) {
    GroupBlast(*this, i, j, {.kind = IceBomb, .bystandersToIce = true});
}

void PlayManager::blowOneRainbowBomb(int i, int j) {
    GroupBlast(*this, i, j, {.kind = RainbowBomb, .bystandersToRainbow = true});
}

void PlayManager::blowOnePaintBubble(int i, int j, int num) {
    // num colours both the paint bubbles and the bystanders, but only bystanders of colours 1-6
    // are taken; other kinds stay as they are.
    GroupBlast(*this, i, j,
               {.kind = PaintBubble, .repaintMembers = num, .onlyColourBystanders = true, .repaintBystanders = num});
}

void PlayManager::blowOneColorBomb(int i, int j, int num) {
    // Unlike the paint bubble, this takes bystanders of every blastable kind, so special bubbles
    // beside the group become colour num as well.
    GroupBlast(*this, i, j, {.kind = ColorBomb, .repaintMembers = num, .repaintBystanders = num});
}

void PlayManager::blowOneFlashBomb(int i, int j) {
    engine::GameObject* flash = GS->grid[static_cast<std::size_t>(gridName(i, j))].Get();
    bubbleComponent* b = BubbleLayers::BubbleOf(flash);
    if (b == nullptr) return;
    const std::vector<engine::GameObject*> targets = GetNRandomBubbles(
        kFlashTargets, std::vector<int>{Bomb, IceBomb, RainbowBomb, FlashBomb, PaintBubble, ColorBomb}, false,
        kFlashSpacingDegrees, flash);
    const int due = GS->frameCounter + scaledFrameCount(kFlashFrames);
    // A flash bubble that is already marked is not filed or scored a second time, but its
    // lightning below still runs.
    if (!b->willDie) {
        delayedEffectClass record;
        record.i = i;
        record.j = j;
        record.Object = flash->handle();
        record.points = 1;
        delayEffect(due, record);
        GS->score += 1;
        b->willDie = true;
    }
    // With nothing to strike, the flash bubble still goes off on its own. Leaving here also keeps
    // the interval below from dividing by zero.
    if (targets.empty()) return;

    const float interval = kFlashLightningSeconds / static_cast<float>(targets.size());
    std::vector<engine::Transform*> destinations;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        engine::GameObject* target = targets[k];
        bubbleComponent* t = BubbleLayers::BubbleOf(target);
        delayedEffectClass record;
        record.i = t->i;
        record.j = t->j;
        record.Object = target->handle();
        // Targets go one nominal frame apart, at 96, 97 and 98 for three of them, the first
        // together with the flash bubble. The score is not raised for them.
        delayEffect(GS->frameCounter + scaledFrameCount(kFlashFrames + static_cast<int>(k)), record);
        t->willDie = true;
        // A later strike shakes for a shorter time, so all shakes end together: with a 0.4 s
        // interval the second target starts at 0.4 s and shakes for 1.2 s, ending at 1.6 s like
        // the first.
        const float strikesAt = static_cast<float>(k) * interval;
        engine::TweenShakeScale(target->transform(), kFlashShakeSeconds - strikesAt,
                                {kFlashShakeStrength, kFlashShakeStrength, kFlashShakeStrength}, kFlashShakeVibrato,
                                kFlashShakeRandomness, true)
            .SetDelay(strikesAt)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        destinations.push_back(target->transform());
    }
    SpecialFXManager* fx = SpecialFXManager::instance;
    engine::GameObject* group = GS->gridGroup.Get();
    // The bolts are only for show: the records are filed by now, so the bubbles go even when no
    // effect can be drawn.
    if (fx == nullptr || group == nullptr) return;
    const auto bolts = fx->InstantiateTeslaCoilEffect(group->transform(), flash->transform(), destinations, 0,
                                                      interval, engine::AudioClips::Get("starPowerRayLaunch"));
    delayedEffectClass retract;
    // The bolts are captured by value and the effects manager is looked up again when the record
    // comes due, as it may be gone by then.
    retract.action = [bolts] {
        if (SpecialFXManager* effects = SpecialFXManager::instance) effects->DestroyTeslaCoilEffect(bolts, nullptr);
    };
    delayEffect(due, retract);
}

bool PlayManager::blowHittingBombs(float x, float y) {
    return BlowTouched(*this, x, y, Bomb, [this](int i, int j) { blowOneBomb(i, j); });
}

bool PlayManager::blowHittingIceBombs(float x, float y) {
    return BlowTouched(*this, x, y, IceBomb, [this](int i, int j) { blowOneIceBomb(i, j); });
}

bool PlayManager::blowHittingRainbowBombs(float x, float y) {
    return BlowTouched(*this, x, y, RainbowBomb, [this](int i, int j) { blowOneRainbowBomb(i, j); });
}

bool PlayManager::blowHittingFlashBombs(float x, float y) {
    return BlowTouched(*this, x, y, FlashBomb, [this](int i, int j) { blowOneFlashBomb(i, j); });
}

bool PlayManager::blowHittingPaintBubbles(float x, float y, int num) {
    return BlowTouched(*this, x, y, PaintBubble, [this, num](int i, int j) { blowOnePaintBubble(i, j, num); });
}

bool PlayManager::blowHittingColorBombs(float x, float y, int num) {
    return BlowTouched(*this, x, y, ColorBomb, [this, num](int i, int j) { blowOneColorBomb(i, j, num); });
}

bool PlayManager::blowOneMeteor(float x, float y) {
    bool popped = false;
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        // Every blastable kind is smashed alike; a touched bomb is filed as a plain removal here
        // and starts no group blast.
        if (b == nullptr || b->willDie || !Blastable(*b)) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = touched->handle();
        record.points = b->num == Meteor ? 1 : 0;
        delayEffect(GS->frameCounter + scaledFrameCount(0), record);
        GS->score += 1;
        b->willDie = true;
        // Only a meteor bubble throws particles here, from the position it has now, before its
        // removal.
        if (b->num == Meteor) {
            const engine::Vec3 p = touched->transform()->position();
            throwParticles(touched, p.x, p.y);
        }
        popped = true;
    }
    return popped;
}
