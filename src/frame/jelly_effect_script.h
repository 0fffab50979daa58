#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

// A damped squash-and-stretch wobble of its object: width and height swing
// in opposite directions and settle, again every timeInterval seconds while
// loop is set.
class JellyEffectScript : public engine::Component {
  public:
    float timeInterval = 3;
    float amplitudePercent = 0.15f;
    bool loop = true;
    engine::Vec3 originalScale;
    // Seconds since the wobble began.
    float time = 0;

    // A 5 Hz swing that decays: e^(-3t) sin(10 pi t).
    static float evaluateCurve(float t);

  protected:
    void Awake() override;
    void Update() override;
};
