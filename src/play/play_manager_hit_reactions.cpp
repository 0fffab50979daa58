// How layered and special kinds react to a neighbouring colour pop or a
// touching shot: a layer comes off, or on the last layer the bubble goes.

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "frame/special_fx_manager.h"
#include "frame/tile_particle_script.h"

namespace {

constexpr int kParticleCount = 8;
constexpr float kParticleSpeed = 0.05f;
constexpr float kParticleSpread = 0.3f;
constexpr float kParticleMinSize = 0.1f;
constexpr float kParticleMaxSize = 0.25f;

float Kick() {
    return (10 * engine::Random::Value() - 5) * 0.02f;
}

struct Cell {
    int i;
    int j;
    engine::Vec3 at;
    std::optional<int> inner;
    bool stamp;
    bool butterfly;
};

Cell CellOf(const PlayManager& play, const bubbleComponent& b) {
    return {b.i, b.j, play.grid2global(b.i, b.j), b.innernum, b.hasSeasonalStamp, b.hasButterfly};
}

}  // namespace

namespace {

// The bubble flies off and its cell takes the given kind (or stays empty).
void ReplaceBy(PlayManager& play, engine::GameObject* bubble, float xv, float yv, std::optional<int> kind,
               std::optional<int> phase = std::nullopt) {
    const bubbleComponent& b = *bubble->GetComponent<bubbleComponent>();
    const Cell c = CellOf(play, b);
    play.throwEffect(c.at.x, c.at.y, b.num, xv + Kick(), yv + Kick(), bubble);
    play.emptyGridLocation(c.i, c.j, true);
    if (kind) play.setGrid(c.i, c.j, *kind, nullptr, c.inner, phase, c.stamp, nullptr, c.butterfly, bubble);
}

// Filed to pop on the next frame, scoring nothing.
void PopNextFrame(PlayManager& play, engine::GameObject* bubble) {
    auto* b = bubble->GetComponent<bubbleComponent>();
    PlayManager::delayedEffectClass record;
    record.i = b->i;
    record.j = b->j;
    record.Object = bubble->handle();
    play.delayEffect(play.GS->frameCounter + 1, record);
    b->willDie = true;
}

// A layered kind loses one layer; on its last it gives way to its inner colour.
void Peel(PlayManager& play, engine::GameObject* bubble, float xv, float yv, const char* clip) {
    const bubbleComponent& b = *bubble->GetComponent<bubbleComponent>();
    BoardFeedback::Play(clip, 1);
    if (b.phase > 1) {
        ReplaceBy(play, bubble, xv, yv, b.num, b.phase - 1);
    } else {
        ReplaceBy(play, bubble, xv, yv, b.innernum.value_or(play.randomOccurringColour()));
    }
}

}  // namespace

void PlayManager::popChain(engine::GameObject* bubble, float xv, float yv) {
    Peel(*this, bubble, xv, yv, "chainClip");
}

void PlayManager::popMagicChain(engine::GameObject* bubble, float xv, float yv) {
    Peel(*this, bubble, xv, yv, "chainClip");
}

void PlayManager::popDoubleIce(engine::GameObject* bubble, float xv, float yv) {
    BoardFeedback::Play("iceClip", 1);
    ReplaceBy(*this, bubble, xv, yv, Ice);
}

void PlayManager::popWood(engine::GameObject* bubble, float xv, float yv) {
    const bubbleComponent& b = *bubble->GetComponent<bubbleComponent>();
    BoardFeedback::Play("woodClip", 1);
    if (b.phase > 1) {
        ReplaceBy(*this, bubble, xv, yv, WoodStrength1, b.phase - 1);
    } else {
        PopNextFrame(*this, bubble);
    }
}

void PlayManager::popHoneyComb(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    bubble->GetComponent<bubbleComponent>()->lastHitShot = GS->shots;
    BoardFeedback::Play("honeyCombPopClip", 1);
    PopNextFrame(*this, bubble);
}

void PlayManager::popBubbleWrap(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    bubble->GetComponent<bubbleComponent>()->lastHitShot = GS->shots;
    BoardFeedback::Play("bubbleWrapPopClip", 1);
    PopNextFrame(*this, bubble);
}

void PlayManager::popEyeBall(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    BoardFeedback::Play("eyeDestroyClip", 1);
    PopNextFrame(*this, bubble);
}

void PlayManager::popBirdHouse(engine::GameObject* bubble, float /*xv*/, float /*yv*/) {
    BoardFeedback::Play("birdHouseDestroyClip", 1);
    PopNextFrame(*this, bubble);
}

void PlayManager::popTNT(engine::GameObject* bubble, float xv, float yv) {
    ReplaceBy(*this, bubble, xv, yv, Bomb);
}

void PlayManager::popHoney(engine::GameObject* bubble, float xv, float yv) {
    BoardFeedback::Play("honeyClip", 1);
    ReplaceBy(*this, bubble, xv, yv, std::nullopt);
}

void PlayManager::throwParticles(engine::GameObject* bubble, float x, float y) {
    const auto* particles = bubble != nullptr ? bubble->GetComponent<TileParticleScript>() : nullptr;
    SpecialFXManager* fx = SpecialFXManager::instance;
    if (particles == nullptr || fx == nullptr) return;
    fx->EmitParticles(particles->particleID, particles->particleMaterial, {x, y, 0}, kParticleCount, kParticleSpeed,
                      kParticleSpread, kParticleMinSize, kParticleMaxSize, 1);
}
