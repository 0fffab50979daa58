#include "ui/ui_sliced_image.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"

namespace {

// The share of the sprite's length about its centre that must be even.
constexpr float kEvenBand = 0.6f;

std::optional<engine::ScreenRect> Intersect(const engine::ScreenRect& a, const std::optional<engine::ScreenRect>& b) {
    if (!b) return a;
    const float x0 = std::max(a.x, b->x);
    const float y0 = std::max(a.y, b->y);
    const float x1 = std::min(a.x + a.width, b->x + b->width);
    const float y1 = std::min(a.y + a.height, b->y + b->height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void UISlicedImage::Draw(const engine::UIDrawContext& context) const {
    const engine::RectTransform* rect = rectTransform();
    const engine::Color tint = color().WithAlpha(color().a * context.alpha);
    if (rect == nullptr || tint.a <= 0) return;
    const auto corners = rect->GetLocalCorners();
    const engine::Vec2 a = context.ToScreen(*transform(), corners[0].xy());
    const engine::Vec2 b = context.ToScreen(*transform(), corners[2].xy());
    // On whole pixels: every piece then has the same raster size and its
    // edges fall between pixels, so neighbouring pieces meet without a step.
    const float left = std::round(std::min(a.x, b.x));
    const float bottom = std::round(std::min(a.y, b.y));
    const engine::ScreenRect area{left, bottom, std::round(std::max(a.x, b.x)) - left,
                                  std::round(std::max(a.y, b.y)) - bottom};
    if (area.width <= 0 || area.height <= 0) return;

    const auto add = [&](const engine::ScreenRect& quad, const engine::ScreenRect& clip) {
        const std::optional<engine::ScreenRect> shown = Intersect(clip, context.clip);
        if (!shown) return;
        engine::ImageDraw draw;
        draw.sprite = sprite_;
        draw.quad = engine::Quad::FromRect(quad);
        draw.color = tint;
        draw.greyscale = greyscale_;
        context.list->Add({std::move(draw), context.sortingLayer, context.sortingOrder, shown});
    };

    const engine::SpriteInfo& info = engine::SpriteLibrary::Get(sprite_);
    const float aspect = info.pixelWidth / std::max(info.pixelHeight, 1.0f);
    // Along the rectangle's length when it lies the same way as the sprite: a
    // wide button sprite on a shorter wide button is cut in its even middle,
    // never stacked in copies one above the other.
    const bool alongX = area.width / area.height >= std::min(aspect, 1.0f);
    // The sprite at its own proportions across the short side.
    const float natural = std::max(1.0f, std::round(alongX ? area.height * aspect : area.width / aspect));
    const float length = alongX ? area.width : area.height;
    // Every piece is the sprite at its own proportions, so all of them use
    // one raster and meet without seams. The ends keep their outer halves;
    // the middle is covered by copies each showing only its even centre.
    const float end = std::min(length, natural) / 2;
    const float band = natural * kEvenBand;
    const auto piece = [&](float from, float to, float centre) {
        const float low = std::round(centre - natural / 2);
        if (alongX) {
            add({low, area.y, natural, area.height}, {from, area.y, to - from, area.height});
        } else {
            add({area.x, low, area.width, natural}, {area.x, from, area.width, to - from});
        }
    };
    const float start = alongX ? area.x : area.y;
    const float low = std::round(start + end);
    const float high = std::round(start + length - end);
    piece(start, low, start + natural / 2);
    piece(high, start + length, start + length - natural / 2);
    for (float from = low; from < high;) {
        const float to = std::min(high, std::round(from + band));
        piece(from, to, (from + to) / 2);
        if (to <= from) break;
        from = to;
    }
}
