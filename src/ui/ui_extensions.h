#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

// Small helpers of the popup sections and screens.
class UIExtensions {
  public:
    UIExtensions() = delete;

    // Scrolls so the target's centre comes to the centre of the view along
    // the axis. Nothing moves when the content fits in the view.
    static void ScrollToCenter(engine::ScrollRect* scrollRect, engine::RectTransform* target, engine::Axis axis);
    // Puts transform just after siblingTransform among their siblings.
    static void SetAfterSibling(engine::Transform* transform, const engine::Transform* siblingTransform);
    // The image's alpha, keeping red, green and blue.
    static void SetAlpha(engine::Image* image, float alpha);
    // How full a meter is: (count - min) / (max - min) clamped to 0..1; with
    // no span (max <= min) full once count reaches max, else empty.
    static float MeterFill(int count, int min, int max);
    // A meter's fill as the anchor maximum x of its fill rectangle.
    static void SetMeter(engine::RectTransform* fill, float fraction);
    // Destroys the active children of parent other than keep (the rows of an earlier set-up).
    static void DestroyActiveChildren(engine::Transform* parent, const engine::GameObject* keep);
    // Lays out every canvas now, so sizes and places read next are current.
    static void ForceUpdateCanvases();
    // Sets a text at size, or smaller or on more lines when it would not fit
    // inside its own rectangle (UITextFitter::Fit).
    static void FitTextToWidth(engine::Text* text, float size);
    // "Time Remaining: " and the like: the countdown text with its second unit.
    static std::string CountdownText(int secondsRemaining);
};
