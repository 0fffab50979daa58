#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

// Draws one sprite centred on its object, sized by the sprite
// (SpriteLibrary::kPixelsPerUnit) and the object's transform. An empty sprite
// name draws nothing.
class SpriteRenderer final : public Component {
  public:
    explicit SpriteRenderer(std::string sprite = {}) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The layer's value (SortingLayers::ValueOf).
    int sortingLayerValue() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // In the object's own space; zero-sized at the origin without a sprite.
    // Both bounds hold whether or not the renderer or its object is enabled.
    Bounds localBounds() const;
    // The world box around the transformed sprite.
    Bounds bounds() const;
    // The sprite's corners in the world.
    Quad WorldQuad() const;

    // Adds this sprite's request to the list (the render step calls it for
    // every renderer enabled on an active object).
    void Emit(DrawList& list) const;

  private:
    std::string sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
