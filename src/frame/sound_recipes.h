#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_recipe.h"

// A clip of the game and how its samples are made.
struct SoundRecipe {
    std::string name;
    engine::AudioRecipe recipe;
};

// Every clip the game plays, synthesised so that no sound files ship: the
// board's pops, hits and boosters, the screens' clicks, chimes and stingers,
// the menu's music and the map's two ambience loops. Clip names are the names
// of the fields that hold them ("popEffectClip", "clickClip"); clips kept in
// lists take a number ("starClip1", "liquidBlobClip2").
const std::vector<SoundRecipe>& GameSoundRecipes();

// Registers all of them with the engine's clip registry (AudioClips).
void RegisterSoundRecipes();
