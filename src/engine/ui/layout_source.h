#pragma once

#include "engine/ui/rect.h"

namespace engine {

// Something that states the size an object would like inside a layout
// (texts, images, layout groups, layout elements). A negative value states
// nothing; among the sources of one object the highest priority that states a
// value wins, and the largest value within that priority.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float minSize(Axis /*axis*/) const { return -1; }
    virtual float preferredSize(Axis /*axis*/) const { return -1; }
    virtual float flexibleSize(Axis /*axis*/) const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // Layout groups gather their children's sizes here, children first.
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
};

// Something that sets rectangle sizes and places (layout groups for their
// children, content size fitters for their own object). Runs parents first.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
    // Controllers of an object's own size run before those of its children.
    virtual bool controlsOwnSize() const { return false; }
};

}  // namespace engine
