#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One of the play scene's booster buttons (laser, Super Spin, meteor): each
// frame it reads its getters and shows the parts of its state: the count,
// a lock, the activated glow and checkmark, or the unlimited timer.
class UIIngameBoosterButtonScript : public engine::Component {
  public:
    enum class ButtonState { Default = 0, Locked = 1, Activated = 2, InfinityMode = 3 };

    engine::GameObject* lockSymbol = nullptr;
    // The tappable face; its image turns grey while locked.
    engine::GameObject* button = nullptr;
    engine::GameObject* activatedGlow = nullptr;
    engine::UIMaterial normalMaterial = engine::UIMaterial::Default;
    engine::UIMaterial grayscaleMaterial = engine::UIMaterial::Greyscale;
    engine::GameObject* number = nullptr;
    engine::GameObject* checkmark = nullptr;
    engine::GameObject* infinity = nullptr;
    engine::GameObject* plus = nullptr;
    engine::GameObject* timer = nullptr;
    engine::Text* timerText = nullptr;

    std::function<int()> GetCount;
    std::function<bool()> IsLocked;
    std::function<bool()> IsActivated;
    std::function<bool()> IsInfinityMode;
    std::function<int()> GetInfinityModeSecondsRemaining;
    ButtonState currentState = ButtonState::Default;
    bool isSetupDone = false;

    // Makes OnClick the button's only click handler and keeps the getters.
    void Setup(std::function<void()> OnClick, std::function<int()> getCount, std::function<bool()> isLocked,
               std::function<bool()> isActivated, std::function<bool()> isInfinityMode,
               std::function<int()> getInfinityModeSecondsRemaining);
    void SetState(ButtonState state);
    // World position of the button's face; the origin without one.
    engine::Vec3 GetPosition() const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void ChangeState(ButtonState state);
};
