/*
 * Maps eased pass time through At, snaps the result when asked, and writes it.
 */
#include "engine/tween/shaped_tween.h"

#include "engine/tween/tween_values.h"

namespace engine::detail {

void ShapedTween::Apply(double passTime) {
    Vec3 value = At(start_, Eased(passTime));
    if (snapping) value = Snap(value);
    setter_(value);
}

}  // namespace engine::detail
