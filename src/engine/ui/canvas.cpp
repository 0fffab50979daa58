/*
 * Keeps a registry of enabled canvases, fits root canvases to the screen and converts points
 * between screen and world. Drawing layer, scale and camera are taken from the root canvas, found
 * by walking up the parents on each call, so a nested canvas defers to the outermost one. Changing
 * the mode, camera or plane distance runs UpdatePlacement at once; a change of screen size or
 * camera needs another call to it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Overlay canvases draw above every sorting layer.
constexpr int kOverlayLayerBase = 1 << 16;

// Handles rather than pointers, so an entry whose canvas is gone reads as empty and can be
// dropped.
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

Vec2 ScreenSize() { return {static_cast<float>(Display::Width()), static_cast<float>(Display::Height())}; }

}  // namespace

void Canvas::Awake() { UpdatePlacement(); }

void Canvas::OnEnable() {
    UISystem::EnsureRegistered();
    Registry().push_back(HandleOf(this));
    UpdatePlacement();
}

void Canvas::OnDisable() {
    auto& registry = Registry();
    const Handle<Canvas> self = HandleOf(this);
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [&](const Handle<Canvas>& h) { return h == self || !h; }),
                   registry.end());
}

void Canvas::ResetRegistry() { Registry().clear(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdatePlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = HandleOf(camera);
    UpdatePlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdatePlacement();
}

// Found or added on first use, so a canvas set up inside a scene build (before
// its Awake) already has its size for the objects built under it.
RectTransform* Canvas::rectTransform() const {
    if (RectTransform* rect = rect_.Get()) return rect;
    RectTransform* rect = RectTransform::Require(*gameObject());
    rect_ = HandleOf(rect);
    return rect;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top instead of stopping at the first canvas found. Disabled ones are passed
    // over, so with A above a disabled B above C, the root of C is A.
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (Canvas* outer = t->gameObject()->GetComponent<Canvas>(); outer != nullptr && outer->enabled()) root = outer;
    }
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Goes one step at most, since a root has no enabled canvas above it and is its own root.
    if (root != this) return root->scaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFactor(ScreenSize()) : 1;
}

int Canvas::drawLayer() const {
    const Canvas* root = rootCanvas();
    const int layer = SortingLayers::ValueOf(root->sortingLayerName_);
    // Tests the camera rather than the mode, so a camera or world canvas that has lost its camera
    // also moves up to the overlays. A layer value of 2 becomes 65538 there.
    return root->PlacingCamera() == nullptr ? kOverlayLayerBase + layer : layer;
}

Camera* Canvas::PlacingCamera() const {
    return renderMode_ != RenderMode::ScreenSpaceOverlay ? worldCamera_.Get() : nullptr;
}

void Canvas::UpdatePlacement() {
    if (!isRootCanvas()) return;
    // A world canvas with a camera keeps its own pose; without one it goes on and is placed as an
    // overlay.
    if (renderMode_ == RenderMode::WorldSpace && PlacingCamera() != nullptr) return;
    RectTransform* rect = rectTransform();
    const Vec2 screen = ScreenSize();
    const float scale = scaleFactor();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // A screen of 768 by 1024 at scale 0.5 gives a rectangle of 1536 by 2048 canvas units.
    rect->SetSizeDelta(screen / scale);
    if (const Camera* camera = PlacingCamera()) {
        const Vec3 eye = camera->transform()->position();
        // The orthographic size is half the height of the view. With size 5 on 2000 pixels a pixel
        // is 0.005 units; at scale 0.5 the 4000 canvas units of height take 0.0025 each, which
        // makes 10, the full view.
        const float unitsPerPixel = 2 * camera->orthographicSize() / screen.y;
        transform()->SetPosition({eye.x, eye.y, eye.z + planeDistance_});
        transform()->SetLocalScale({unitsPerPixel * scale, unitsPerPixel * scale, unitsPerPixel * scale});
    } else {
        // For overlays a world unit is a pixel. The pivot is in the middle, so standing at half
        // the screen puts the lower left corner at the origin.
        transform()->SetPosition({screen.x / 2, screen.y / 2, 0});
        transform()->SetLocalScale({scale, scale, scale});
    }
    transform()->SetLocalEulerZ(0);
}

bool Canvas::IsInView() const {
    const Canvas* root = rootCanvas();
    // The other canvases are placed to fill the screen, so only this kind can be out of view.
    if (root->renderMode_ != RenderMode::WorldSpace || root->PlacingCamera() == nullptr) return true;
    const Vec2 screen = ScreenSize();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner sets all four bounds. The test uses the upright box
    // around the corners, and touching a screen edge counts as in view.
    float left = kFar, right = -kFar, bottom = kFar, top = -kFar;
    for (const Vec3& corner : root->rectTransform()->GetWorldCorners()) {
        const Vec2 at = WorldToScreen(corner);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    return right >= 0 && left <= screen.x && top >= 0 && bottom <= screen.y;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (const Camera* camera = rootCanvas()->PlacingCamera()) return camera->WorldToScreenPoint(world).xy();
    return world.xy();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    const Canvas* root = rootCanvas();
    if (const Camera* camera = root->PlacingCamera()) {
        // A world canvas's plane is where its object stands.
        const float depth = root->renderMode_ == RenderMode::WorldSpace
                                ? root->transform()->position().z - camera->transform()->position().z
                                : root->planeDistance_;
        return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    }
    return {screen.x, screen.y, 0};
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    auto& registry = Registry();
    // Must come before the loop, which uses each handle's canvas without a null check.
    registry.erase(std::remove_if(registry.begin(), registry.end(), [](const Handle<Canvas>& h) { return !h; }),
                   registry.end());
    for (const Handle<Canvas>& handle : registry) {
        Canvas* canvas = handle.Get();
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Stable, so canvases equal in all three keys stay in the order they were enabled. With equal
    // layer and order, a plane at 100 comes before one at 50.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->drawLayer() != b->drawLayer()) return a->drawLayer() < b->drawLayer();
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->planeDistance_ > b->planeDistance_;
    });
    return roots;
}

}  // namespace engine
