#pragma once

// Everything the game registers with the engine before its first scene
// loads: sorting layers, sound clips, object templates and scenes. Called
// once per run (the engine's run-state reset forgets all of it).
void RegisterGameContent();
