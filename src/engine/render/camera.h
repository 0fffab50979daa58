#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/camera_view.h"
#include "engine/render/color.h"

namespace engine {

// An orthographic camera looking down the z axis at the x/y plane. Its
// screen is the display (Display::Width x Height). Screen points are pixels
// from the bottom left; viewport points run 0..1 across the screen; the z of
// a screen or viewport point is the distance in front of the camera.
class Camera final : public Component {
  public:
    // The first camera enabled that is still enabled on an active object; null when none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Screen width over height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // The mapping as of now, for drawing.
    CameraView view() const;

    // Forgets every enabled camera (run reset).
    static void ResetRegistry();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
