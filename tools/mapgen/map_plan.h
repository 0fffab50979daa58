#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/world_template.h"

// Where each world of the map lies and what it looks like: heights, looks
// (families) and level positions, drawn from one seeded stream so the same
// seed always gives the same map.
namespace MapPlan {

inline constexpr std::uint64_t kMapSeed = 0x706f6d6265726c79ULL;
inline constexpr int kWorldCount = 158;
inline constexpr int kLevelsPerWorld = 11;
// A world is at least this tall: with the 8.5 units the scroll range adds
// above the last open world, a map of one world still fills the tallest
// screen the game supports (9:20, a view 2 x 7.68 / 0.45 units high).
inline constexpr float kNarrowestAspect = 0.45f;
inline constexpr float kScrollHeadroom = 8.5f;
inline constexpr float kMinWorldHeight = 29.0f;
inline constexpr float kMaxWorldHeight = 35.0f;
// How far a level button (with its stars) reaches from its centre.
inline constexpr float kButtonReach = 1.3f;
// Neighbouring buttons never overlap.
inline constexpr float kMinButtonSpacing = 2.3f;

// The looks, by height: sky, the climb into space, space, the way back
// down into the sky, and then the sky worlds in their own looks.
enum class Family { Meadow, Dusk, Space, Dawn, Autumn, Snow, Desert, Candy, Forest };
const char* FamilyName(Family family);

struct PlannedWorld {
    int number = 0;        // 1-based
    float bottom = 0;      // the world's bottom above the map's bottom
    float height = 0;
    Family family = Family::Meadow;
    std::vector<float> levelX;  // local positions of its levels, in level order
    std::vector<float> levelY;
};


std::vector<PlannedWorld> Plan();
// The shipped records of a plan.
std::vector<WorldTemplate> Templates(const std::vector<PlannedWorld>& plan);
// "worlds/world_001" for world 1.
std::string PictureName(int world);

}  // namespace MapPlan
