#include "frame/jelly_effect_script.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

float JellyEffectScript::evaluateCurve(float t) {
    return std::exp(-3.0f * t) * std::sin(31.415928f * t);
}

void JellyEffectScript::Awake() {
    time = 0;
    originalScale = transform()->localScale();
}

void JellyEffectScript::Update() {
    time += engine::Time::deltaTime();
    if (loop && time > timeInterval) time = 0;
    const float p = amplitudePercent * evaluateCurve(time);
    // The depth is set to 0, not kept: flat objects do not mind.
    transform()->SetLocalScale({(1 + p) * originalScale.x, (1 - p) * originalScale.y, 0});
}
