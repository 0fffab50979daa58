/*
 * Draws an SVG file at a fixed size and sets it as the window's icon; a failure only logs a
 * warning and leaves the icon as it was.
 */
#include "engine/backend/sdl/window_icon.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

constexpr int kIconSide = 256;

}  // namespace

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& svgFile) {
    SDL_RWops* stream = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* icon = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, kIconSide, kIconSide) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (icon == nullptr) {
        Log::Warning(fmt::format("No window icon from {}: {}", svgFile.string(), SDL_GetError()));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

}  // namespace engine::sdl
