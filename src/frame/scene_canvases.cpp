/*
 * Creates the basic objects of a scene in code: overlay and camera canvases, a main camera, and a
 * helper that positions an element. Both kinds of canvas get their scaling from ScaledCanvas, and
 * the caller receives the root object rather than the Canvas component.
 */
#include "frame/scene_canvases.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace SceneCanvases {
namespace {

engine::Canvas* ScaledCanvas(engine::GameObject* root) {
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    // 0 matches the width alone, so the layout keeps its reference width and its height varies
    // with the screen's shape.
    scaler->SetMatchWidthOrHeight(0);
    return root->AddComponent<engine::Canvas>();
}

}  // namespace

engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::Canvas* canvas = ScaledCanvas(root);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

engine::GameObject* CameraCanvas(const std::string& name, engine::Camera* camera, const std::string& sortingLayer,
                                 float planeDistance) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::Canvas* canvas = ScaledCanvas(root);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayerName(sortingLayer);
    canvas->SetPlaneDistance(planeDistance);
    return root;
}

engine::Camera* MainCamera(const engine::Color& background) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // Stands ten units off the z = 0 plane instead of in it.
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(background);
    return camera;
}

// Both anchors meet in one point, so the rect keeps its own size when the parent's changes. With
// the pivot in the middle, position is the offset of the rect's centre from that point. Returning
// the same rect lets calls be nested, as AddLogo does.
engine::RectTransform* PlaceAt(engine::RectTransform* rect, engine::Vec2 anchor, engine::Vec2 position) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace SceneCanvases
