/*
 * Gives the UI two turns in a frame: input is routed before Update and drawing happens at Render.
 * Both turns refresh the placement of the root canvases first, so pointer routing and drawing work
 * from current positions. A canvas in view is laid out and then walked, with one UIDrawContext
 * carrying its layer and order plus the alpha and clip of the object being visited.
 */
#include "engine/ui/ui_system.h"

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {

// A press takes the place of a move in its frame, but the release is tested on its own, so a tap
// that begins and ends within one frame sends both PointerDown and PointerUp.
void RoutePointer() {
    const Vec2 position = Input::pointerPosition().xy();
    if (Input::GetPointerDown()) {
        EventSystem::PointerDown(position);
    } else if (Input::GetPointer()) {
        EventSystem::PointerMove(position);
    }
    if (Input::GetPointerUp()) EventSystem::PointerUp(position);
}

// After the pointer, so text typed in the frame of the tap that focused a
// field goes into it.
void RouteTyping() {
    for (const TextInputEvent& event : Input::textInput()) {
        // Looked up again for each event, since handling an earlier one may have changed the
        // focus; with no focused field the remaining events are dropped.
        InputField* field = InputField::focused();
        if (field == nullptr) return;
        switch (event.kind) {
            case TextInputEvent::Kind::Text:
                field->TypeText(event.text);
                break;
            case TextInputEvent::Kind::Backspace:
                field->DeleteBackward();
                break;
            case TextInputEvent::Kind::Return:
                // A one-line field is done on return.
                field->DeactivateInputField();
                break;
        }
    }
}

void DrawCanvas(Canvas& canvas, DrawList& list) {
    UIDrawContext context;
    context.canvas = &canvas;
    context.list = &list;
    context.sortingLayer = canvas.drawLayer();
    context.sortingOrder = canvas.sortingOrder();
    WalkCanvas(canvas, [&context](GameObject& object, const UIWalkState& state) {
        context.alpha = state.alpha;
        context.clip = state.clip;
        object.ForEachComponent<const Graphic>([&context](const Graphic* graphic) {
            if (graphic->enabled()) graphic->Draw(context);
        });
    });
}

}  // namespace

void UISystem::EnsureRegistered() {
    // Never destroyed: the system must outlive the registry it sits in.
    static UISystem* system = new UISystem();
    // The check allows repeated calls, and puts the same system back if it is no longer
    // registered.
    if (!EngineSystems::IsRegistered(system)) EngineSystems::Register(system, SystemOrder::Ui);
}

void UISystem::OnFrame(FramePhase phase) {
    if (phase == FramePhase::BeforeUpdate) {
        for (Canvas* canvas : Canvas::RootCanvases()) canvas->UpdatePlacement();
        RoutePointer();
        RouteTyping();
    } else if (phase == FramePhase::Render) {
        DrawList& list = DrawList::Current();
        for (Canvas* canvas : Canvas::RootCanvases()) {
            canvas->UpdatePlacement();
            if (!canvas->IsInView()) continue;
            // Layout comes before the walk, because graphics draw from the rectangles it sets.
            LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
            DrawCanvas(*canvas, list);
        }
    }
}

void UISystem::Reset() {
    EventSystem::Reset();
    InputField::ResetFocus();
    Canvas::ResetRegistry();
}

}  // namespace engine
