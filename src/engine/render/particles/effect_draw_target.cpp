/*
 * Decides where an effect's quads are drawn and submits them, and builds the square and strip
 * quads effects use. For settles canvas, layer and order up front, so Add only has to choose
 * between a world sprite and a screen image. The target holds a bare canvas pointer, so it must
 * not outlive that canvas.
 */
#include "engine/render/particles/effect_draw_target.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"

namespace engine {

EffectDrawTarget EffectDrawTarget::For(const GameObject& owner, std::string_view sortingLayerName,
                                       int sortingOrder) {
    EffectDrawTarget target;
    target.sortingOrder_ = sortingOrder;
    target.sortingLayer_ = SortingLayers::ValueOf(sortingLayerName);
    const Canvas* canvas = owner.GetComponentInParent<Canvas>();
    // Under a disabled canvas the effect draws as world sprites.
    if (canvas == nullptr || !canvas->enabled()) return target;
    target.canvas_ = canvas->rootCanvas();
    // A canvas without a world camera counts as overlay whatever its render mode.
    const bool overlay =
        target.canvas_->renderMode() == RenderMode::ScreenSpaceOverlay || target.canvas_->worldCamera() == nullptr;
    if (overlay) target.sortingLayer_ = target.canvas_->drawLayer();
    return target;
}

void EffectDrawTarget::Add(DrawList& list, const std::string& sprite, const Quad& worldQuad,
                           const Color& color) const {
    if (canvas_ == nullptr) {
        list.Add({SpriteDraw{sprite, worldQuad, color, false, false}, sortingLayer_, sortingOrder_, {}});
        return;
    }
    Quad screen;
    for (std::size_t i = 0; i < screen.corners.size(); ++i) {
        // Mapping corner by corner keeps the quad's turn and its corner order.
        screen.corners[i] = canvas_->WorldToScreen(Vec3(worldQuad.corners[i]));
    }
    ImageDraw image;
    image.sprite = sprite;
    image.quad = screen;
    image.color = color;
    list.Add({std::move(image), sortingLayer_, sortingOrder_, {}});
}

Quad CenteredSquare(Vec2 centre, float size, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float half = size * 0.5f;
    // For size 2 at 0 degrees, across is (1, 0) and up is (0, 1), so the corners lie 1 from the
    // centre on each axis.
    const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * half;
    const Vec2 up{-across.y, across.x};
    return {{centre - across - up, centre + across - up, centre + across + up, centre - across + up}};
}

Quad Strip(Vec2 a, Vec2 b, float width) {
    const Vec2 along = (b - a).Normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    return {{a - side, b - side, b + side, a + side}};
}

}  // namespace engine
