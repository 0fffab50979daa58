#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// A HUD counter: a number or a countdown read from getters every frame, plus
// display offsets that reward and purchase flows use to show a value before
// or after it is really granted.
class UIDisplayCounterScript : public engine::Component {
  public:
    std::function<std::string()> Counter;
    std::function<int(int offset)> SecondsRemainingWithOffset;
    engine::Text* counterText = nullptr;
    engine::Text* counterTMP_Text = nullptr;
    engine::Image* symbol = nullptr;
    int displayValueBuffer = 0;
    int secondsRemainingDisplayValueBuffer = 0;

    void SetCounter(std::function<std::string()> getter) { Counter = std::move(getter); }
    void SetSecondsRemainingWithOffset(std::function<int(int)> getter) {
        SecondsRemainingWithOffset = std::move(getter);
    }
    void IncreasePermanently(int delta) { displayValueBuffer += delta; }
    // The offset now, taken back after delay seconds.
    void IncreaseTemporarily(int delta, float delay);
    void IncreaseSecondsRemainingDisplayValueBuffer(int delta) { secondsRemainingDisplayValueBuffer += delta; }
    bool IsDisplayingSecondsRemaining() const;
    // "-" without a getter; the getter's text with the offset added; "-"
    // (logged once) when the text is not a number and an offset is set.
    std::string CounterDisplayValue() const;

  protected:
    void LateUpdate() override;

  private:
    mutable bool reportedNotANumber_ = false;
};
