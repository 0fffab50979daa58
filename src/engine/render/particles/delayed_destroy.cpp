#include "engine/render/particles/delayed_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times do not add up exactly; a delay that ends within this much of a
// frame ends on that frame.
constexpr float kTolerance = 1e-4f;

}  // namespace

void DelayedDestroy::Update() {
    remaining_ -= Time::deltaTime();
    if (remaining_ <= kTolerance) Object::Destroy(gameObject());
}

void DestroyAfterDelay(GameObject* object, float seconds) {
    if (object == nullptr) return;
    object->AddComponent<DelayedDestroy>(seconds);
}

}  // namespace engine
