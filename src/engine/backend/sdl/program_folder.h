#pragma once

#include <filesystem>

namespace engine::sdl {

// The folder the running program's file is in, or empty when the system
// cannot tell (then the build's own paths are all there is).
std::filesystem::path ProgramFolder();

}  // namespace engine::sdl
