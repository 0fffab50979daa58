/*
 * Turns the live UI into a flat list of elements that the screen checks can compare by index.
 * TakeCensus visits the root canvases in view, and for each enabled graphic the helpers work out
 * its screen box, tap target, owner and path, mostly by climbing parent links. The list keeps the
 * order of the walk, which the checks read as back to front. Elements hold raw pointers into the
 * scene, so a census must be used before the scene changes.
 */
#include "audit/ui_census.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace screen_audit {
namespace {

// The bounds start inverted so that the first corner replaces both. The result is upright even for
// a rotated rectangle, which gets the larger box around its corners. Corners spanning (10, 20) to
// (110, 60) give {10, 20, 100, 40}.
engine::ScreenRect ScreenBounds(const engine::Canvas& canvas, const engine::RectTransform& rect) {
    engine::Vec2 low{1e30f, 1e30f};
    engine::Vec2 high{-1e30f, -1e30f};
    for (const engine::Vec3& corner : rect.GetWorldCorners()) {
        const engine::Vec2 screen = canvas.WorldToScreen(corner);
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// As the pointer router finds it: the nearest object upwards with a click handler.
engine::GameObject* ClickTarget(const engine::Graphic& graphic) {
    for (engine::Transform* t = graphic.transform(); t != nullptr; t = t->parent()) {
        for (engine::Component* component : t->gameObject()->GetComponents<engine::Component>()) {
            // A disabled handler does not end the search; the climb goes on and may find an
            // enabled one further up.
            if (component->isActiveAndEnabled() && dynamic_cast<engine::PointerHandler*>(component) != nullptr)
                return t->gameObject();
        }
    }
    return nullptr;
}

engine::GameObject* OwnerOf(engine::GameObject& object, const engine::Canvas& canvas) {
    engine::Transform* node = object.transform();
    engine::Transform* below = nullptr;
    // Afterwards below is the ancestor directly under the canvas, or null when the object is the
    // canvas itself.
    while (node != nullptr && node != canvas.transform()) {
        below = node;
        node = node->parent();
    }
    if (below == nullptr) return canvas.gameObject();
    // The safe area holds most of a screen's parts: the part is one deeper.
    if (below->gameObject()->name() == "SafeArea" && object.transform() != below) {
        // For Canvas/SafeArea/Panel/Label this returns Panel. A graphic on SafeArea itself skips
        // this step and is owned by SafeArea.
        for (engine::Transform* t = object.transform(); t != nullptr; t = t->parent())
            if (t->parent() == below) return t->gameObject();
    }
    return below->gameObject();
}

bool Under(engine::GameObject& object, const std::vector<const engine::GameObject*>& roots) {
    for (engine::Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        // The climb starts at the object, so a root counts as under itself; an empty list matches
        // nothing.
        if (std::find(roots.begin(), roots.end(), t->gameObject()) != roots.end()) return true;
    }
    return false;
}

bool UnderHud(engine::GameObject& object, const std::vector<std::string>& hudNames) {
    for (engine::Transform* t = object.transform(); t != nullptr; t = t->parent()) {
        if (std::find(hudNames.begin(), hudNames.end(), t->gameObject()->name()) != hudNames.end()) return true;
    }
    return false;
}

std::string PathOf(engine::GameObject& object, const engine::Canvas& canvas) {
    std::string path = object.name();
    // Stopping at the canvas's parent, not at the canvas, keeps the canvas's own name at the front
    // of the path.
    for (engine::Transform* t = object.transform()->parent(); t != nullptr && t != canvas.transform()->parent();
         t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

}  // namespace

bool CoversScreen(const engine::ScreenRect& rect) {
    const auto width = static_cast<float>(engine::Display::Width());
    const auto height = static_cast<float>(engine::Display::Height());
    // Each edge may fall one pixel short: at 540 x 960 a box from (1, 1) to (539, 959) still
    // covers.
    return rect.x <= 1 && rect.y <= 1 && rect.x + rect.width >= width - 1 && rect.y + rect.height >= height - 1;
}

std::vector<Element> TakeCensus(const std::vector<std::string>& hudNames,
                                const std::vector<const engine::GameObject*>& focus) {
    std::vector<Element> elements;
    for (const engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        if (!canvas->IsInView()) continue;
        engine::WalkCanvas(*canvas, [&](engine::GameObject& object, const engine::UIWalkState& state) {
            for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
                const engine::RectTransform* rect = graphic->rectTransform();
                // The null test must come before ScreenBounds, which takes the rectangle by
                // reference.
                if (!graphic->enabled() || rect == nullptr) continue;
                Element element;
                element.object = &object;
                element.graphic = graphic;
                element.canvas = canvas;
                // Equals the element's index, and runs on from one canvas to the next because the
                // list is shared.
                element.drawOrder = static_cast<int>(elements.size());
                element.rect = ScreenBounds(*canvas, *rect);
                element.clip = state.clip;
                element.alpha = graphic->alpha() * state.alpha;
                element.takesTaps = graphic->raycastTarget() && state.blocksRaycasts && canvas->raycastsEnabled();
                // A graphic can take taps and still have no target: it then blocks what lies
                // beneath without being tappable itself.
                element.tapTarget = element.takesTaps ? ClickTarget(*graphic) : nullptr;
                element.isText = dynamic_cast<const engine::Text*>(graphic) != nullptr;
                element.inHud = UnderHud(object, hudNames);
                element.scrolls = canvas->renderMode() == engine::RenderMode::WorldSpace;
                element.inFocus = Under(object, focus);
                element.owner = OwnerOf(object, *canvas);
                element.path = PathOf(object, *canvas);
                elements.push_back(std::move(element));
            }
        });
    }
    return elements;
}

}  // namespace screen_audit
