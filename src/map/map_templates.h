#pragma once

// The map's object templates: the level button ("MapLevelButton") and the
// cloud barrier ("MapCloudBarrier"), and the map's clips.
namespace MapTemplates {

// Both templates are built in hundredths of a world unit (a 190 x 190
// button is 1.9 units across), like the rest of the game's UI in pixels.
inline constexpr float kUnitsPerWorldUnit = 100;

void RegisterAll();

}  // namespace MapTemplates
