#pragma once

#include "engine/core/component.h"

// A component that scenes may carry and that does nothing.
class NewBehaviourScript : public engine::Component {};
