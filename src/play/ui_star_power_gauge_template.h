#pragma once

namespace engine {
class Transform;
}

class UIStarPowerButtonScript;

// Builds the star power gauge (dial, filling arc, needle) under a parent.
class UIStarPowerGaugeTemplate {
  public:
    UIStarPowerGaugeTemplate() = delete;

    static UIStarPowerButtonScript* Build(engine::Transform* parent, float size);
};
