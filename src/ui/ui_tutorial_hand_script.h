#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/ui/image.h"

// A pointing hand with two pulsing rings that shows where to tap.
class UITutorialHandScript : public engine::Component {
  public:
    engine::Transform* hand = nullptr;
    engine::Image* ring = nullptr;
    engine::Image* ring2 = nullptr;

    // The turn a hand near an edge gets, in degrees, for a viewport point.
    static float AutoRotation(float x, float y);

    void PointFinger(engine::Vec3 viewportPosition, engine::Transform* parent, bool autoRotateFinger);
    // Shrinks away and destroys itself; a second call does nothing.
    void HideFinger();
    bool isHiding() const { return hiding_; }

  protected:
    void OnDestroy() override;

  private:
    void StartFingerMotion();

    bool hiding_ = false;
};
