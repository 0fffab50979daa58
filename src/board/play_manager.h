#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/io/json.h"

// The play controller, a component of the persistent root object. Only the
// level catalogue's records and the active-level query exist so far; the
// board comes with the play scene.
class PlayManager : public engine::Component {
  public:
    // One level of the catalogue; each field is a key of the same name.
    struct mylevel {
        std::int32_t level = 0;
        int numLayers = 0;
        int numColors = 0;
        float skullProbability = 0;
        float iceProbability = 0;
        float rockProbability = 0;
        float zombieProbability = 0;
        float spreadingIceProbability = 0;
        float holeProbability = 0;
        int numPunishmentBubbles = 0;
        std::optional<std::vector<int>> startingNewBubbles;
        float friction = 0;
        bool lowFriction = false;
        int punishmentUpperLimit = 0;
        bool infinite = false;
        std::optional<std::string> name;
        std::optional<std::vector<int>> layout;
    };

    // The catalogue: its levels in catalogue order.
    struct myworld {
        std::optional<std::vector<mylevel>> levels;
    };

    // -1 on the daily puzzle and -2 in the champions league while the play
    // scene is active; else the progress store's active level.
    static int GetDPActiveLevel();
};
POMBERLY_JSON_RECORD(PlayManager::mylevel, level, numLayers, numColors, skullProbability, iceProbability,
                     rockProbability, zombieProbability, spreadingIceProbability, holeProbability,
                     numPunishmentBubbles, startingNewBubbles, friction, lowFriction, punishmentUpperLimit, infinite,
                     name, layout)
POMBERLY_JSON_RECORD(PlayManager::myworld, levels)
