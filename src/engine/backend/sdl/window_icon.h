#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine::sdl {

// Shows the SVG file as the window's icon, rasterised at a size desktops
// scale down well; a missing or broken file is logged and the window keeps
// the system's default icon.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& svgFile);

}  // namespace engine::sdl
