#pragma once

// Returns every static of the engine and of the game (singleton instances,
// throttle tables, run flags, installed services) to its start-of-run value,
// so a whole game can be built and torn down in-process.
void ResetGameRunState();
