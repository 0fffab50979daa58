#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The starter pack's button in the map's side panel: a one-time offer whose
// 48-hour window starts at its first display (between levels 22 and 33),
// with a countdown while it runs, and the offer popup it opens. The map's UI
// set-up calls Setup once; its opening queue shows the popup by itself when
// GetIsDisplayedFirstTime holds.
class UIStarterPackButtonScript : public engine::Component {
  public:
    static constexpr int kFirstLevel = 22;
    static constexpr int kLastFirstDisplayLevel = 33;
    static constexpr const char* kProductSuffix = "starterpack";

    // Parts of the template.
    engine::Button* mapScreenButton = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* timerText = nullptr;
    engine::GameObject* attentionTag = nullptr;
    engine::GameObject* clock = nullptr;

    void Setup();
    int SecondsRemaining() const;
    bool StarterPackShouldBeVisible() const;
    // True only at the first display; it records the time, which starts the window.
    bool CheckDisplayForFirstTime();
    bool GetIsDisplayedFirstTime() const { return isDisplayedFirstTime; }
    void SetButtonVisibility(bool status);
    // The offer popup; OnComplete (may be empty) runs after it closes.
    static void ShowStatusPopup(std::function<void()> OnComplete);

  protected:
    void Update() override;

  private:
    void RefreshTimer();

    bool allowUpdate = false;
    int frame = 0;
    bool isVisible = false;
    bool isDisplayedFirstTime = false;
};
