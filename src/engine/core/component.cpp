/*
 * Forwards a component's requests to its game object, the World and the routine scheduler.
 * GameObject::Attach sets gameObject_ after construction, so a constructor cannot use transform()
 * or isActiveAndEnabled().
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so World and any hook it runs read the new value.
    World::ApplyEnabled(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    RoutineScheduler::Stop(this, routine);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

}  // namespace engine
