#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

class UIButton;

// The star power gauge: a quarter-open arc filling with the level (0 to 3)
// and a needle pointing at it. Shown in popups, on the map and in play.
class UIStarPowerButtonScript : public engine::Component {
  public:
    engine::GameObject* button = nullptr;
    engine::GameObject* helpButton = nullptr;
    engine::Image* progressMeter = nullptr;
    engine::Image* progressPointer = nullptr;
    engine::Transform* progressPointerHolder = nullptr;
    std::string powerDown = "ui_power_down";
    std::string powerUp = "ui_power_up";
    std::string popupOpen = "ui_popup_open";
    int currentStarPowerLevel = 0;

    // Shows a level at once; as a button a tap opens the explanation.
    void Setup(int starPowerLevel, bool setupAsButton);
    void AnimateVisualizationToValue(int toStarPowerLevel, std::function<void()> OnComplete);
    // The explanation popup; over another popup, its OK brings that one back.
    void ShowStatusPopup();

    static float PctToFillAmount(float pct);
    static float StarPowerLevelToPointerAngle(int level);
};
