#pragma once

namespace engine {

// A small scene of the engine's own, started until the game brings its
// first scene: sprites in several sorting orders, a turning hierarchy, UI
// images with a radial fill and greyscale, words of text, and a marker that
// follows the pointer, so every command-line flag can be tried.
inline constexpr const char* kEngineTestSceneName = "EngineTestScene";

void RegisterEngineTestScene();

}  // namespace engine
