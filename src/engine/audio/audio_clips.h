#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_recipe.h"

namespace engine {

// The clips of the game by name. The game registers a recipe per clip at
// start-up; a clip is made on its first use and shared from then on, and its
// samples only once something plays it. The engine's own demo clips are always registered.
class AudioClips {
  public:
    // Adds or replaces the recipe of name; a replaced clip is made anew on
    // its next use (sources that hold the old one keep it).
    static void Register(const std::string& name, const AudioRecipe& recipe);
    static bool Has(std::string_view name);
    // The clip, or none for an unknown name (logged once per name).
    static AudioClipPtr Get(std::string_view name);

    // Only the engine's demo clips remain.
    static void Reset();

    // A short click and a two-note chime, for the engine's demo scene.
    static constexpr const char* kDemoClick = "engine_click";
    static constexpr const char* kDemoChime = "engine_chime";
};

}  // namespace engine
