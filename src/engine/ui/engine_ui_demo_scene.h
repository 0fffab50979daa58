#pragma once

namespace engine {

// The engine's UI on show, until the game brings its own scenes: a canvas
// with a panel, a rich-text label (colours, sizes, small capitals, an inline
// sprite), a button whose label counts its clicks, and a scroll list.
inline constexpr const char* kEngineUIDemoSceneName = "EngineUIDemo";

void RegisterEngineUIDemoScene();

}  // namespace engine
