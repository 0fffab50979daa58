#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_source.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to the layout size of its content (a text, or a
// layout group over its children), on each axis it is asked to.
class ContentSizeFitter final : public Component, public LayoutController {
public:
    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayout(Axis axis) override;
    bool controlsOwnSize() const override { return true; }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
