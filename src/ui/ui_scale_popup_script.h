#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"

// Scales a popup-like panel to the screen: 0.95 of the reference layout's
// width (narrow screens) or height (wide ones) on the scene's main UI canvas.
class UIScalePopupScript : public engine::Component {
  public:
    engine::Handle<engine::Canvas> uiCanvas;
    float uiCanvasHeight = 0;
    float uiCanvasWidth = 0;

    // The uniform scale for a canvas of that size.
    static float ScaleFor(float width, float height);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Rescale();
};
