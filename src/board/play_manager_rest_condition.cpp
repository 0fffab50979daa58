/*
 * Answers whether the board is at rest, with no shot, queued effect, refill, spin or scene change
 * under way, so that its state can be written out.
 */
#include "board/board_records.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/game_manager.h"
#include "engine/core/game_object.h"

bool PlayManager::CanSerialize() const {
    if (GS == nullptr) return false;
    const gameState& gs = *GS;
    const engine::GameObject* group = gs.gridGroup.Get();
    const bool sceneTransition = GameManager::instance != nullptr && GameManager::instance->sceneTransitionInProgress;
    // The booster test covers two frames: one used at frame 100 refuses both 100 and 101. The
    // scale test refuses while the grid group is at 0.99 of full size or smaller.
    return !gs.halted && !gs.spinning && !gs.gameOver && (!gs.bulletbubbles || gs.bulletbubbles->table.empty()) &&
           gs.delayedEffects.empty() && gs.punishmentcounter >= 1 && gs.shouldAddRandomBubbles == 0 &&
           gs.newbubbles && !gs.newbubbles->table.empty() && group != nullptr &&
           group->transform()->localScale().x > 0.99f && !sceneTransition && gs.frameCounter != gs.previousInGameBoosterUsedFrame &&
           gs.frameCounter != gs.previousInGameBoosterUsedFrame + 1 && !gs.isRefilling;
}
