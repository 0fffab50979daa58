/*
 * Resizes its own rectangle to the measured minimum or preferred size, one axis per call.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetLayout(Axis axis) {
    const FitMode mode = fit_[static_cast<int>(axis)];
    RectTransform* rect = GetComponent<RectTransform>();
    // An unconstrained axis is left untouched, so its size stays with the anchors or whatever else
    // sets it.
    if (mode == FitMode::Unconstrained || rect == nullptr) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
