#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_source.h"

namespace engine {

// Overrides the sizes a layout sees for its object (negative: not set), or
// takes the object out of its parent's layout.
class LayoutElement final : public Component, public LayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    void SetMinWidth(float value) { min_.x = value; }
    void SetMinHeight(float value) { min_.y = value; }
    void SetPreferredWidth(float value) { preferred_.x = value; }
    void SetPreferredHeight(float value) { preferred_.y = value; }
    void SetFlexibleWidth(float value) { flexible_.x = value; }
    void SetFlexibleHeight(float value) { flexible_.y = value; }

    float minSize(Axis axis) const override { return Along(min_, axis); }
    float preferredSize(Axis axis) const override { return Along(preferred_, axis); }
    float flexibleSize(Axis axis) const override { return Along(flexible_, axis); }
    int layoutPriority() const override { return 1; }

private:
    bool ignoreLayout_ = false;
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
};

}  // namespace engine
