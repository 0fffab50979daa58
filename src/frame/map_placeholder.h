#pragma once

// The map scene's screen until the world map exists: a way into level 1 and
// one back to the menu, both through the scene transition.
namespace MapPlaceholder {

void Build();

}  // namespace MapPlaceholder
