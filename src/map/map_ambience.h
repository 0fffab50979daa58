#pragma once

// The map's two ambience loops cross-fade with the camera's height: birds
// below 45 and above 332 units, space from 75 to 302, fading between. The
// world pictures follow the same heights, so what is heard matches what is seen.
namespace MapAmbience {

inline constexpr float kSpaceBegins = 45;
inline constexpr float kSpaceFull = 75;
inline constexpr float kSpaceEnds = 302;
inline constexpr float kSkyFull = 332;

// The birds loop's target volume at a camera height; space gets 1 minus it.
float BirdsTargetAt(float y);

}  // namespace MapAmbience
