#pragma once

#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class bubbleComponent;

// Small steps on a bubble's layers: the builder repeats them for every layer
// it makes, the hit reactions for every layer they show, hide or throw off.
class BubbleLayers {
  public:
    BubbleLayers() = delete;

    // The named layers (bubbleComponent::icegraphics) of the kinds that keep
    // several; kinds share slot numbers.
    static constexpr std::size_t kColourSlot = 0;
    static constexpr std::size_t kOpenHouseSlot = 1;
    static constexpr std::size_t kClosedHouseSlot = 2;
    static constexpr std::size_t kLockSlot = 2;
    static constexpr std::size_t kLidSlot = 2;

    // The object's bubble record; none for no object or one that is no bubble.
    static bubbleComponent* BubbleOf(engine::GameObject* object);
    // The layer in a slot; none when the bubble has no such slot or it is empty.
    static engine::GameObject* Slot(const bubbleComponent& b, std::size_t slot);
    static engine::SpriteRenderer* SlotSprite(const bubbleComponent& b, std::size_t slot);
    static void SetSlotAlpha(const bubbleComponent& b, std::size_t slot, float alpha);

    // A template instance at the world origin with no rotation.
    static engine::GameObject* Instance(std::string_view templateName);
    // The uniform scale that draws the object's own sprite 1.025 x factor
    // bubble diameters wide (bubble radius circleSize), replacing its scale.
    static void Fit(engine::GameObject* object, float circleSize, float factor);
    static void ScaleBy(engine::GameObject* object, float factor);
    static void SetOrder(engine::GameObject* object, int order);
    static void SetAlpha(engine::GameObject* object, float alpha);
};
