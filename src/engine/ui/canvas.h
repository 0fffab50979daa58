#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode {
    ScreenSpaceOverlay,  // over everything, in screen pixels
    ScreenSpaceCamera,   // a plane in front of the camera, sorted with the world's sprites
    WorldSpace,          // an object of the world, placed and sized by its own transform
};

// The root of a UI tree. It sizes its rectangle to the screen in canvas units
// (screen pixels over the scale factor of its CanvasScaler) and places it:
// overlay canvases in screen pixels, camera canvases planeDistance in front
// of their camera and scaled to fill its view, so UI and world positions can
// be compared. A world canvas keeps the rectangle and pose it is given (one
// canvas unit is one world unit at scale 1) and is seen through its camera.
// A camera or world canvas without a camera behaves as an overlay.
// A canvas inside another canvas is just part of the outer one.
// Pointers reach a root canvas's graphics only while its raycasts are on.
class Canvas final : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool raycastsEnabled() const { return raycastsEnabled_; }
    void SetRaycastsEnabled(bool enabled) { raycastsEnabled_ = enabled; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The outermost canvas this one belongs to (itself for a root).
    Canvas* rootCanvas() const;

    // The sorting layer value its draw requests carry; overlays above all layers.
    int drawLayer() const;

    // Sizes and places the canvas for the current screen and camera.
    void UpdatePlacement();
    // False for a world canvas whose rectangle lies wholly off its camera's
    // view: it is then neither laid out nor drawn (with whatever of its
    // children reaches outside the rectangle).
    bool IsInView() const;
    Vec2 WorldToScreen(Vec3 world) const;
    // The point of the canvas plane under a screen point.
    Vec3 ScreenToWorld(Vec2 screen) const;

    // The enabled root canvases on active objects, back to front: by drawing
    // layer, then sorting order, then the farther plane first.
    static std::vector<Canvas*> RootCanvases();
    static void ResetRegistry();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Camera* PlacingCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool raycastsEnabled_ = true;
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine
