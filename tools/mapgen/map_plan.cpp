/*
 * Lays out the map from the bottom up and turns the layout into template records. Plan carries the
 * running bottom, wave phase, amplitude and look from one world to the next and draws from a
 * single random stream, so adding, removing or reordering a draw changes what comes after it.
 * Templates then copies the levels in order and names the records and pictures by world number.
 */
#include "mapgen/map_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "levelgen/generator_random.h"
#include "map/map_ambience.h"

namespace MapPlan {
namespace {

constexpr float kLevelMargin = 1.6f;   // first and last level from the world's edges
constexpr float kLevelJitterY = 0.12f;
constexpr float kLevelJitterX = 0.35f;
constexpr float kWidestX = WorldTemplates::kWorldWidth / 2 - kButtonReach - 0.4f;

// Positions are shipped to a hundredth of a unit.
float Hundredths(double value) { return static_cast<float>(std::round(value * 100) / 100); }

double Between(GeneratorRandom& random, double low, double high) { return low + (high - low) * random.Unit(); }

// Height alone decides the look below kSkyFull, and no random number is drawn for those worlds.
// Above it, runLeft counts the repeats still owed after the current world: a draw of 2 gives this
// world and two more, three in all.
Family FamilyAt(float middle, int skyWorld, GeneratorRandom& random, Family previous, int& runLeft) {
    using namespace MapAmbience;
    if (middle < kSpaceBegins) return Family::Meadow;
    if (middle < kSpaceFull) return Family::Dusk;
    if (middle < kSpaceEnds) return Family::Space;
    if (middle < kSkyFull) return Family::Dawn;
    // Back in the sky the looks come in runs of three to six worlds, never
    // the same look twice in a row.
    static constexpr Family kSkyLooks[] = {Family::Meadow, Family::Autumn, Family::Snow,
                                           Family::Desert, Family::Candy,  Family::Forest};
    if (skyWorld > 0 && runLeft > 0) {
        --runLeft;
        return previous;
    }
    runLeft = random.Range(2, 5);
    Family next = previous;
    while (next == previous) next = kSkyLooks[random.Range(0, 5)];
    return next;
}

}  // namespace

const char* FamilyName(Family family) {
    switch (family) {
        case Family::Meadow: return "meadow";
        case Family::Dusk: return "dusk";
        case Family::Space: return "space";
        case Family::Dawn: return "dawn";
        case Family::Autumn: return "autumn";
        case Family::Snow: return "snow";
        case Family::Desert: return "desert";
        case Family::Candy: return "candy";
        case Family::Forest: return "forest";
    }
    return "meadow";
}

std::vector<PlannedWorld> Plan() {
    GeneratorRandom random(kMapSeed);
    std::vector<PlannedWorld> plan;
    float bottom = 0;
    // The path winds along a wave whose phase runs on across worlds, so the
    // last level of a world leads on to the first of the next.
    double phase = 0;
    double amplitude = 4.5;
    int runLeft = 0;
    int skyWorlds = 0;
    Family previous = Family::Meadow;
    for (int number = 1; number <= kWorldCount; ++number) {
        PlannedWorld world;
        world.number = number;
        world.bottom = bottom;
        // The half unit at each end keeps heights within 29.5 to 34.5, inside the limits even
        // after rounding.
        world.height = Hundredths(Between(random, kMinWorldHeight + 0.5, kMaxWorldHeight - 0.5));
        const float middle = bottom + world.height / 2;
        world.family = FamilyAt(middle, skyWorlds, random, previous, runLeft);
        // Counted after FamilyAt, so the first sky world is passed 0 and has to start a fresh run.
        if (middle >= MapAmbience::kSkyFull) ++skyWorlds;
        previous = world.family;

        // Each world has its own walk: a gentle meander, a wide sweep or a
        // tight zigzag.
        const int walk = random.Range(0, 2);
        // Radians of the wave per level. A zigzag step near 2.1 swings from side to side about
        // every one and a half levels, while a sweep of 0.35 covers little more than half a wave
        // in 11 levels.
        const double step = walk == 0 ? Between(random, 0.45, 0.7) : walk == 1 ? Between(random, 0.28, 0.4)
                                                                                : Between(random, 1.9, 2.3);
        const double target = walk == 2 ? Between(random, 2.4, 3.2) : Between(random, 3.6, 5.2);
        // For the lowest height, 29.5, this is (29.5 - 3.2) / 10 = 2.63; two opposite jitters of
        // 0.12 leave 2.39, still above kMinButtonSpacing.
        const double spacing = (world.height - 2 * kLevelMargin) / (kLevelsPerWorld - 1);
        for (int k = 0; k < kLevelsPerWorld; ++k) {
            // Closes 30% of the gap per level, so the width does not jump at a border: from 4.5
            // toward 3 it goes 4.05, then 3.735.
            amplitude += (target - amplitude) * 0.3;
            phase += step;
            const double x = amplitude * std::sin(phase) + Between(random, -kLevelJitterX, kLevelJitterX);
            const double y = kLevelMargin + k * spacing + Between(random, -kLevelJitterY, kLevelJitterY);
            world.levelX.push_back(Hundredths(std::clamp(x, static_cast<double>(-kWidestX), static_cast<double>(kWidestX))));
            world.levelY.push_back(Hundredths(y));
        }
        // Rounded again so that float error does not build up over the worlds.
        bottom = Hundredths(bottom + world.height);
        plan.push_back(std::move(world));
    }
    return plan;
}

std::vector<WorldTemplate> Templates(const std::vector<PlannedWorld>& plan) {
    std::vector<WorldTemplate> records;
    for (const PlannedWorld& world : plan) {
        WorldTemplate record;
        record.name = "World " + std::to_string(world.number);
        record.family = FamilyName(world.family);
        record.height = world.height;
        record.picture = PictureName(world.number);
        std::vector<WorldTemplateChild> children;
        for (std::size_t k = 0; k < world.levelX.size(); ++k) {
            children.push_back({std::string(WorldTemplates::kLevelPlaceholderName) + std::to_string(k + 1),
                                world.levelX[k], world.levelY[k]});
        }
        record.children = std::move(children);
        records.push_back(std::move(record));
    }
    return records;
}

std::string PictureName(int world) {
    char name[32];
    std::snprintf(name, sizeof name, "worlds/world_%03d", world);
    return name;
}

}  // namespace MapPlan
