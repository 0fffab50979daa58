#include "engine/render/draw_list.h"

#include <algorithm>
#include <utility>

namespace engine {

Quad Quad::FromRect(const ScreenRect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{Vec2{rect.x, rect.y}, Vec2{right, rect.y}, Vec2{right, top}, Vec2{rect.x, top}}};
}

DrawList& DrawList::Current() {
    static DrawList list;
    return list;
}

void DrawList::Add(DrawCommand command) {
    commands_.push_back(std::move(command));
}

void DrawList::Clear() {
    commands_.clear();
    camera_.reset();
    background_ = Color::Black();
}

void DrawList::Sort() {
    std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    });
}

}  // namespace engine
