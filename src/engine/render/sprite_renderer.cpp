/*
 * Computes where a sprite lies in the world and adds it to the draw list. The sprite's size gives
 * the local box, WorldQuad sends its corners through the object's transform, and both bounds and
 * Emit build on that quad.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"

namespace engine {

int SpriteRenderer::sortingLayerValue() const {
    return SortingLayers::ValueOf(sortingLayerName_);
}

Bounds SpriteRenderer::localBounds() const {
    if (sprite_.empty()) return {};
    const Vec2 size = SpriteLibrary::Get(sprite_).sizeInUnits();
    return {Vec3{}, Vec3{size.x, size.y, 0}};
}

Quad SpriteRenderer::WorldQuad() const {
    const Bounds local = localBounds();
    const Vec3 low = local.min();
    const Vec3 high = local.max();
    const AffineMatrix& world = transform()->localToWorldMatrix();
    const auto corner = [&](float x, float y) { return world.MultiplyPoint(Vec3{x, y, 0}).xy(); };
    // Corners run counterclockwise from the low one in local space. Flips are passed on as flags
    // in Emit and do not reorder them.
    return {{corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)}};
}

Bounds SpriteRenderer::bounds() const {
    const Quad quad = WorldQuad();
    // Starting from a real corner keeps the world origin out of the box. A unit square turned by
    // 45 degrees gives a box about 1.41 wide.
    Vec2 low = quad.corners[0];
    Vec2 high = quad.corners[0];
    for (const Vec2& corner : quad.corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const float z = transform()->position().z;
    return {Vec3{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, z},
            Vec3{high.x - low.x, high.y - low.y, 0}};
}

void SpriteRenderer::Emit(DrawList& list) const {
    if (sprite_.empty()) return;
    list.Add(
        {SpriteDraw{sprite_, WorldQuad(), color_, flipX_, flipY_}, sortingLayerValue(), sortingOrder_, {}});
}

}  // namespace engine
