#pragma once

namespace engine {

// Where content sits inside a box: texts in their rectangle, children in a
// layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFactor(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) / 2; }
// 0 top, 0.5 middle, 1 bottom.
constexpr float VerticalFactor(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) / 2; }

}  // namespace engine
