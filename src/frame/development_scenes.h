#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The scenes of development builds that show one part of the game on its own
// (engine test and UI demo, effects, board, UI gallery). They open at once,
// without the game's start-up, so a scripted run can look at them directly.
void RegisterDevelopmentScenes();

// The names of the development scenes; empty in a release build.
std::vector<std::string_view> DevelopmentSceneNames();

// The registered name when `requested` names a development scene ("EngineTest"
// is short for the engine's test scene); none otherwise or in a release build.
std::optional<std::string> DevelopmentSceneNamed(std::string_view requested);
