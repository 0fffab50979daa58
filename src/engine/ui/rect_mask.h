#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips everything below its object to its rectangle, for drawing and for
// pointers (the viewport of a scroll view).
class RectMask final : public Component {};

}  // namespace engine
