/*
 * Assembles UI objects out of engine components. Rect creates a child object with a placed
 * rectangle, Centered and Fill are presets of it, and the other helpers add components to a
 * rectangle or text they are given. Button and IconButton chain these steps: rectangle, then a
 * graphic that catches the pointer, then AddPressFeel. No state is kept between calls, so the
 * result lives entirely in the object tree under the given parent.
 */
#include "ui/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "ui/ui_button.h"
#include "ui/ui_text_fitter.h"

engine::RectTransform* UIBuilder::Rect(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax, engine::Vec2 pivot, engine::Vec2 size,
                                       engine::Vec2 position) {
    engine::RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->Place(anchorMin, anchorMax, pivot, size, position);
    return rect;
}

engine::RectTransform* UIBuilder::Centered(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                           engine::Vec2 position) {
    return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

// The anchors sit on the parent's corners, so the size is a difference from the parent's. An inset
// of 10 gives -20 on both axes, which the centred pivot splits into 10 on each side.
engine::RectTransform* UIBuilder::Fill(const std::string& name, engine::Transform* parent, float inset) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * inset, -2 * inset});
}

engine::Image* UIBuilder::Picture(engine::RectTransform* rect, const std::string& sprite, engine::Color color,
                                  bool raycast) {
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

UISlicedImage* UIBuilder::Sliced(engine::RectTransform* rect, const std::string& sprite, bool raycast) {
    UISlicedImage* image = rect->gameObject()->AddComponent<UISlicedImage>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* UIBuilder::Label(engine::RectTransform* rect, const std::string& text, float size,
                               engine::Alignment alignment, engine::Color color, bool bold) {
    engine::Text* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetText(text);
    // Text drawn over a button must not catch the pointer in place of the background below it.
    label->SetRaycastTarget(false);
    return label;
}

// Reuses a layout element already on the object, so Ask and Float can both be applied to one
// rectangle in either order. The minimum equals the preferred size, which keeps a crowded layout
// from squeezing the object below what it asks.
engine::LayoutElement* UIBuilder::Ask(engine::RectTransform* rect, float preferredWidth, float preferredHeight) {
    engine::LayoutElement* element = rect->gameObject()->GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = rect->gameObject()->AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    element->SetMinWidth(preferredWidth);
    element->SetMinHeight(preferredHeight);
    return element;
}

void UIBuilder::Float(engine::RectTransform* rect) {
    engine::LayoutElement* element = rect->gameObject()->GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = rect->gameObject()->AddComponent<engine::LayoutElement>();
    element->SetIgnoreLayout(true);
}

engine::HorizontalLayoutGroup* UIBuilder::Row(engine::RectTransform* rect, float spacing, engine::Alignment alignment) {
    auto* row = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildAlignment(alignment);
    // Without forced expansion, spare room stays empty and the alignment decides where the
    // children gather.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return row;
}

engine::VerticalLayoutGroup* UIBuilder::Column(engine::RectTransform* rect, float spacing, bool stretchWidth,
                                               engine::Alignment alignment) {
    auto* column = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildAlignment(alignment);
    column->SetChildControlWidth(true);
    // The width is controlled in either case; stretchWidth only decides whether the children are
    // also widened to fill the column.
    column->SetChildForceExpandWidth(stretchWidth);
    column->SetChildForceExpandHeight(false);
    return column;
}

UIBuilder::ButtonParts UIBuilder::Button(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                         const std::string& sprite, const std::string& label, float labelSize,
                                         engine::Color labelColor) {
    ButtonParts parts;
    parts.rect = Centered(name, parent, size);
    // Repeats the rectangle's size as a layout request, so the button measures the same whether it
    // stands free or inside a row or column.
    Ask(parts.rect, size.x, size.y);
    parts.background = Sliced(parts.rect, sprite, true);
    parts.button = AddPressFeel(parts.rect);
    // The label sits a little above the middle: the button's lower lip is its shadow.
    parts.label = Label(Rect("Label", parts.rect->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -24}, {0, 8}),
                        label, labelSize, engine::Alignment::MiddleCenter, labelColor, true);
    // Keeps the label on one line. Its area is the button less 60 across and 24 down, so a 300 by
    // 100 button leaves 240 by 76.
    parts.label->SetWrapping(false);
    return parts;
}

engine::Button* UIBuilder::IconButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                                      const std::string& sprite) {
    engine::RectTransform* rect = Centered(name, parent, size);
    // The picture is the button's only graphic, so it has to be the raycast target or no press
    // would reach the button.
    Picture(rect, sprite, engine::Color::White(), true);
    return AddPressFeel(rect);
}

engine::Text* UIBuilder::FitLabel(engine::Text* text) {
    auto* fitter = text->gameObject()->AddComponent<UITextFitter>();
    // Records the font size the text has at this moment, so the label must already carry its
    // intended size when it is passed in.
    fitter->designedSize = text->fontSize();
    return text;
}

engine::Button* UIBuilder::AddPressFeel(engine::RectTransform* rect) {
    // Added here rather than left to UIButton's wake-up, which a template
    // build defers until the whole tree exists.
    engine::GameObject* object = rect->gameObject();
    auto* button = object->AddComponent<engine::Button>();
    // The group and the button go on before UIButton, whose Awake looks for both and creates just
    // the missing ones. The button returned here is therefore the one it picks up.
    object->AddComponent<engine::CanvasGroup>();
    object->AddComponent<UIButton>();
    return button;
}

engine::RectTransform* UIBuilder::Tail(engine::RectTransform* bubble, const std::string& sprite, engine::Vec2 anchor) {
    // The sprite points down from its top edge; a tail on the top edge is turned round.
    constexpr float kOverlap = 8;
    const bool onTop = anchor.y > 0.5f;
    // The pivot is the middle of the tail's top edge, and that edge is pushed 8 units into the
    // bubble: up from the bottom edge, down from the top edge. Of the 70 units of height, 62 stick
    // out.
    engine::RectTransform* tail = Rect("Tail", bubble->transform(), anchor, anchor, {0.5f, 1}, {100, 70},
                                       {0, onTop ? -kOverlap : kOverlap});
    // The turn is about the pivot, so the overlapping edge stays where it is and only the body
    // flips to the outside.
    if (onTop) tail->transform()->SetLocalEulerZ(180);
    // A bubble that has a layout group would otherwise line the tail up with its contents.
    Float(tail);
    Picture(tail, sprite);
    return tail;
}
