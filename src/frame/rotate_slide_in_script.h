#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

// An element that starts small and spinning fast, then grows to full size
// while its spin slows to a steady turn. The approach is per frame, not per
// second.
class RotateSlideInScript : public engine::Component {
  public:
    float speed = -10;  // degrees per frame
    float scale = 0.3f;
    float targetSpeed = -0.25f;
    float targetScale = 1;
    engine::Handle<engine::RectTransform> RT;
    // Seconds since start; counted, not read.
    float time = 0;

  protected:
    void Awake() override;
    void Update() override;
};
