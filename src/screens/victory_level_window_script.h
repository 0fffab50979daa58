#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
class Transform;
}

// The miniature of the won board behind the victory screen: the board built
// from the level-start snapshot under bubbleContainer, on a round window.
class VictoryLevelWindowScript : public engine::Component {
  public:
    // The miniature and the level dimmer draw on this layer, over the board.
    static constexpr const char* kSortingLayer = "SpecialFX";

    engine::Transform* bubbleContainer = nullptr;
    engine::SpriteRenderer* background = nullptr;

    // Sizes the window to hold a miniature of that outer radius (world units).
    void FitAround(float radius);
    // The window shows that sprite (the level's own background), sized anew
    // around the same miniature.
    void ShowBackground(const std::string& sprite);

  private:
    float radius_ = 0;
};
