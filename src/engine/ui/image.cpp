/*
 * Turns an image's sprite, tint and fill into one draw request per Draw call, and reports the
 * sprite's pixel size to layouts.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"

namespace engine {

void Image::SetFillAmount(float amount) { fill_.amount = std::clamp(amount, 0.0f, 1.0f); }

Vec2 Image::preferredSize() const {
    // Without a sprite the preferred size is zero, and the library is not asked.
    if (sprite_.empty()) return {};
    const SpriteInfo& info = SpriteLibrary::Get(sprite_);
    return {info.pixelWidth, info.pixelHeight};
}

void Image::Draw(const UIDrawContext& context) const {
    const RectTransform* rect = rectTransform();
    const Color tint = color().WithAlpha(color().a * context.alpha);
    // A fully transparent image adds no request, though it can still stop pointers.
    if (rect == nullptr || tint.a <= 0) return;
    const std::array<Vec3, 4> corners = rect->GetLocalCorners();
    ImageDraw draw;
    draw.sprite = sprite_;
    for (std::size_t i = 0; i < corners.size(); ++i) draw.quad.corners[i] = context.ToScreen(*transform(), corners[i].xy());
    draw.color = tint;
    // Simple images keep the request's default fill, whatever fill amount was set.
    if (type_ == ImageType::Filled) draw.radialFill = fill_;
    draw.greyscale = material_ == UIMaterial::Greyscale;
    context.Add(std::move(draw));
}

}  // namespace engine
