#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/ui/text.h"

// The hint bubble: a speech bubble with a text and an optional symbol that
// pops from a point of the screen towards its middle for a while. A hint
// asked for while one is showing is dropped.
class UINotificationScript : public engine::Component {
  public:
    bool isHidden = true;
    engine::Transform* cartoonBubble = nullptr;
    engine::Text* text = nullptr;
    engine::Vec3 refPosition;
    engine::GameObject* lockSymbol = nullptr;
    engine::GameObject* laserSymbol = nullptr;
    engine::GameObject* tutorialSymbol = nullptr;

    // position: a viewport point (0..1 across and up).
    void ShowNotification(const std::string& message, engine::Vec3 position, float duration,
                          const std::string& symbol);
    void SetSymbol(const std::string& symbol);

  protected:
    void Awake() override;

  private:
    void PopIn(float duration);
};
