#pragma once

#include <optional>
#include <string>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/ui/alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/ui_sliced_image.h"

namespace engine {
class Transform;
}

// Builds the pieces the game's UI templates are made of, in the game's one
// look: rectangles, images, sliced panels, texts and layout rows.
class UIBuilder {
  public:
    // A button made by Button(): its rectangle, the toolkit button, its
    // background and its label.
    struct ButtonParts {
        engine::RectTransform* rect = nullptr;
        engine::Button* button = nullptr;
        UISlicedImage* background = nullptr;
        engine::Text* label = nullptr;
    };

    UIBuilder() = delete;

    // Colours of the look.
    static constexpr engine::Color kInk{0.23f, 0.17f, 0.37f, 1};        // text on light panels
    static constexpr engine::Color kSoftInk{0.42f, 0.36f, 0.55f, 1};    // small print
    static constexpr engine::Color kPaper{1, 1, 1, 1};                  // text on coloured buttons
    static constexpr engine::Color kHighlight{1, 0.84f, 0.25f, 1};      // counts and prices

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 size,
                                       engine::Vec2 position = {});
    // Centred in the parent at a fixed size.
    static engine::RectTransform* Centered(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                           engine::Vec2 position = {});
    // Stretched over the parent, inset by `inset` on every side.
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float inset = 0);

    static engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite,
                                  engine::Color color = engine::Color::White(), bool raycast = false);
    static UISlicedImage* Sliced(engine::RectTransform* rect, const std::string& sprite, bool raycast = false);
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, float size,
                               engine::Alignment alignment, engine::Color color, bool bold = false);
    // A label whose words change keeps itself inside its rectangle (UITextFitter).
    static engine::Text* FitLabel(engine::Text* text);

    // Sizes the object asks of a parent layout (negative: not asked).
    static engine::LayoutElement* Ask(engine::RectTransform* rect, float preferredWidth, float preferredHeight);
    // Taken out of the parent's layout, placed by its anchors.
    static void Float(engine::RectTransform* rect);

    // A pressable button (the game's press feel) with a background and a
    // centred bold label; size is also what a parent layout gives it.
    static ButtonParts Button(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              const std::string& sprite, const std::string& label, float labelSize,
                              engine::Color labelColor = kPaper);
    // A round icon button (close, minimise, info) drawn by one sprite.
    static engine::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                      const std::string& sprite);

    // A speech bubble's tail on its edge at anchor (x across, y 0 bottom or
    // 1 top), pointing out of the bubble.
    static engine::RectTransform* Tail(engine::RectTransform* bubble, const std::string& sprite, engine::Vec2 anchor);
    // The toolkit button and the game's press feel on an object.
    static engine::Button* AddPressFeel(engine::RectTransform* rect);

    // A row or column that sets its children's sizes and does not stretch
    // them along itself.
    static engine::HorizontalLayoutGroup* Row(engine::RectTransform* rect, float spacing,
                                              engine::Alignment alignment = engine::Alignment::MiddleCenter);
    static engine::VerticalLayoutGroup* Column(engine::RectTransform* rect, float spacing, bool stretchWidth,
                                               engine::Alignment alignment = engine::Alignment::UpperCenter);
};
