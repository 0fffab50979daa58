#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class UIDisplayCounterScript;

// The booster states of a map HUD counter, each frame: unlimited time running
// (glow and infinity mark), the booster switched on (glow and checkmark), or
// neither (the plus that leads to the shop).
class UIBoosterCounterScript : public engine::Component {
  public:
    // Parts of the template; glow, checkmark and infinity may be absent.
    UIDisplayCounterScript* displayCounterScript = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* glow = nullptr;
    engine::GameObject* checkmark = nullptr;
    engine::GameObject* infinity = nullptr;
    engine::GameObject* plusButton = nullptr;

    std::function<bool()> IsBoosterOn;

    void SetIsBoosterOn(std::function<bool()> getter) { IsBoosterOn = std::move(getter); }

  protected:
    void Update() override;
};
