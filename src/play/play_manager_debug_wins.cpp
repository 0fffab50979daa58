#include "board/game_state.h"
#include "board/play_manager.h"

void PlayManager::WinTheRound1Stars() { declareVictory(); }

void PlayManager::WinTheRound2Stars() {
    // declareVictory keeps the larger of these and what the bubbles left give.
    GS->victoryStars = 2;
    declareVictory();
}

// The board empties through the delayed-effect queue; the player still wins
// with a shot at the centre.
void PlayManager::WinTheRound() { blastAllBubbles(false); }
