#pragma once

#include <string>

#include "engine/render/radial_fill.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"

namespace engine {

enum class ImageType {
    Simple,  // the whole sprite
    Filled,  // the part a radial sweep of fillAmount uncovers
};

// How an image is drawn: as it is, or in shades of grey (a locked look).
enum class UIMaterial { Default, Greyscale };

// A sprite (or a plain colour when it has none) stretched over the rectangle.
class Image final : public Graphic, public LayoutSource {
public:
    // A sprite name from the sprite library; empty draws the colour alone.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    // 0..1 of a full turn, clamped; only drawn as a sweep for Filled images.
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);
    FillOrigin fillOrigin() const { return fill_.origin; }
    void SetFillOrigin(FillOrigin origin) { fill_.origin = origin; }
    bool fillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
    UIMaterial material() const { return material_; }
    void SetMaterial(UIMaterial material) { material_ = material; }

    // The sprite's own size, what a layout gives the image by preference.
    Vec2 preferredSize() const;
    float preferredSize(Axis axis) const override { return Along(preferredSize(), axis); }

    void Draw(const UIDrawContext& context) const override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    RadialFill fill_;
    UIMaterial material_ = UIMaterial::Default;
};

}  // namespace engine
