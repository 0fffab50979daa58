#pragma once

#include <functional>

#include "engine/core/component.h"

// A button that hands its click to a handler set at run time.
class UIBoosterButtonScript : public engine::Component {
  public:
    std::function<void()> FallBackAction;

    void SetFallBack(std::function<void()> action) { FallBackAction = std::move(action); }
    void Click();

  protected:
    void Start() override;
};
