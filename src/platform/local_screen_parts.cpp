/*
 * Creates the objects and components that the local screens are put together from, and keeps no
 * state of its own. A screen starts with Overlay, places rectangles under it with Box or Fill, and
 * passes those to Picture or Label, which add their component to the rectangle's own object.
 * Ribbon and Button are built from the same steps. Pictures and labels let taps through, so the
 * shade and the button faces are what catches them.
 */
#include "platform/local_screen_parts.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform::LocalScreenParts {
namespace {

// Above the game's canvases, below the developer console.
constexpr int kSortingOrder = 29000;
constexpr engine::Vec2 kReference{1080, 1920};
constexpr engine::Color kShade{0.1f, 0.05f, 0.2f, 0.72f};
// The proportions of the game's title ribbon and button sprites.
constexpr engine::Vec2 kRibbonSize{940, 210};
// Width over height, about 3.33: a button 420 wide comes out 126 high.
constexpr float kButtonAspect = 600.0f / 180.0f;

}  // namespace

engine::GameObject* Overlay(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(kReference);
    // Wider than the reference: follow the height, so nothing leaves the screen.
    const float width = static_cast<float>(engine::Display::Width());
    const float height = static_cast<float>(engine::Display::Height());
    // 1 matches the height and 0 the width. A 1920 x 1080 window has a ratio of 1.78 against the
    // reference's 0.5625, so height decides and the 1080 units take 607.5 pixels across. A 1080 x
    // 2400 screen (0.45) matches the width and has height to spare. A height of 0 skips the
    // division and matches the width.
    scaler->SetMatchWidthOrHeight(height > 0 && width / height > kReference.x / kReference.y ? 1.0f : 0.0f);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* shade = Fill("Shade", root->transform())->gameObject()->AddComponent<engine::Image>();
    shade->SetColor(kShade);
    return root;
}

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 position) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    // Anchors and pivot are all the middle, so position is the distance between the two centres
    // and a change of size grows the box evenly to every side.
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return rect;
}

engine::RectTransform* Fill(const std::string& name, engine::Transform* parent) {
    auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, zero offsets keep the edges on the parent's edges
    // even when its size changes.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, float size, engine::Color color, bool bold,
                    engine::Alignment alignment) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetBold(bold);
    // Without this, a label lying over a button's face could take the tap meant for the button.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// For a panel 1400 high the ribbon's centre is at 680; being 210 high it reaches from 575 to 785,
// which is 85 above the panel's edge at 700.
engine::Text* Ribbon(engine::Transform* panel, float panelHeight, const std::string& title) {
    // Over the panel's top edge, as the game's popups carry their titles.
    engine::RectTransform* ribbon = Box("Ribbon", panel, kRibbonSize, {0, panelHeight / 2 - 20});
    Picture(ribbon, "ui_title_ribbon");
    // The ribbon's band, between its folded ends.
    engine::RectTransform* band = Box("Title", ribbon->transform(), {700, 110}, {0, 16});
    return Label(band, title, 58, kPaper, true);
}

engine::Button* Button(const std::string& name, engine::Transform* parent, float width, engine::Vec2 position,
                       const std::string& sprite, const std::string& label, std::function<void()> onClick) {
    engine::RectTransform* rect = Box(name, parent, {width, width / kButtonAspect}, position);
    // Not made with Picture, which turns raycasts off: the face is what the tap has to hit.
    auto* face = rect->gameObject()->AddComponent<engine::Image>();
    face->SetSprite(sprite);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick().AddListener(std::move(onClick));
    // The sprite's face sits above its shadow.
    engine::RectTransform* text = Box("Label", rect->transform(), {width - 60, width / kButtonAspect - 40},
                                      {0, 6});
    Label(text, label, 56, kPaper, true);
    return button;
}

}  // namespace platform::LocalScreenParts
