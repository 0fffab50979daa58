/*
 * Chooses a font size at which a label fits its box, and whether it wraps. Fit tries one line,
 * then several, then the label's own wrapping, and settles for the readable size if none fits;
 * LateUpdate calls it when the text or the box differs from the last fit.
 */
#include "ui/ui_text_fitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// The share of its size a label may lose on one line before it takes a second line.
constexpr float kOneLineShrink = 0.75f;

bool Fits(const engine::Text& text, const engine::Rect& box) {
    const engine::RichTextLayout& layout = text.layout();
    return layout.width <= box.width && layout.height <= box.height;
}

// The largest size from `from` down to `to` at which the text fits, if any.
bool ShrinkToFit(engine::Text& text, const engine::Rect& box, float from, float to) {
    for (float size = from; size >= to; size -= 1) {
        text.SetFontSize(size);
        if (Fits(text, box)) return true;
    }
    return false;
}

}  // namespace

void UITextFitter::Fit(engine::Text& text, float size) {
    text.SetFontSize(size);
    const auto* rect = text.gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Rect box = rect->rect();
    if (box.width <= 0 || box.height <= 0 || Fits(text, box)) return;
    // A label designed below 36 has its own size as the floor and is not enlarged.
    const float readable = std::min(size, kReadableSize);
    const bool wrapping = text.wrapping();
    text.SetWrapping(false);
    // Size 60 may go down to 45 here; size 40 stops at 36, since three quarters of it, 30, would
    // be below the readable size.
    if (ShrinkToFit(text, box, size, std::max(readable, std::floor(size * kOneLineShrink)))) return;
    text.SetWrapping(true);
    if (ShrinkToFit(text, box, size, readable)) return;
    text.SetWrapping(wrapping);
    // Set outright, because steps of 1 can miss the floor: from 40.5 the last size tried is 36.5.
    if (!ShrinkToFit(text, box, size, readable)) text.SetFontSize(readable);
}

void UITextFitter::LateUpdate() {
    auto* text = gameObject()->GetComponent<engine::Text>();
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (text == nullptr || rect == nullptr) return;
    const engine::Vec2 box = rect->rect().size();
    if (text->text() == fittedText_ && box.x == fittedBox_.x && box.y == fittedBox_.y) return;
    fittedText_ = text->text();
    fittedBox_ = box;
    Fit(*text, designedSize > 0 ? designedSize : text->fontSize());
}
