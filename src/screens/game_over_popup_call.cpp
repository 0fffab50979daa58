/*
 * Holds the latest game-over request in a single optional shared by the whole program: SetGameOver
 * overwrites it, LastRequest exposes it and ResetRunState empties it.
 */
#include "screens/game_over_popup_call.h"

#include <utility>

#include "engine/core/log.h"

namespace {

std::optional<GameOverPopupCall::Request>& Last() {
    static std::optional<GameOverPopupCall::Request> request;
    return request;
}

}  // namespace

void GameOverPopupCall::SetGameOver(std::function<void()> SpinFunction, bool isHitTheWall, bool isDailyPuzzle,
                                    bool isChampionsLeague) {
    Last() = Request{std::move(SpinFunction), isHitTheWall, isDailyPuzzle, isChampionsLeague};
    engine::Log::Info(isHitTheWall ? "Game over: the board reached the wall" : "Game over: a skull was hit");
}

// The returned reference follows later changes, so copy the request if it must outlast the next
// call or reset.
const std::optional<GameOverPopupCall::Request>& GameOverPopupCall::LastRequest() {
    return Last();
}

void GameOverPopupCall::ResetRunState() {
    Last().reset();
}
