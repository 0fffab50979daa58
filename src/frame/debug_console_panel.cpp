// The console's objects: a toggle button in the top-left corner and, below
// it, the panel with the frame-rate and clock lines, the code field, the tool
// buttons and the scrolling log. Built in code because the console is the
// one screen that has to work before any scene or template exists.

#include <functional>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/debug_console.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;
constexpr Color kPanelColor{0.04f, 0.05f, 0.09f, 0.9f};
constexpr Color kButtonColor{0.2f, 0.27f, 0.45f, 1};
constexpr Color kFieldColor{0.12f, 0.13f, 0.2f, 1};
constexpr Color kLineColor{0.62f, 0.95f, 0.62f, 1};
constexpr Color kDimTextColor{0.6f, 0.63f, 0.72f, 1};
constexpr float kMargin = 20;
constexpr float kRowHeight = 96;
constexpr float kLabelSize = 34;

// A rectangle hung from the top-left corner of its parent, at (x, -y).
RectTransform* TopLeftBox(const char* name, Transform* parent, float x, float y, float width, float height) {
    RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // Callers count y downward from the parent's top; the sign flips because the position's y axis
    // points up.
    rect->Place({0, 1}, {0, 1}, {0, 1}, {width, height}, {x, -y});
    return rect;
}

// A rectangle spanning the parent's width, its top y below the parent's top.
RectTransform* WideBox(const char* name, Transform* parent, float y, float height) {
    RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // The anchors already span the parent, so the width is a difference: -40 leaves a margin of 20
    // on either side.
    rect->Place({0, 1}, {1, 1}, {0.5f, 1}, {-2 * kMargin, height}, {0, -y});
    return rect;
}

// Stretches over the whole parent, inset by the offsets. offsetMin counts from the bottom-left
// corner and offsetMax from the top-right, so an inset there is negative: {16, 0} with {-16, 0}
// leaves 16 free at the left and right.
RectTransform* FillBox(const char* name, Transform* parent, Vec2 offsetMin, Vec2 offsetMax) {
    RectTransform* rect = engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::Text* Label(RectTransform* rect, std::string text, float size, Alignment alignment, Color color) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // Where text lies over a control, taps have to reach the control beneath it.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return label;
}

void Paint(RectTransform* rect, Color color) { rect->gameObject()->AddComponent<engine::Image>()->SetColor(color); }

// The image gives the button its surface; the text sits on a child object, inset by 8 at the left
// and right.
engine::Button* MakeButton(RectTransform* rect, std::string text, std::function<void()> onClick) {
    Paint(rect, kButtonColor);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label(FillBox("Label", rect->transform(), {8, 0}, {-8, 0}), std::move(text), kLabelSize, Alignment::MiddleCenter,
          Color::White());
    button->onClick().AddListener(std::move(onClick));
    return button;
}

}  // namespace

// Called from Awake while the console's object is inactive. It fills the handles through which the
// other methods reach the panel; where it has not run they stay empty, and ToggleMenu, Hide, Show
// and the line updates return without effect.
void DebugConsole::BuildPanel() {
    engine::GameObject* root = gameObject();
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    auto* rootCanvas = root->AddComponent<engine::Canvas>();
    rootCanvas->SetSortingOrder(kSortingOrder);
    canvas = engine::HandleOf(rootCanvas);
    Transform* top = root->transform();
    const engine::Handle<DebugConsole> self = engine::HandleOf(this);
    // Every control acts on the console through a handle, so a click after
    // the console is gone does nothing.
    auto act = [self](void (*tool)(DebugConsole&)) {
        // The tools are lambdas without captures, so they convert to plain function pointers;
        // handle and pointer are copied into the listener and outlast this call.
        return [self, tool] {
            if (DebugConsole* live = self.Get()) tool(*live);
        };
    };

    RectTransform* toggle = TopLeftBox("ConsoleButton", top, kMargin, kMargin, 150, 80);
    MakeButton(toggle, "DEV", act([](DebugConsole& c) { c.ToggleMenu(); }));
    button = engine::HandleOf(toggle->transform());

    // The toggle button starts at 20 and is 80 high; with 20 more as a gap the panel begins 120
    // below the top.
    RectTransform* panel = FillBox("ConsolePanel", top, {kMargin, kMargin}, {-kMargin, -(2 * kMargin + 80)});
    Paint(panel, kPanelColor);
    // Awake deactivates this object once the panel is built, so the console starts closed with
    // just its button showing.
    console = engine::HandleOf(panel->transform());
    Transform* p = panel->transform();

    fpsText = engine::HandleOf(Label(WideBox("FpsText", p, 12, 80), "...", 34, Alignment::UpperLeft, kLineColor));
    timeText = engine::HandleOf(Label(WideBox("TimeText", p, 96, 44), "", 28, Alignment::UpperLeft, kLineColor));

    // The code field row: field, go button, reset-style switch.
    const float codeY = 152;
    RectTransform* field = TopLeftBox("EnterLevel", p, kMargin, codeY, 420, kRowHeight);
    Paint(field, kFieldColor);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->SetCharacterLimit(12);
    input->SetTextComponent(Label(FillBox("Text", field->transform(), {16, 0}, {-16, 0}), "", 40,
                                  Alignment::MiddleLeft, Color::White()));
    // Typed tags stay visible as typed. The text component has to be set first, as this reads it
    // back.
    input->textComponent()->SetRichText(false);
    input->SetPlaceholder(Label(FillBox("Placeholder", field->transform(), {16, 0}, {-16, 0}), "level # or code", 34,
                                Alignment::MiddleLeft, kDimTextColor));
    enterLevel = engine::HandleOf(input);
    MakeButton(TopLeftBox("SetProgress", p, kMargin + 440, codeY, 130, kRowHeight), "Go",
               act([](DebugConsole& c) { c.SetProgress(); }));

    RectTransform* switchRect = TopLeftBox("ResetProgressToggle", p, kMargin + 600, codeY, 380, kRowHeight);
    // 18 above and below the 60 high box centre it in the 96 high row.
    RectTransform* box = TopLeftBox("Box", switchRect->transform(), 0, 18, 60, 60);
    Paint(box, kFieldColor);
    RectTransform* mark = FillBox("Checkmark", box->transform(), {12, 12}, {-12, -12});
    Paint(mark, kLineColor);
    auto* check = switchRect->gameObject()->AddComponent<engine::Toggle>();
    // Paint has to come first: it adds the image that is looked up here.
    check->SetGraphic(mark->gameObject()->GetComponent<engine::Image>());
    Label(FillBox("Label", switchRect->transform(), {76, 0}, {0, 0}), "reset-style", kLabelSize, Alignment::MiddleLeft,
          Color::White());
    switchRect->gameObject()->AddComponent<engine::Image>()->SetColor(Color::Clear());  // the whole row is tappable
    resetProgressToggle = engine::HandleOf(check);

    // The tools, four to a row.
    struct Tool {
        const char* name;
        const char* label;
        void (*run)(DebugConsole&);
    };
    // The order here is the order on screen, and the last entry gets the wide button. Listeners
    // copy the run pointer, so the table may end with this function.
    const Tool tools[] = {
        {"Win1", "Win 1", [](DebugConsole& c) { c.WinLevel(1); }},
        {"Win2", "Win 2", [](DebugConsole& c) { c.WinLevel(2); }},
        {"Win3", "Win 3", [](DebugConsole& c) { c.WinLevel(3); }},
        {"Clear", "Clear", [](DebugConsole& c) { c.ClearLevel(); }},
        {"SkipHour", "+1 h", [](DebugConsole& c) { c.ApplyToSkipInSeconds(3600); }},
        {"SkipDay", "+1 d", [](DebugConsole& c) { c.ApplyToSkipInSeconds(86400); }},
        {"BackDay", "-1 d", [](DebugConsole& c) { c.ApplyToSkipInSeconds(-86400); }},
        {"ListFolders", "Folders", [](DebugConsole& c) { c.CheckCoronaProgress(); }},
        {"ResetProgress", "Reset all progress", [](DebugConsole& c) { c.ResetProgress(); }},
    };
    constexpr int kToolsPerRow = 4;
    constexpr float kGap = 16;
    // Two margins outside the panel and two inside it take 80 of the 1080 units and three gaps
    // take 48, which leaves 952 / 4 = 238 for a button.
    const float toolWidth = (1080 - 4 * kMargin - (kToolsPerRow - 1) * kGap) / kToolsPerRow;
    int toolIndex = 0;
    for (const Tool& tool : tools) {
        const int row = toolIndex / kToolsPerRow;
        const int column = toolIndex % kToolsPerRow;
        // The ninth tool has index 8, so row 2 and column 0; its width is 4 * (238 + 16) - 16 =
        // 1000.
        const bool last = toolIndex == static_cast<int>(std::size(tools)) - 1;
        // The last tool takes the rest of its row.
        const float width = last ? (kToolsPerRow - column) * (toolWidth + kGap) - kGap : toolWidth;
        // Row 0 starts one step of 112 below the code row, at 264; column 1 starts at 20 + 254 =
        // 274.
        MakeButton(TopLeftBox(tool.name, p, kMargin + column * (toolWidth + kGap), codeY + (row + 1) * (kRowHeight + kGap),
                              width, kRowHeight),
                   tool.label, act(tool.run));
        ++toolIndex;
    }
    // Rounded up, so a partly filled row counts: (9 + 3) / 4 = 3.
    const int toolRows = (toolIndex + kToolsPerRow - 1) / kToolsPerRow;

    // The log fills the rest; its content grows with the text.
    const float logTop = codeY + (toolRows + 1) * (kRowHeight + kGap);
    // With three tool rows and the code row, logTop is 152 + 4 * 112 = 600.
    RectTransform* view = FillBox("LogView", p, {kMargin, kMargin}, {-kMargin, -logTop});
    Paint(view, Color{0, 0, 0, 0.35f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* viewport = FillBox("Viewport", view->transform(), {12, 12}, {-12, -12});
    viewport->gameObject()->AddComponent<engine::RectMask>();
    RectTransform* content = engine::GameObject::Create("Content", viewport->transform())->AddComponent<RectTransform>();
    // Pinned to the viewport's top with no height of its own; the fitter below sets the height
    // from the text, and the pivot at the top makes it grow downward.
    content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    logText = engine::HandleOf(Label(content, "", 28, Alignment::UpperLeft, Color{0.9f, 0.92f, 0.96f, 1}));
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scrollRect = engine::HandleOf(scroll);
}
