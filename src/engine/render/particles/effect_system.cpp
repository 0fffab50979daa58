#include "engine/render/particles/effect_system.h"

#include "engine/core/game_object.h"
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
    if (phase == FramePhase::AfterUpdate) {
        const float seconds = Time::deltaTime();
        GameObject::VisitAll(false, [seconds](const GameObject* object) {
            for (ParticleSystem* system : object->GetComponents<ParticleSystem>()) {
                if (system->enabled()) system->Step(seconds);
            }
            return true;
        });
    } else if (phase == FramePhase::Render) {
        DrawList& list = DrawList::Current();
        GameObject::VisitAll(false, [&list](const GameObject* object) {
            for (const ParticleSystem* system : object->GetComponents<ParticleSystem>()) {
                if (system->enabled()) system->Draw(list);
            }
            for (const LightningBolt* bolt : object->GetComponents<LightningBolt>()) {
                if (bolt->enabled()) bolt->Draw(list);
            }
            return true;
        });
    }
}

}  // namespace engine
