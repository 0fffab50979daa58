#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Destroys its object once the given seconds of game time have passed (a
// delay of 0 or less: at the end of the next update). The countdown runs
// while the object is active.
class DelayedDestroy final : public Component {
  public:
    explicit DelayedDestroy(float seconds) : remaining_(seconds) {}

  protected:
    void Update() override;

  private:
    float remaining_;
};

// Schedules the destruction of object after seconds; of several schedules on
// one object the earliest wins. Null is ignored.
void DestroyAfterDelay(GameObject* object, float seconds);

}  // namespace engine
