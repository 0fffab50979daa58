#pragma once

namespace engine {

// One change of the primary pointer, in window pixels with the origin at the
// top left, exactly as a window reports it. The window backend and the input
// replay both produce these, so a replayed run takes the same input path as
// a played one.
struct PointerEvent {
    enum class Kind { Down, Up, Move };

    Kind kind = Kind::Move;
    float x = 0;
    float y = 0;

    bool operator==(const PointerEvent&) const = default;
};

}  // namespace engine
