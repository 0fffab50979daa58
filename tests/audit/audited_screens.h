#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game_testing {
class GameRun;
}

namespace screen_audit {

// One look at a screen: what to do, from where the previous look left the
// game, to bring it up.
struct Look {
    std::string name;
    std::function<void(game_testing::GameRun&)> show;
};

// A fresh run of the game brought to a scene, then the looks taken there in
// order (popups opened one after another, pages turned).
struct Visit {
    std::string name;
    std::function<void(game_testing::GameRun&)> open;
    std::vector<Look> looks;
};

std::vector<Visit> AuditedScreens();

}  // namespace screen_audit
