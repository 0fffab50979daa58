#pragma once

namespace engine {

// How a looping tween starts its next cycle: from the beginning, or by playing back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
