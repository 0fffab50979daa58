#pragma once

#include <vector>

#include "engine/backend/pointer_event.h"
#include "engine/backend/text_input_event.h"
#include "engine/core/vector.h"

namespace engine {

// The primary pointer (first mouse button or first finger) as the game sees
// it each frame. Events arrive through Queue and take effect at the start of
// the next frame; a frame shows at most one press or one release, so a click
// that goes down and up between two frames is still held for one frame.
// Keyboard text edits are all seen in the frame after they arrive, in order.
class Input {
  public:
    // Went down this frame.
    static bool GetPointerDown();
    // Is held this frame, including the frame it went down.
    static bool GetPointer();
    // Was released this frame.
    static bool GetPointerUp();
    // Screen pixels (origin bottom left, y up), z = 0; the last position known.
    static Vec3 pointerPosition();

    // What the keyboard typed and edited for this frame, oldest first.
    static const std::vector<TextInputEvent>& textInput();

    // The one way in, for the window and for replays.
    static void Queue(const PointerEvent& event);
    static void Queue(const TextInputEvent& event);
    // Starts a frame: applies the queued events up to the next press or release
    // after the first. Events come in window pixels from the top left; the
    // window's height turns rows into y-up pixels, and the screen's origin
    // (where the game's frame sits in the window) makes them screen pixels.
    static void BeginFrame(int windowHeight, float screenOriginX = 0, float screenOriginY = 0);

    // Nothing held, nothing typed, nothing queued, position (0, 0).
    static void Reset();
};

}  // namespace engine
