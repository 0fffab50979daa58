#pragma once

#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine {

// Makes the object the tween's target (for kills by target) and binds the tween to its life, so a
// shortcut never writes to a destroyed object.
template <class T>
Tween BindTween(T* object, Tween tween) {
    return tween.SetTarget(object).SetLink(HandleOf(object));
}

}  // namespace engine
