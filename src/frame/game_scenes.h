#pragma once

// Registers the game's five scenes with the engine.
void RegisterGameScenes();
