#pragma once

#include "engine/core/component.h"
#include "engine/ui/animator.h"

// A panel that opens and closes through its animator's "isHidden", with an
// optional dimmed backdrop (the object's first child) while it is open.
class UIToggleMenuScript : public engine::Component {
  public:
    static constexpr float kDimmedAlpha = 0.5f;
    static constexpr float kDimSeconds = 0.25f;

    engine::Animator* menuPanelAnimator = nullptr;
    engine::GameObject* shader = nullptr;
    bool useBackgroundDimmer = true;

    void ToggleMenu();
    bool IsHidden() const;

  protected:
    void Awake() override;

  private:
    void FindParts();
};
