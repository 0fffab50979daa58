/*
 * Stamps each shape with the context's layer, order and clip as it joins the draw list, and maps
 * local points to the screen through world space.
 */
#include "engine/ui/ui_draw_context.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void UIDrawContext::Add(std::variant<SpriteDraw, ImageDraw, TextDraw> shape) const {
    list->Add({std::move(shape), sortingLayer, sortingOrder, clip});
}

Vec2 UIDrawContext::ToScreen(const Transform& transform, Vec2 local) const {
    return canvas->WorldToScreen(transform.TransformPoint(Vec3(local)));
}

}  // namespace engine
