#pragma once

#include <vector>

#include "board/play_manager.h"
#include "levelgen/generator_random.h"
#include "levelgen/level_plan.h"

// Which special kinds a level holds and how many of each.
class SpecialMix {
  public:
    SpecialMix() = delete;

    enum class Placement {
        Scatter,  // single bubbles anywhere
        Wall,     // arcs along a ring, always leaving a way in
        Cluster,  // one touching group
    };
    struct Style {
        PlayManager::BN kind;
        Placement placement;
        int fewest;
        int most;
    };
    struct Pick {
        PlayManager::BN kind;
        int count;
    };

    static const Style& StyleOf(PlayManager::BN kind);
    // A level that introduces a kind holds that kind alone, plenty of it. Its
    // background's kind is featured on most levels of the background, a new
    // kind on many of the levels after its introduction, and kinds met before
    // come back at random, more of them further into the map.
    static std::vector<Pick> For(const LevelPlan& plan, GeneratorRandom& random);
};
