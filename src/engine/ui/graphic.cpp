#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Awake() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) rect = gameObject()->AddComponent<RectTransform>();
    rect_ = HandleOf(rect);
}

bool Graphic::ContainsScreenPoint(const Canvas& canvas, Vec2 screen) const {
    const RectTransform* rect = rect_.Get();
    if (rect == nullptr) return false;
    const Vec3 local = transform()->InverseTransformPoint(canvas.ScreenToWorld(screen));
    return rect->rect().Contains(local.xy());
}

}  // namespace engine
