/*
 * Checks which graphic a pointer reaches and what buttons, scroll lists and toggles make of it.
 * Tests queue window events through the fixture, one frame each, and read the effects from
 * recorded callbacks; for pure hit tests they ask the EventSystem directly. Points are in screen
 * pixels with y up, so canvas distances are first scaled by 540 / 1536. The same press can reach
 * several handlers, which is why a recorder sits beside the button and on the list row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Stands for the game's press feel: it wants down and up on every press.
class PressRecorder final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }

    std::vector<std::string> events;
};

class PointerRoutingTest : public UITest {
protected:
    // Input is static and outlives a fixture, so a press or queued event from an earlier test must
    // not carry over.
    PointerRoutingTest() { Input::Reset(); }

    // The pointer as the window reports it (rows from the top), then one frame.
    void Pointer(PointerEvent::Kind kind, Vec2 screen) {
        // Rows are the display height less y: the point (5, 5) on a 960 pixel high display is sent
        // as row 955.
        Input::Queue({kind, screen.x, static_cast<float>(Display::Height()) - screen.y});
        game.Step();
    }
    void Tap(Vec2 screen) {
        Pointer(PointerEvent::Kind::Down, screen);
        Pointer(PointerEvent::Kind::Up, screen);
    }

    // Hits come topmost first, so the front entry is the one that would receive the pointer; null
    // means nothing was hit.
    static GameObject* TopmostObject(Vec2 screen) {
        const std::vector<Graphic*> hits = EventSystem::RaycastAll(screen);
        return hits.empty() ? nullptr : hits.front()->gameObject();
    }
};

// 540 x 960 with no scaler match: one canvas unit is 540 / 1536 pixels, and
// the canvas centre is the screen centre (270, 480).
constexpr Vec2 kCentre{270, 480};

TEST_F(PointerRoutingTest, ACanvasGroupThatDoesNotBlockLetsPointersReachWhatIsBeneath) {
    Canvas* back = MakeCanvas();
    Image* background = MakeImage("Background", back, {1536, 2730});
    Canvas* front = MakeCanvas();
    // The higher order puts this whole canvas above the other one. Within it a child lies above
    // its parent, which gives the order badge, panel, background below.
    front->SetSortingOrder(5);
    RectTransform* overlay = MakeRect("Overlay", front, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    CanvasGroup* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    Image* panel = MakeImage("Panel", overlay, {600, 600});
    Image* badge = MakeImage("Badge", panel, {100, 100});
    Image* label = MakeImage("Label", panel, {300, 100}, {0, -200});
    label->SetRaycastTarget(false);

    EXPECT_EQ(EventSystem::RaycastAll(kCentre), (std::vector<Graphic*>{badge, panel, background}));
    // This point is the label's centre, 200 units or about 70 pixels below the middle. The label
    // is no raycast target, so the panel behind it takes the hit.
    EXPECT_EQ(TopmostObject({kCentre.x, kCentre.y - 200 * 540.0f / 1536}), panel->gameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverUI(front, kCentre));

    // The group sits on the overlay, yet its flag removes the panel and the badge nested below it
    // from the hits.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::RaycastAll(kCentre), (std::vector<Graphic*>{background}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(front, kCentre));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(back, kCentre));

    // A transparent graphic still catches pointers (an invisible blocker).
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);
    EXPECT_EQ(TopmostObject(kCentre), badge->gameObject());
    // Inactive objects and disabled graphics take nothing.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(TopmostObject(kCentre), background->gameObject());
    // Deactivating the panel took its badge along, so with the background off no graphic is left
    // on either canvas.
    background->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(nullptr, kCentre));
}

TEST_F(PointerRoutingTest, RectMasksHideWhatLiesOutsideThemFromPointers) {
    Canvas* canvas = MakeCanvas();
    Image* viewport = MakeImage("Viewport", canvas, {400, 400});
    viewport->gameObject()->AddComponent<RectMask>();
    Image* row = MakeImage("Row", viewport, {400, 100}, {0, 200});  // half above the viewport's top
    const float unit = 540.0f / 1536;
    // The row spans 150 to 250 units above the centre and the viewport ends at 200. So 190 lies in
    // both, while 240 lies in the row but outside the mask and hits nothing.
    EXPECT_EQ(TopmostObject({kCentre.x, kCentre.y + 190 * unit}), row->gameObject());
    EXPECT_EQ(TopmostObject({kCentre.x, kCentre.y + 240 * unit}), nullptr);
}

TEST_F(PointerRoutingTest, ButtonsNotInteractableStillGetDownAndUpButNeverClick) {
    Canvas* canvas = MakeCanvas();
    RectTransform* holder = MakeRect("Holder", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    CanvasGroup* group = holder->gameObject()->AddComponent<CanvasGroup>();
    Image* image = MakeImage("Button", holder, {400, 200});
    Button* button = image->gameObject()->AddComponent<Button>();
    PressRecorder* recorder = image->gameObject()->AddComponent<PressRecorder>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    struct Step {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        // The count runs on over all steps: 1, then twice unchanged, then 2.
        int clicksAfter;
    };
    for (const Step& step : {Step{"interactable", true, true, 1}, Step{"button off", false, true, 1},
                             Step{"group off", true, false, 1}, Step{"on again", true, true, 2}}) {
        button->SetInteractable(step.buttonInteractable);
        group->SetInteractable(step.groupInteractable);
        recorder->events.clear();
        Tap(kCentre);
        // The recorder gets its click in every step, also when the button or its group is off; the
        // button's own onClick is what is held back.
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"})) << step.name;
        EXPECT_EQ(clicks, step.clicksAfter) << step.name;
    }

    // Released somewhere else: up, no click.
    recorder->events.clear();
    Pointer(PointerEvent::Kind::Down, kCentre);
    // The button covers about 141 x 70 pixels around the centre, so (5, 5) is well outside. The up
    // still goes to the object that was pressed, which lets a press effect end.
    Pointer(PointerEvent::Kind::Up, {5, 5});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 2);

    // A click made by code follows the same rule.
    button->SetInteractable(false);
    button->Click();
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);
    button->Click();
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerRoutingTest, ClickListenersCanBeReplacedWhileTheyRun) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeImage("Button", canvas, {400, 200})->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    const int first = button->onClick().AddListener([&] {
        calls.push_back("first");
        // This replaces the list while it is being called. The replacement must not run in the
        // same click, and the listener that is running is itself among those removed.
        button->onClick().ReplaceListeners([&] { calls.push_back("replacement"); });
    });
    button->onClick().AddListener([&] { calls.push_back("second"); });
    Tap(kCentre);
    // The second listener was removed by the first before its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "replacement"}));
    button->onClick().RemoveListener(first);  // gone already: nothing happens
    // The old id must not match the replacement, so one listener remains.
    EXPECT_EQ(button->onClick().listenerCount(), 1);
}

TEST_F(PointerRoutingTest, DraggingAScrollListMovesItsContentAndCancelsTheRowsClick) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage("Scroll View", canvas, {800, 800});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = MakeRect("Viewport", view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    // The content is as wide as the viewport and hangs from its top edge. It is 2000 units high in
    // a view of 800, so it can scroll by 1200, the range behind the figures below.
    RectTransform* content = MakeRect("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 2000});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Without inertia the content stays where the release leaves it, so the positions can be
    // compared exactly.
    scroll->SetInertia(false);
    Image* row = MakeImage("Row", content, {800, 200});
    // Anchored to the content's top with its centre 100 units below, the 200 high row fills the
    // top of the list, from 200 to 400 units above the screen centre.
    row->rectTransform()->SetAnchorMin({0.5f, 1});
    row->rectTransform()->SetAnchorMax({0.5f, 1});
    row->rectTransform()->SetAnchoredPosition({0, -100});
    PressRecorder* recorder = row->gameObject()->AddComponent<PressRecorder>();
    game.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    const float unit = 540.0f / 1536;
    const Vec2 onRow{kCentre.x, kCentre.y + 300 * unit};
    Pointer(PointerEvent::Kind::Down, onRow);
    Pointer(PointerEvent::Kind::Move, {onRow.x + 30, onRow.y + 300 * unit});
    EXPECT_TRUE(EventSystem::dragging());
    // The release carries another 300 units of travel, and these count too: the content ends at
    // 600, not at 300. The 30 pixels sideways are dropped because horizontal scrolling is off.
    Pointer(PointerEvent::Kind::Up, {onRow.x + 30, onRow.y + 600 * unit});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up"}));
    // Only the vertical axis moves, by the pointer's travel in canvas units.
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 600.0f / 1200, 1e-4f);

    // Dragged past the end, the content stops at it.
    Pointer(PointerEvent::Kind::Down, kCentre);
    // The content stands at 600 and the pull asks for 2600, so it is held to 1200. The pointer
    // ends above the screen's top edge, and the drag still follows it.
    Pointer(PointerEvent::Kind::Move, {kCentre.x, kCentre.y + 2000 * unit});
    Pointer(PointerEvent::Kind::Up, {kCentre.x, kCentre.y + 2000 * unit});
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    // Position 1 is the top and 0 the end, so 0.25 means (1 - 0.25) x 1200 = 900 units scrolled.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 900, 1e-2f);
}

TEST_F(PointerRoutingTest, TogglesFlipOnTapWhileInteractable) {
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage("Toggle", canvas, {200, 200});
    Image* mark = MakeImage("Checkmark", box, {100, 100});
    // The mark covers the middle of the box, so it must let the pointer through for the tap to
    // land on the toggle's own graphic.
    mark->SetRaycastTarget(false);
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // No frame has run yet: handing over the graphic already matches it to the toggle's off state.
    EXPECT_FALSE(mark->enabled());

    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    toggle->SetInteractable(false);
    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(false);
    // One entry remains from the first tap; neither the tap while not interactable nor the silent
    // change reached the listener.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace engine
