// Steps of the level frame that the shots, the aim line, the laser sight,
// the delayed-effect scheduler, the falling blocks, game-over detection, the
// star display and the tutorial hand bring. The frame already calls each in
// its place; until its part of the board lands its body is empty.

#include "board/board_records.h"
#include "board/game_state.h"
#include "board/play_manager.h"

void PlayManager::handleStars() {}

void PlayManager::handleTutorialHand() {}

void PlayManager::handleWinningStarEffect() {}
