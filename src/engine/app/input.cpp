/*
 * Keeps the pointer and typing state in one static object shared by all callers. Queue only stores
 * events; BeginFrame moves them into the state that the getters read for that frame.
 */
#include "engine/app/input.h"

#include <deque>
#include <utility>

namespace engine {
namespace {

struct PointerState {
    bool down = false;
    bool held = false;
    bool up = false;
    Vec3 position;
    std::deque<PointerEvent> queue;
    std::vector<TextInputEvent> typedQueue;
    std::vector<TextInputEvent> typed;
};

PointerState& State() {
    static PointerState state;
    return state;
}

}  // namespace

bool Input::GetPointerDown() {
    return State().down;
}
bool Input::GetPointer() {
    return State().held;
}
bool Input::GetPointerUp() {
    return State().up;
}
Vec3 Input::pointerPosition() {
    return State().position;
}

const std::vector<TextInputEvent>& Input::textInput() {
    return State().typed;
}

void Input::Queue(const PointerEvent& event) {
    State().queue.push_back(event);
}

void Input::Queue(const TextInputEvent& event) {
    State().typedQueue.push_back(event);
}

void Input::BeginFrame(int windowHeight, float screenOriginX, float screenOriginY) {
    PointerState& state = State();
    state.down = false;
    state.up = false;
    // Takes over all new typing and drops last frame's, so each edit is seen once.
    state.typed = std::exchange(state.typedQueue, {});
    bool changed = false;
    while (!state.queue.empty()) {
        const PointerEvent& event = state.queue.front();
        const bool press = event.kind == PointerEvent::Kind::Down && !state.held;
        const bool release = event.kind == PointerEvent::Kind::Up && state.held;
        // The second change waits for the next frame, so each is seen.
        if ((press || release) && changed) break;
        if (press || release) {
            changed = true;
            state.held = press;
            state.down = press;
            state.up = release;
        }
        // Flips y: in a window 800 high, row 100 becomes 700 before the origin is taken off.
        state.position =
            Vec3{event.x - screenOriginX, static_cast<float>(windowHeight) - event.y - screenOriginY, 0};
        state.queue.pop_front();
    }
}

void Input::Reset() {
    State() = PointerState{};
}

}  // namespace engine
