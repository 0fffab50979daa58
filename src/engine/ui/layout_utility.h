#pragma once

#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

// The sizes a layout gives an object, from the layout sources on it. Read
// after a layout rebuild (a group's sizes are gathered during the rebuild).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);

    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, Axis::Horizontal); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, Axis::Vertical); }
};

}  // namespace engine
