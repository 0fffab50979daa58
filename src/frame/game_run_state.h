#pragma once

// Returns every static of the engine and of the game (singleton instances,
// throttle tables, run flags, installed services) to its start-of-run value,
// so a whole game can be built and torn down in-process.
void ResetGameRunState();

// The game's part of the above alone, for a harness whose engine run it does
// not own: every game static back to its start-of-run value, the engine's
// left as they are.
void ResetGameStatics();
