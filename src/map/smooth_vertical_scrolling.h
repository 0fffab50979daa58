#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace engine {
class Camera;
}

// Moves the map's camera up and down: the map follows a dragging finger,
// coasts after release with friction, resists being pulled past either end
// like a rubber band and springs back inside. It has no frame step of its
// own: the map manager calls ManualUpdate once per frame while the map is open.
class SmoothVerticalScrolling : public engine::Component {
  public:
    static constexpr float MAX_ALLOWED_DELTA_Y = 20;
    // The camera's clear colour above the top and below the bottom.
    static constexpr engine::Color kAboveTopColor{1, 1, 1, 1};
    static constexpr engine::Color kBelowBottomColor{0.84705883f, 0.88235295f, 0.91764706f, 1};

    // The view stays between 0 and this height (world units).
    float totalScrollingAreaHeight = 20;
    float freeScrollingFriction = 0.97f;
    float bounceBackSpeed = 0.1f;
    float stiffnessFactor = 0.3f;
    engine::Vec2 oldMouseCache;
    bool freeScrollingOn = true;
    float deltaY = 0;

    // One frame of scrolling.
    void ManualUpdate();
    // Puts the camera at that height (x and z kept) with that step per frame.
    void SetCameraY(float yPosition, float ySpeed);
    // Glides to yTarget when it is near (under four view half-heights away),
    // else cuts there through a fade; waits timePadding seconds, then OnComplete.
    void SmartCameraMove(float yTarget, float timePadding, std::function<void()> OnComplete);

  protected:
    void OnEnable() override;

  private:
    static engine::Camera* Cam();
    // The damping of a step while the view is past an end: exp(-overshoot x stiffness x fps).
    float RubberBand(float y, float halfHeight, float fps) const;
    bool IsPastAnEnd(float y, float halfHeight) const;
};
