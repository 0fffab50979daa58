#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {

// Scales a canvas with the screen: the canvas is laid out at the reference
// resolution and the scale factor (screen pixels per canvas unit) follows the
// screen's width, its height, or a blend of the two in log space.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    float ScaleFactor(Vec2 screen) const { return ScaleFactorFor(screen, referenceResolution_, match_); }
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

private:
    Vec2 referenceResolution_{1536, 2048};
    float match_ = 0;
};

}  // namespace engine
