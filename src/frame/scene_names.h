#pragma once

// The game's scenes. The first is loaded by the engine at launch; "Loading" is
// the transit scene every later change of scene passes through.
namespace SceneNames {
inline constexpr const char* kInitialLoader = "InitialLoaderScene";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kLoading = "Loading";
}  // namespace SceneNames
