/*
 * Finds a graphic's rectangle, caching it in a handle that is filled again when empty, and tests
 * screen points against it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Awake() { rectTransform(); }

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* rect = rect_.Get()) return rect;
    RectTransform* rect = RectTransform::Require(*gameObject());
    rect_ = HandleOf(rect);
    return rect;
}

bool Graphic::ContainsScreenPoint(const Canvas& canvas, Vec2 screen) const {
    const RectTransform* rect = rectTransform();
    // Tested in local space, so rotation and scale of the object are accounted for.
    const Vec3 local = transform()->InverseTransformPoint(canvas.ScreenToWorld(screen));
    return rect->rect().Contains(local.xy());
}

}  // namespace engine
