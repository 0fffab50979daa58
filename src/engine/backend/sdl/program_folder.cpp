/*
 * Asks SDL for the path, copies it, and frees SDL's string, which the caller owns.
 */
#include "engine/backend/sdl/program_folder.h"

#include <SDL.h>

namespace engine::sdl {

std::filesystem::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace engine::sdl
