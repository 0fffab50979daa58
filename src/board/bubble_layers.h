#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

// Small steps the bubble builder repeats for every layer it makes.
class BubbleLayers {
  public:
    BubbleLayers() = delete;

    // A template instance at the world origin with no rotation.
    static engine::GameObject* Instance(std::string_view templateName);
    // The uniform scale that draws the object's own sprite 1.025 x factor
    // bubble diameters wide (bubble radius circleSize), replacing its scale.
    static void Fit(engine::GameObject* object, float circleSize, float factor);
    static void ScaleBy(engine::GameObject* object, float factor);
    static void SetOrder(engine::GameObject* object, int order);
    static void SetAlpha(engine::GameObject* object, float alpha);
};
