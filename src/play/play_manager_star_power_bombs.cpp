// The level start's star-power bombs: after the effects already filed, the
// gauge shows over the board, lightning strikes random bubbles one after
// another and each struck bubble becomes a bomb.

#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "frame/special_fx_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kSpacingDegrees = 30;
constexpr float kGaugeDelaySeconds = 0.75f;
constexpr float kGaugeSeconds = 1.5f;
// The first bolt leaves while the gauge is still on screen.
constexpr float kBoltOverlapSeconds = 0.5f;
constexpr float kBoltIntervalSeconds = 0.4f;

}  // namespace

void PlayManager::SpawnStarPowerBombs(int N) {
    if (N <= 0) return;
    const std::vector<engine::GameObject*> targets =
        GetNRandomBubbles(N, std::vector<int>{Bomb, IceBomb, RainbowBomb, FlashBomb, PaintBubble, ColorBomb}, true,
                          kSpacingDegrees);
    engine::GameObject* group = GS->gridGroup.Get();
    const engine::Vec3 centre = group != nullptr ? group->transform()->position() : engine::Vec3{};
    const int level = GS->starPowerAtBeginningOfLevel;

    const float t0 = GetLastDelayedEffectPerformTimeSeconds() + kGaugeDelaySeconds;
    PerformDelayedEffect(t0, [centre, level] {
        if (UIManager* ui = UIManager::instance) ui->ShowStarPowerPlaySceneAnimation(centre, level, kGaugeSeconds);
    });

    const float t1 = t0 + kGaugeSeconds - kBoltOverlapSeconds;
    std::vector<engine::Transform*> destinations;
    for (engine::GameObject* target : targets) destinations.push_back(target->transform());
    std::vector<engine::Handle<engine::GameObject>> bolts;
    engine::GameObject* source = GS->grid[static_cast<std::size_t>(gridName(0, 0))].Get();
    if (source == nullptr) source = group;
    if (SpecialFXManager* fx = SpecialFXManager::instance; fx != nullptr && group != nullptr && !targets.empty()) {
        bolts = fx->InstantiateTeslaCoilEffect(group->transform(), source->transform(), destinations, t1,
                                               kBoltIntervalSeconds, engine::AudioClips::Get("starPowerRayLaunch"));
    }

    const float t2 = t1 + kBoltIntervalSeconds * static_cast<float>(targets.size()) + kBoltIntervalSeconds;
    // A bomb, a flash bomb and a colour bomb, then bombs.
    static constexpr int kFirstBombs[] = {Bomb, FlashBomb, ColorBomb};
    for (std::size_t k = 0; k < targets.size(); ++k)
        ReplaceWithBombWithDelay(t2, targets[k], k < std::size(kFirstBombs) ? kFirstBombs[k] : Bomb, false);
    PerformDelayedEffect(t2, [bolts] {
        if (SpecialFXManager* fx = SpecialFXManager::instance)
            fx->DestroyTeslaCoilEffect(bolts, engine::AudioClips::Get("starPowerComplete"));
    });
}
