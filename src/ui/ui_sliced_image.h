#pragma once

#include <string>

#include "engine/ui/graphic.h"

// A sprite stretched over its rectangle with its ends kept at their own
// shape: along the axis the rectangle is longer than the sprite, the two ends
// are drawn at the sprite's proportions and only the middle is stretched. So
// one rounded panel or button sprite serves every length without squashed
// corners; a rectangle shorter than the sprite along its length shows the
// sprite's two ends, cut in the middle. The sprite's middle must be even along
// that axis.
class UISlicedImage final : public engine::Graphic {
  public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    void SetGreyscale(bool greyscale) { greyscale_ = greyscale; }

    void Draw(const engine::UIDrawContext& context) const override;

  private:
    std::string sprite_;
    bool greyscale_ = false;
};
