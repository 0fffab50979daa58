#include "engine/render/particles/effect_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/live_set.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles/lightning_bolt.h"
#include "engine/render/particles/particle_system.h"

namespace engine {
namespace {

// After the sprites and the UI of the same order, as effects go on top of what they decorate.
constexpr SystemOrder kEffectsOrder = static_cast<SystemOrder>(static_cast<int>(SystemOrder::Render) + 10);

}  // namespace

void EffectSystem::EnsureRegistered() {
    // Never destroyed: the system must outlive the registry it sits in.
    static EffectSystem* system = new EffectSystem();
    if (!EngineSystems::IsRegistered(system)) EngineSystems::Register(system, kEffectsOrder);
}

void EffectSystem::OnFrame(FramePhase phase) {
    const std::vector<ParticleSystem*>& systems = LiveSet<ParticleSystem>::members();
    if (phase == FramePhase::AfterUpdate) {
        // A step touches nothing but its own system, so any order serves.
        const float seconds = Time::deltaTime();
        const std::vector<ParticleSystem*> stepped = systems;
        for (ParticleSystem* system : stepped) {
            if (system->enabled() && system->gameObject()->activeInHierarchy()) system->Step(seconds);
        }
    } else if (phase == FramePhase::Render) {
        // Drawing keeps the hierarchy's order, so it walks the world, but only
        // when something would draw.
        const bool anyParticles =
            std::any_of(systems.begin(), systems.end(),
                        [](const ParticleSystem* system) { return system->particleCount() > 0; });
        if (!anyParticles && LiveSet<LightningBolt>::members().empty()) return;
        DrawList& list = DrawList::Current();
        GameObject::VisitAll(false, [&list](const GameObject* object) {
            object->ForEachComponent<const ParticleSystem>([&list](const ParticleSystem* system) {
                if (system->enabled()) system->Draw(list);
            });
            object->ForEachComponent<const LightningBolt>([&list](const LightningBolt* bolt) {
                if (bolt->enabled()) bolt->Draw(list);
            });
            return true;
        });
    }
}

}  // namespace engine
