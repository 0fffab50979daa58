#include "board/butterfly_wings.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void ButterflyWings::Update() {
    normalizedTime = std::fmod(normalizedTime + engine::Time::deltaTime() / period, 1.0f);
    // Never quite shut: a closed pair of wings would vanish edge-on.
    const float open = 0.55f + 0.45f * std::cos(2 * std::numbers::pi_v<float> * normalizedTime);
    const engine::Vec3 scale = transform()->localScale();
    transform()->SetLocalScale({open, scale.y, scale.z});
}
