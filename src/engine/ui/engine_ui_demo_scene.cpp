/*
 * Builds a sample scene with a rich text header, a button that counts its clicks and a scrolling
 * list, all on one panel. BuildScene makes the camera first, then the canvas placed in front of
 * it, then the panel that the Add functions fill. They share a few small helpers that create a
 * rectangle and put an image or a text on it. Sizes and positions are in canvas units.
 */
#include "engine/ui/engine_ui_demo_scene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

constexpr Color kPanel{0.16f, 0.2f, 0.38f, 0.95f};
constexpr Color kButton{0.36f, 0.74f, 0.3f, 1};
constexpr Color kRowEven{0.22f, 0.27f, 0.5f, 1};
constexpr Color kRowOdd{0.19f, 0.23f, 0.44f, 1};
constexpr int kRows = 24;

// Where the two anchors differ, size is added to the span between them, so a negative one is an
// inset: -80 across a stretched width leaves 40 on each side. Where they are equal, it is the size
// itself.
RectTransform* Box(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
                   Vec2 position = {}) {
    RectTransform* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->Place(anchorMin, anchorMax, pivot, size, position);
    return rect;
}

RectTransform* Fill(const char* name, Transform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

Image* Paint(RectTransform* rect, const Color& color) {
    Image* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(RectTransform* rect, std::string text, float size, Alignment alignment) {
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetText(std::move(text));
    return label;
}

void AddHeader(Transform* panel) {
    // The header is stacked by hand from the panel's top: the title covers 40 to 340 and the note
    // 350 to 440, and the button follows at 480 to 640. Changing one height means moving those
    // below it.
    RectTransform* title = Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {-80, 300}, {0, -40});
    Label(title,
          "<size=120%><b>Pomberly</b></size> <sprite name=engine_demo_star>\n"
          "<smallcaps>Engine UI</smallcaps> <color=#FFC000>rich text</color> in "
          "<size=70%>small</size> and <size=130%>large</size>",
          72, Alignment::UpperCenter);
    // Text from outside stays as written.
    RectTransform* note = Box("Note", panel, {0, 1}, {1, 1}, {0.5f, 1}, {-80, 90}, {0, -350});
    // Only the inner string is escaped, so its bold tags show as typed while the colour tags
    // around it still work.
    Text* escaped = Label(note, "<color=#9FB4FF>" + EscapeRichText("Price: <b>$0.99</b>") + "</color>", 56,
                          Alignment::UpperCenter);
    escaped->SetRaycastTarget(false);
}

void AddButton(Transform* panel) {
    RectTransform* rect = Box("Button", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {640, 160}, {0, -480});
    Paint(rect, kButton);
    Button* button = rect->gameObject()->AddComponent<Button>();
    Text* label = Label(Fill("Label", rect->transform()), "<b>Tap me</b>", 72, Alignment::MiddleCenter);
    // The label covers the whole button; with this off, pointers hit the button's image beneath
    // it.
    label->SetRaycastTarget(false);
    // The listener holds a handle, not a pointer, so it can tell when the label is gone. The count
    // is shared on the heap so that copies of the listener add to the same number.
    Handle<Text> labelHandle = HandleOf(label);
    auto clicks = std::make_shared<int>(0);
    button->onClick().AddListener([labelHandle, clicks] {
        ++*clicks;
        if (Text* shown = labelHandle.Get()) {
            shown->SetText(fmt::format("<b>Clicked</b> <color=#FFF481>{}</color>", *clicks));
        }
    });
}

void AddScrollList(Transform* panel) {
    // The inset of 760 and the offset of 40 from the bottom put the top edge 720 below the panel's
    // top, 80 under the button.
    RectTransform* view = Box("Scroll View", panel, {0, 0}, {1, 1}, {0.5f, 0}, {-80, -760}, {0, 40});
    Paint(view, Color{0.08f, 0.1f, 0.2f, 1});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = Fill("Viewport", view->transform());
    // Starts with no height and is pinned at its top edge, so it grows downwards when the fitter
    // sizes it.
    RectTransform* content = Box("Content", viewport->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({20, 20, 20, 20});
    list->SetSpacing(12);
    // Rows keep their preferred 140 instead of sharing out spare height. With 24 rows, 23 gaps of
    // 12 and 40 of padding the content comes to 3676.
    list->SetChildForceExpandHeight(false);
    // Gives the content its height from the rows; without it the height would stay at the zero set
    // above.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);

    for (int i = 0; i < kRows; ++i) {
        // Created without a size, which is left to the layout group and the preferred height
        // below.
        RectTransform* row = Box("Row", content->transform(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0});
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(140);
        Paint(row, i % 2 == 0 ? kRowEven : kRowOdd);
        // The text is inset by 30 on each side. Numbers start at 1, so the third row reads Row 3
        // and +15.
        Text* label = Label(Box("Label", row->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, 0}),
                            fmt::format("<sprite name=engine_demo_bubble> Row {}  <color=#FFC000>+{}</color>", i + 1,
                                        5 * (i + 1)),
                            60, Alignment::MiddleLeft);
        label->SetRaycastTarget(false);
    }
}

void BuildScene() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color{0.07f, 0.09f, 0.18f, 1});

    GameObject* root = GameObject::Create("UICanvas");
    // Added before the canvas, whose setters below place it at once and read the scaler's factor;
    // without a scaler they would use 1.
    root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // With the camera at z -10 the canvas plane stands at z 40.
    canvas->SetPlaneDistance(50);

    // Leaves 60 at the sides and 80 above and below: 1416 by 1888 on a canvas of 1536 by 2048.
    RectTransform* panel = Box("Panel", root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-120, -160});
    Paint(panel, kPanel);
    AddHeader(panel->transform());
    AddButton(panel->transform());
    AddScrollList(panel->transform());
}

}  // namespace

// Hands over the builder only; no object is made until BuildScene is run.
void RegisterEngineUIDemoScene() { SceneManager::RegisterScene(kEngineUIDemoSceneName, BuildScene); }

}  // namespace engine
