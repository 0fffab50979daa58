#pragma once

#include <string>

#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

// The canvases and the camera of the scene data that start-up, the menu and
// the consent views build in code, at the game's reference resolution
// (1536 x 2048, following the screen's width).
namespace SceneCanvases {

inline constexpr engine::Vec2 kReferenceResolution{1536, 2048};

// A root canvas drawn over everything; higher orders lie in front.
engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder);
// A root canvas on a plane in front of camera, sorted with the world's sprites.
engine::GameObject* CameraCanvas(const std::string& name, engine::Camera* camera, const std::string& sortingLayer,
                                 float planeDistance);
// The scene's camera with its clear colour.
engine::Camera* MainCamera(const engine::Color& background);

// Keeps the rectangle's size and centres it on one anchor point of its
// parent (fractions of the parent), offset by position.
engine::RectTransform* PlaceAt(engine::RectTransform* rect, engine::Vec2 anchor, engine::Vec2 position = {});

}  // namespace SceneCanvases
