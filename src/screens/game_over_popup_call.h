#pragma once

#include <functional>
#include <optional>

// The board's hand-over of a lost level to the game-over popup of the
// screens. Until the popup itself is built, the request is kept (the last
// one) and logged, so that the continue it carries can be run.
class GameOverPopupCall {
  public:
    GameOverPopupCall() = delete;

    struct Request {
        std::function<void()> SpinFunction;
        bool isHitTheWall = false;
        bool isDailyPuzzle = false;
        bool isChampionsLeague = false;
    };

    // UIManager::SetGameOver.
    static void SetGameOver(std::function<void()> SpinFunction, bool isHitTheWall, bool isDailyPuzzle,
                            bool isChampionsLeague);
    static const std::optional<Request>& LastRequest();

    // Start-of-run state: no request.
    static void ResetRunState();
};
