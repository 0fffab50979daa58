#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

// Slides a HUD widget in from below (or above) while the UI manager says the
// HUD is visible, and out again when it is not.
class UISlideInScript : public engine::Component {
  public:
    static constexpr float kOffset = 1000;

    bool slideFromBelow = true;
    bool isVisible = false;
    engine::Vec3 targetPos;
    float offset = 0;
    float duration = 1;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
