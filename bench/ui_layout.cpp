// Layout of a scroll list of 50 rows, as the shop and reward lists build them:
// a vertical group fitted to its rows, each row a horizontal group with a
// background, an icon, a rich-text label and a price button.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using namespace engine;

constexpr int kRows = 50;

// Returns the rect and not the object, since callers set anchors and sizes on it and can still
// reach the object through gameObject().
RectTransform* AddRect(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

// The LayoutElement states the wanted size, so the row's group has a width and height to work with
// that do not depend on the sprite.
Image* AddImage(const std::string& name, Transform* parent, float width, float height) {
    RectTransform* rect = AddRect(name, parent);
    LayoutElement* element = rect->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(height);
    return rect->gameObject()->AddComponent<Image>();
}

// The icon and the button have fixed widths and the label takes what is left. Before padding, the
// fixed parts need 120 + 260 plus two gaps of 16, which is 412 units.
void AddRow(Transform* content, int index) {
    RectTransform* row = AddRect("Row", content);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({20, 20, 10, 10});
    group->SetSpacing(16);
    group->SetChildAlignment(Alignment::MiddleLeft);
    // Without forced expansion, spare width goes to children that ask for it through a flexible
    // width, here just the label.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    row->gameObject()->AddComponent<Image>()->SetSprite("ui/row");
    AddImage("Icon", row->transform(), 120, 120)->SetSprite("ui/laser");

    RectTransform* label = AddRect("Label", row->transform());
    label->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    Text* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(48);
    // The markup mixes small caps, a relative size, a colour and an inline sprite over two lines,
    // so the text layout has more to do than place plain glyphs. The amount runs from x5 in the
    // first row to x250 in the last.
    text->SetText("<smallcaps>Laser</smallcaps> x" + std::to_string(5 * (index + 1)) +
                  "\n<size=70%><color=#FFC000>Best value</color> <sprite name=ui/star></size>");

    Image* button = AddImage("Buy", row->transform(), 260, 110);
    button->gameObject()->AddComponent<Button>();
    RectTransform* priceRect = AddRect("Price", button->transform());
    // Anchors in opposite corners with no size difference stretch the price over the whole button,
    // whatever size the row gives it.
    priceRect->SetAnchorMin({0, 0});
    priceRect->SetAnchorMax({1, 1});
    priceRect->SetSizeDelta({0, 0});
    Text* price = priceRect->gameObject()->AddComponent<Text>();
    price->SetAlignment(Alignment::MiddleCenter);
    // Escaped so that the price is shown as written and not read as markup; row 3 shows $3.99.
    price->SetText(EscapeRichText("$" + std::to_string(index) + ".99"));
}

// The list's canvas, built once per benchmark run.
Canvas* BuildList() {
    // The reset has to come before the first object is created, as it clears the state that the
    // list is built in.
    ResetRunState();
    Log::SetStderrEnabled(false);
    GameObject* root = GameObject::Create("UICanvas");
    root->AddComponent<CanvasScaler>();
    Canvas* canvas = root->AddComponent<Canvas>();
    RectTransform* view = AddRect("Scroll View", root->transform());
    view->SetSizeDelta({1300, 1600});
    view->gameObject()->AddComponent<Image>();
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = AddRect("Viewport", view->transform());
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetSizeDelta({0, 0});
    RectTransform* content = AddRect("Content", viewport->transform());
    // The content spans the viewport's width and hangs from its top edge; with the pivot at the
    // top, a growing list extends downwards.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(12);
    list->SetChildForceExpandHeight(false);
    // The height follows the rows. The 49 gaps between 50 rows alone add 49 * 12 = 588 units.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    for (int i = 0; i < kRows; ++i) AddRow(content->transform(), i);
    return canvas;
}

// Everything laid out again: what the UI does for each canvas every frame.
void BM_ScrollListLayout(benchmark::State& state) {
    Canvas* canvas = BuildList();
    // One rebuild before the loop takes the first-time work, so the loop measures a list that has
    // been laid out before.
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        // Makes the compiler treat memory as read and written here, so the layout's results cannot
        // be optimised away.
        benchmark::ClobberMemory();
    }
    ResetRunState();
}
BENCHMARK(BM_ScrollListLayout)->Unit(benchmark::kMicrosecond);

// The same list after its texts changed (new prices): texts are laid out anew.
void BM_ScrollListRelayoutTexts(benchmark::State& state) {
    Canvas* canvas = BuildList();
    // The search takes in every Text below the canvas, so the row labels are replaced along with
    // the prices: 2 * 50 = 100 texts in an iteration.
    std::vector<Text*> prices = canvas->gameObject()->GetComponentsInChildren<Text>();
    int round = 0;
    for (auto _ : state) {
        // The number grows with each round, so a text is not handed the string it already holds,
        // which could spare it the new layout.
        ++round;
        for (Text* text : prices) text->SetText(std::to_string(round) + " coins");
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        benchmark::ClobberMemory();
    }
    ResetRunState();
}
BENCHMARK(BM_ScrollListRelayoutTexts)->Unit(benchmark::kMicrosecond);

// A whole frame of the list: layout and draw requests.
void BM_ScrollListFrame(benchmark::State& state) {
    // The canvas pointer is not needed, as the frame step works on the objects that exist in the
    // run.
    BuildList();
    for (auto _ : state) {
        // Cleared before the step, so the requests of one frame do not pile up on those of the
        // last and the count read below belongs to this frame.
        DrawList::Current().Clear();
        FrameRunner::Step(1.0f / 60);
        benchmark::DoNotOptimize(DrawList::Current().commands().size());
    }
    ResetRunState();
}
BENCHMARK(BM_ScrollListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
