#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

// On every canvas made from the canvas template: keeps the safe-area child's
// bottom and top insets at their margins, easing towards new targets (10 % of
// the gap per frame) until both are within 3 units.
class UICanvasScript : public engine::Component {
  public:
    static constexpr float kSettledWithin = 3;
    static constexpr float kHiddenMargin = -750;

    // The child that holds all safe-area widgets (template data).
    engine::Handle<engine::RectTransform> safeArea;
    float targetBottomSafeMargin = 125;
    float targetTopSafeMargin = 125;
    bool isStatic = false;
    // The device safe margin read when the canvas was made.
    float yOffset = 0;

    void SetSafeMargin(float safeMargin);
    // Lets the safe area grow past the screen, sliding everything in it off.
    void HideEverythingFromSafeMargins();
    float GetTopSafeMarginScreenPct() const;
    float GetCurrentTopSafeMarginScreenPct() const;
    bool GetIsStatic() const { return isStatic; }

    // Insets as stored: the bottom as a positive offset, the top as a
    // non-positive one.
    float BottomInset() const;
    float TopInset() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SetInsets(float bottom, float top);
    float CanvasHeight() const;
};
