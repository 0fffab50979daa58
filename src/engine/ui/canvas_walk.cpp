/*
 * Goes through a canvas's tree depth first, handing the visitor each active object with the alpha,
 * raycast blocking and clip gathered on the way down. Walk takes the state by value, so what one
 * branch adds does not reach its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

ScreenRect ScreenBounds(const Canvas& canvas, const RectTransform& rect) {
    Vec2 low{1e30f, 1e30f};
    Vec2 high{-1e30f, -1e30f};
    // A rotated rectangle yields the upright box around its corners.
    for (const Vec3& corner : rect.GetWorldCorners()) {
        const Vec2 screen = canvas.WorldToScreen(corner);
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Areas that do not meet get size zero instead of a negative one: spans 0 to 10 and 20 to 30
    // give width 0. The clip stays set, since an unset one would mean no clipping.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

void Walk(const Canvas& canvas, GameObject& object, UIWalkState state,
          const std::function<void(GameObject&, const UIWalkState&)>& visit) {
    if (!object.activeInHierarchy()) return;
    // Runs before the visit, so a group also affects its own object. A group of 0.5 inside another
    // of 0.5 gives 0.25, and once raycasts are let through nothing below can block them again.
    object.ForEachComponent<const CanvasGroup>([&state](const CanvasGroup* group) {
        if (!group->enabled()) return;
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    });
    visit(object, state);
    // Comes after the visit, so a mask clips its children but not its own object.
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (mask != nullptr && mask->enabled() && rect != nullptr) {
        const ScreenRect area = ScreenBounds(canvas, *rect);
        state.clip = state.clip ? Intersect(*state.clip, area) : area;
    }
    // Copied: a visit may reorder or add children.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children) Walk(canvas, *child->gameObject(), state, visit);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(GameObject&, const UIWalkState&)>& visit) {
    Walk(canvas, *canvas.gameObject(), UIWalkState{}, visit);
}

bool InsideClip(const std::optional<ScreenRect>& clip, Vec2 point) {
    if (!clip) return true;
    return point.x >= clip->x && point.x <= clip->x + clip->width && point.y >= clip->y &&
           point.y <= clip->y + clip->height;
}

}  // namespace engine
