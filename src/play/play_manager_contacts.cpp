// What a landed shot sets off among the bubbles it touches: bomb groups, the
// meteor, paint and colour bombs, black holes, surprise bubbles, zombie and
// honey neighbours, skulls, and the melting and hitting of a shot that
// scored nothing.

#include <cmath>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Frames between the pops of one bomb group's members.
constexpr int kBombStaggerFrames = 4;
constexpr float kThrottleSeconds = 0.02f;

bubbleComponent* BubbleOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
}

// Neither the centre nor its jewel ring is ever taken by a blast.
bool Blastable(const bubbleComponent& b) {
    return b.num != PlayManager::Empty && b.num != PlayManager::JewelColour;
}

bool IsColour(int kind) {
    return kind >= PlayManager::Bubble1 && kind <= PlayManager::Bubble6;
}

}  // namespace

std::vector<engine::GameObject*> PlayManager::touchedBubbles(float x, float y) const {
    std::vector<engine::GameObject*> touched;
    for (engine::GameObject* cell : contactCells(x, y))
        if (cell != nullptr) touched.push_back(cell);
    return touched;
}

namespace {

// Sets off the connected groups of one bomb kind among the touched bubbles:
// each member scores 1 and pops in turn, and the members' neighbours are
// filed with the neighbour record the kind gives them.
template <typename NeighbourRecord>
bool BlowGroups(PlayManager& play, float x, float y, int kind, NeighbourRecord neighbourRecord) {
    PlayManager::gameState& gs = *play.GS;
    bool blew = false;
    for (engine::GameObject* touched : play.touchedBubbles(x, y)) {
        bubbleComponent* hit = BubbleOf(touched);
        if (hit == nullptr || hit->num != kind || hit->willDie) continue;
        blew = true;
        const auto group = play.sameColourBFS(hit->i, hit->j, false).queue;
        for (std::size_t k = 0; k < group.size(); ++k) {
            const int i = static_cast<int>(group[k].x);
            const int j = static_cast<int>(group[k].y);
            engine::GameObject* member = gs.grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
            bubbleComponent* b = BubbleOf(member);
            if (b == nullptr || b->willDie) continue;
            const int due = gs.frameCounter + PlayManager::scaledFrameCount(static_cast<int>(k) * kBombStaggerFrames);
            PlayManager::delayedEffectClass record;
            record.i = i;
            record.j = j;
            record.Object = member->handle();
            record.points = 1;
            neighbourRecord(record, *b, true);
            play.delayEffect(due, record);
            b->willDie = true;
            gs.score += 1;
            for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) {
                const int o = i + di;
                const int t = j + dj;
                if (std::abs(o) > 20 || std::abs(t) > 20) continue;
                engine::GameObject* near = gs.grid[static_cast<std::size_t>(PlayManager::gridName(o, t))].Get();
                bubbleComponent* n = BubbleOf(near);
                if (n == nullptr || n->willDie || n->num == kind || !Blastable(*n)) continue;
                PlayManager::delayedEffectClass around;
                around.i = o;
                around.j = t;
                around.Object = near->handle();
                if (!neighbourRecord(around, *n, false)) continue;
                play.delayEffect(due, around);
                n->willDie = true;
                n->willBeReplaced = around.replaceWithIce || around.replaceWithRainbow ||
                                    around.replaceWithNormalBubble != 0;
            }
        }
    }
    return blew;
}

bool PlainNeighbour(PlayManager::delayedEffectClass&, const bubbleComponent&, bool) {
    return true;
}

}  // namespace

bool PlayManager::blowHittingBombs(float x, float y) {
    return BlowGroups(*this, x, y, Bomb, PlainNeighbour);
}

bool PlayManager::blowHittingIceBombs(float x, float y) {
    return BlowGroups(*this, x, y, IceBomb, [](delayedEffectClass& r, const bubbleComponent&, bool member) {
        r.replaceWithIce = !member;
        return true;
    });
}

bool PlayManager::blowHittingRainbowBombs(float x, float y) {
    return BlowGroups(*this, x, y, RainbowBomb, [](delayedEffectClass& r, const bubbleComponent&, bool member) {
        r.replaceWithRainbow = !member;
        return true;
    });
}

bool PlayManager::blowHittingFlashBombs(float x, float y) {
    return BlowGroups(*this, x, y, FlashBomb, PlainNeighbour);
}

bool PlayManager::blowHittingPaintBubbles(float x, float y, int num) {
    return BlowGroups(*this, x, y, PaintBubble, [num](delayedEffectClass& r, const bubbleComponent& b, bool member) {
        if (!member && !IsColour(b.num)) return false;
        r.replaceWithNormalBubble = num;
        return true;
    });
}

bool PlayManager::blowHittingColorBombs(float x, float y, int num) {
    return BlowGroups(*this, x, y, ColorBomb, [num](delayedEffectClass& r, const bubbleComponent& b, bool member) {
        if (!member && !IsColour(b.num)) return false;
        r.replaceWithNormalBubble = num;
        return true;
    });
}

bool PlayManager::blowOneMeteor(float x, float y) {
    bool popped = false;
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleOf(touched);
        if (b == nullptr || b->willDie || b->num == GS->jewelColour || !Blastable(*b)) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = touched->handle();
        record.points = b->num == Meteor ? 1 : 0;
        delayEffect(GS->frameCounter + scaledFrameCount(0), record);
        GS->score += 1;
        b->willDie = true;
        popped = true;
    }
    return popped;
}

bool PlayManager::blowHittingBlackHoles(float x, float y, engine::GameObject* bubble) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* hole = BubbleOf(touched);
        if (hole == nullptr || hole->num != BlackHole || hole->willDie) continue;
        bubbleComponent* shot = BubbleOf(bubble);
        if (shot == nullptr) return false;
        delayedEffectClass record;
        record.i = shot->i;
        record.j = shot->j;
        record.Object = bubble->handle();
        record.skipFlash = true;
        delayEffect(GS->frameCounter + scaledFrameCount(1), record);
        shot->willDie = true;
        if (auto* sprite = bubble->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
        BoardFeedback::Play("blackHoleEatClip", 1);
        return true;
    }
    return false;
}

int PlayManager::hasSurpriseNeighbour(float x, float y) const {
    int n = 0;
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleOf(touched);
        n += b != nullptr && b->num == ExclamationBubble ? 1 : 0;
    }
    return n;
}

void PlayManager::blowHittingSurpriseBalls(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleOf(touched);
        if (b == nullptr || b->num != ExclamationBubble) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = touched->handle();
        delayEffect(GS->frameCounter + 1, record);
        GS->score += 1;
        b->willDie = true;
        const engine::Vec3 p = grid2global(b->i, b->j);
        throwParticles(touched, p.x, p.y);
        BoardFeedback::Play("surpriseClip", 1);
    }
}

bool PlayManager::hasZombieNeighbour(float x, float y) const {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleOf(touched);
        if (b != nullptr && b->num == Zombie) return true;
    }
    return false;
}

bool PlayManager::hasHoneyNeighbour(float x, float y) const {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleOf(touched);
        if (b != nullptr && b->num == Honey) return true;
    }
    return false;
}

bool PlayManager::checkSkullLoss(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleOf(touched);
        if (b == nullptr || b->num != Skull) continue;
        // The skull shows itself as the cause; the board keeps it.
        const engine::Vec3 p = touched->transform()->position();
        engine::GameObject* cause = throwEffect(p.x, p.y, Skull);
        engine::GameObject* group = GS->gridGroup.Get();
        const float angle = (group != nullptr ? group->transform()->localEulerZ() : 0) + touched->transform()->localEulerZ();
        cause->transform()->SetLocalEulerZ(angle);
        return true;
    }
    return false;
}

void PlayManager::popHittingIce(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleOf(touched);
        if (b == nullptr || b->willDie) continue;
        const engine::Vec3 p = grid2global(b->i, b->j);
        const engine::Vec2 v = getSpeedVector(p.x, p.y);
        const int kind = b->num;
        if (kind == Ice || kind == GreenIce || kind == Cloud || kind == Gold || (kind == LockIce && b->phase == 1)) {
            BoardFeedback::PlayThrottled(kind == Cloud ? "snowMeltClip" : kind == Gold ? "goldClip" : "iceClip", 1,
                                         kThrottleSeconds);
            GS->previousBreakI = b->i;
            GS->previousBreakJ = b->j;
            const int i = b->i;
            const int j = b->j;
            const int inner = b->innernum.value_or(randomOccurringColour());
            const bool stamp = b->hasSeasonalStamp;
            const bool butterfly = b->hasButterfly;
            throwParticles(touched, p.x, p.y);
            throwEffect(p.x, p.y, Ice, v.x, v.y, touched);
            emptyGridLocation(i, j, true);
            setGrid(i, j, inner, nullptr, std::nullopt, std::nullopt, stamp, nullptr, butterfly);
            continue;
        }
        switch (kind) {
            case DoubleIce: popDoubleIce(touched, v.x, v.y); break;
            case WoodStrength1: popWood(touched, v.x, v.y); break;
            case HoneyComb:
                if (b->lastHitShot != GS->shots) popHoneyComb(touched, v.x, v.y);
                break;
            case BubbleWrap:
                if (b->lastHitShot != GS->shots) popBubbleWrap(touched, v.x, v.y);
                break;
            case EyeBall: popEyeBall(touched, v.x, v.y); break;
            case BirdHouse: popBirdHouse(touched, v.x, v.y); break;
            case TNT: popTNT(touched, v.x, v.y); break;
            default: break;
        }
    }
}

void PlayManager::popHittingRainbow(float x, float y, int num) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleOf(touched);
        if (b == nullptr || b->num != RainbowIce || b->willDie) continue;
        const int i = b->i;
        const int j = b->j;
        const bool stamp = b->hasSeasonalStamp;
        const bool butterfly = b->hasButterfly;
        const engine::Vec3 p = grid2global(i, j);
        throwEffect(p.x, p.y, RainbowIce, std::nullopt, std::nullopt, touched);
        emptyGridLocation(i, j, true);
        setGrid(i, j, num, nullptr, std::nullopt, std::nullopt, stamp, nullptr, butterfly, touched);
        BoardFeedback::PlayThrottled("rainbowClip", 1, kThrottleSeconds);
    }
}

void PlayManager::punish() {
    GS->punishmentcounter -= 1;
}
