#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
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
    const auto before = [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    };
    if (std::is_sorted(commands_.begin(), commands_.end(), before)) return;
    // Sorting the commands themselves moved each several times through a
    // buffer made anew every frame; their places are sorted instead and each
    // command moves once, into storage kept from frame to frame.
    thread_local std::vector<std::uint32_t> order;
    thread_local std::vector<DrawCommand> sorted;
    order.resize(commands_.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    // Ties go by submission, as a stable sort keeps them, without its buffer.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (before(commands_[a], commands_[b])) return true;
        return !before(commands_[b], commands_[a]) && a < b;
    });
    sorted.clear();
    sorted.reserve(commands_.size());
    for (const std::uint32_t from : order) sorted.push_back(std::move(commands_[from]));
    commands_.swap(sorted);
}

}  // namespace engine
