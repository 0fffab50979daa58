#pragma once

#include <optional>
#include <variant>

#include "engine/core/vector.h"
#include "engine/device/display.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class Transform;

// What a graphic needs to emit its draw requests: where they go in the
// order, the alpha of the canvas groups above it and the clip of the scroll
// views above it.
struct UIDrawContext {
    const Canvas* canvas = nullptr;  // the root canvas
    DrawList* list = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float alpha = 1;
    std::optional<ScreenRect> clip;

    void Add(std::variant<SpriteDraw, ImageDraw, TextDraw> shape) const;
    // A point of a transform's local space on the screen.
    Vec2 ToScreen(const Transform& transform, Vec2 local) const;
};

}  // namespace engine
