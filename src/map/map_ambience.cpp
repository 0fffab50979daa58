/*
 * Turns a camera height into the birds' volume through two 30-unit linear ramps: heights 60 and
 * 317 both give 0.5.
 */
#include "map/map_ambience.h"

#include <algorithm>

namespace MapAmbience {

namespace {
constexpr float kFadeLength = 30;
}

float BirdsTargetAt(float y) {
    if (y <= kSpaceBegins) return 1;
    if (y < kSpaceFull) return 1 - (y - kSpaceBegins) / kFadeLength;
    if (y < kSpaceEnds) return 0;
    if (y < kSkyFull) return std::min((y - kSpaceEnds) / kFadeLength, 1.0f);
    return 1;
}

}  // namespace MapAmbience
