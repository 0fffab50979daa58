/*
 * Routes pointer input to UI objects through one shared press record. A press finds the topmost
 * graphic, searches upwards from it for a pointer handler and a drag handler, and keeps both as
 * handles. Moves hand the press to the drag handler once it has gone far enough. A release runs
 * one last move, clears the record, then sends the up, a click if still due, and the end of the
 * drag.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

struct Press {
    Handle<GameObject> pressed;
    Handle<GameObject> dragTarget;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

Press& CurrentPress() {
    static Press press;
    return press;
}

// Appends one canvas's hits in reverse walk order, so what the walk visits last counts as topmost.
void CollectHits(const Canvas& canvas, Vec2 screen, std::vector<Graphic*>& hits) {
    if (!canvas.raycastsEnabled()) return;
    std::vector<Graphic*> inCanvas;
    WalkCanvas(canvas, [&](GameObject& object, const UIWalkState& state) {
        if (!state.blocksRaycasts || !InsideClip(state.clip, screen)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled() && graphic->raycastTarget() && graphic->ContainsScreenPoint(canvas, screen)) {
                inCanvas.push_back(graphic);
            }
        }
    });
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
}

// Disabled or inactive handlers are left out, so HandlerObject passes them by and goes on to the
// parent.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(GameObject* object) {
    std::vector<Handle<Component>> handlers;
    if (object == nullptr) return handlers;
    for (Component* component : object->GetComponents<Component>()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) {
            handlers.push_back(HandleOf(component));
        }
    }
    return handlers;
}

// The nearest object from the graphic upwards with a handler of that kind.
template <class Handler>
GameObject* HandlerObject(Graphic* hit) {
    if (hit == nullptr) return nullptr;
    for (Transform* t = hit->transform(); t != nullptr; t = t->parent()) {
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return t->gameObject();
    }
    return nullptr;
}

// Handlers may destroy objects or start new presses, so each call goes
// through a handle.
template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    // The list is complete before the first call, so a handler that a call adds to the object is
    // not called in this round.
    for (const Handle<Component>& handle : HandlersOn<Handler>(object)) {
        if (auto* handler = dynamic_cast<Handler*>(handle.Get())) call(*handler);
    }
}

Graphic* TopmostAt(Vec2 screen) {
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

PointerEventData EventAt(const Press& press, Vec2 screen) {
    return {screen, press.pressPosition, screen - press.lastPosition};
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Last canvas first: if A yields a1, a2 in walk order and B yields b1, the result is b1, a2,
    // a1.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) CollectHits(**canvas, screen, hits);
    return hits;
}

bool EventSystem::IsPointerOverUI(const Canvas* canvas, Vec2 screen) {
    if (canvas == nullptr) return !RaycastAll(screen).empty();
    std::vector<Graphic*> hits;
    // A nested canvas is tested through its root, so hits elsewhere under that root count too.
    CollectHits(*canvas->rootCanvas(), screen, hits);
    return !hits.empty();
}

void EventSystem::PointerDown(Vec2 screen) {
    UISystem::EnsureRegistered();  // its reset forgets the press
    Press& press = CurrentPress();
    // A second press without a release ends the old one first. The raycast comes after it because
    // the old press's handlers may change the UI.
    if (press.down) PointerUp(press.lastPosition);
    Graphic* hit = TopmostAt(screen);
    press = Press{};
    press.down = true;
    press.pressPosition = screen;
    press.lastPosition = screen;
    press.eligibleForClick = true;
    GameObject* pressed = HandlerObject<PointerHandler>(hit);
    press.pressed = pressed != nullptr ? pressed->handle() : Handle<GameObject>();
    GameObject* dragTarget = HandlerObject<DragHandler>(hit);
    press.dragTarget = dragTarget != nullptr ? dragTarget->handle() : Handle<GameObject>();

    // A press anywhere but on the focused field takes the keyboard from it.
    if (InputField* field = InputField::focused(); field != nullptr && field->gameObject() != pressed) {
        field->DeactivateInputField();
    }
    const PointerEventData event = EventAt(press, screen);
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(Vec2 screen) {
    Press& press = CurrentPress();
    if (!press.down) return;
    // Built before lastPosition changes, or the movement it carries would be zero.
    const PointerEventData event = EventAt(press, screen);
    press.lastPosition = screen;
    // Measured from the press point, not the last move: from (0, 0) to (6, 8) is exactly 10 and
    // starts the drag.
    if (!press.dragging && press.dragTarget && Vec2::Distance(screen, press.pressPosition) >= kDragThreshold) {
        press.dragging = true;
        Send<DragHandler>(press.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(event); });
        // An object that handles both keeps the press and gets its up on release, but no click.
        if (press.pressed && press.pressed != press.dragTarget) {
            Send<PointerHandler>(press.pressed.Get(), [&](PointerHandler& h) { h.OnPointerUp(event); });
            press.pressed.Reset();
        }
        press.eligibleForClick = false;
    }
    // Also runs in the move that began the drag; the flag is read again because a handler may have
    // called Reset.
    if (press.dragging) Send<DragHandler>(press.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::PointerUp(Vec2 screen) {
    PointerMove(screen);
    Press press = CurrentPress();
    // Cleared before the handlers run, so a press they start is not wiped. The rest works on the
    // copy.
    CurrentPress() = Press{};
    if (!press.down) return;
    const PointerEventData event = EventAt(press, screen);
    if (GameObject* pressed = press.pressed.Get()) {
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(event); });
        // Compares handler objects, not graphics: pressing a button's label and releasing on its
        // background still clicks, as both lead up to the button.
        if (press.eligibleForClick && HandlerObject<PointerHandler>(TopmostAt(screen)) == pressed) {
            Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(event); });
        }
    }
    if (press.dragging) Send<DragHandler>(press.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(event); });
}

GameObject* EventSystem::pressedObject() { return CurrentPress().pressed.Get(); }

bool EventSystem::dragging() { return CurrentPress().dragging; }

// No up or end of drag is sent.
void EventSystem::Reset() { CurrentPress() = Press{}; }

}  // namespace engine
