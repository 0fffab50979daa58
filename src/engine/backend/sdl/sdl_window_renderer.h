#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/backend/renderer_choice.h"

namespace engine::sdl {

// A window with the renderer that draws it.
struct WindowRenderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // SDL's software renderer (no vsync: the frame loop paces itself).
    bool software = false;
};

struct WindowRequest {
    std::string title;
    int width = 0;
    int height = 0;
    bool offscreen = false;
    RendererChoice renderer = RendererChoice::Automatic;
};

// Opens the window and picks its renderer as asked, logging the choice.
// Offscreen windows draw in software unless asked for accelerated, so
// screenshots look the same everywhere. None (logged) when SDL can make no window or renderer; the
// video subsystem is then left as it was found.
std::optional<WindowRenderer> OpenWindowRenderer(const WindowRequest& request);

// Whether an OpenGL renderer string names a rasteriser running on the CPU.
bool IsSoftwareRasteriser(const std::string& glRenderer);

}  // namespace engine::sdl
