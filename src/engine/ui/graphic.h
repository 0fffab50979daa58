#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

class Canvas;

// Something the UI draws in its rectangle: an image or a text. It has a
// colour and may be a target for pointers.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The colour's alpha.
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Whether pointers stop at this graphic (also when it is fully transparent).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Found or added on first use (also before Awake, inside a build).
    RectTransform* rectTransform() const;
    // Whether the screen point lies inside the rectangle, on the plane of its canvas.
    bool ContainsScreenPoint(const Canvas& canvas, Vec2 screen) const;

    // Adds this graphic's draw requests.
    virtual void Draw(const UIDrawContext& context) const = 0;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine
