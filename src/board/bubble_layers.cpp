/*
 * Helpers that create, scale, order and fade sprite layers, and reach a bubble's layers by slot
 * number. Slot does the bounds check, and SlotSprite and SetSlotAlpha build on it, so a missing
 * slot, object or sprite ends in null or in no change. The scaling, ordering and plain alpha steps
 * need a real object.
 */
#include "board/bubble_layers.h"

#include "board/bubble_component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"

engine::GameObject* BubbleLayers::Instance(std::string_view templateName) {
    engine::GameObject* object = engine::Templates::Instantiate(templateName, engine::Vec3{});
    // A missing template must not leave the builder without an object.
    return object != nullptr ? object : engine::GameObject::Create(std::string(templateName));
}

void BubbleLayers::Fit(engine::GameObject* object, float circleSize, float factor) {
    const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    const float m = sprite != nullptr ? sprite->localBounds().max().x : 0;
    if (m <= 0) return;
    const float s = circleSize * 2 * 1.025f * factor / m * 0.5f;
    object->transform()->SetLocalScale({s, s, s});
}

// Multiplies the present scale, so it belongs after Fit, which would overwrite it.
void BubbleLayers::ScaleBy(engine::GameObject* object, float factor) {
    object->transform()->SetLocalScale(object->transform()->localScale() * factor);
}

void BubbleLayers::SetOrder(engine::GameObject* object, int order) {
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

void BubbleLayers::SetAlpha(engine::GameObject* object, float alpha) {
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(sprite->color().WithAlpha(alpha));
}

bubbleComponent* BubbleLayers::BubbleOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
}

engine::GameObject* BubbleLayers::Slot(const bubbleComponent& b, std::size_t slot) {
    return slot < b.icegraphics.size() ? b.icegraphics[slot].Get() : nullptr;
}

engine::SpriteRenderer* BubbleLayers::SlotSprite(const bubbleComponent& b, std::size_t slot) {
    engine::GameObject* layer = Slot(b, slot);
    return layer != nullptr ? layer->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BubbleLayers::SetSlotAlpha(const bubbleComponent& b, std::size_t slot, float alpha) {
    if (engine::SpriteRenderer* sprite = SlotSprite(b, slot)) sprite->SetColor(sprite->color().WithAlpha(alpha));
}
