/*
 * Wins the current level for the console by acting directly on the play controller; the console's
 * tools check beforehand that a level is live.
 */
#include "frame/debug_console_outside_calls.h"

#include "board/game_state.h"
#include "board/play_manager.h"

void DebugConsoleOutsideCalls::WinTheRound1Stars(PlayManager& play) { play.declareVictory(); }

void DebugConsoleOutsideCalls::WinTheRound2Stars(PlayManager& play) {
    play.GS->victoryStars = 2;
    play.declareVictory();
}

void DebugConsoleOutsideCalls::WinTheRound(PlayManager& play) { play.blastAllBubbles(false); }
