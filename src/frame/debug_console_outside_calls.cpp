#include "frame/debug_console_outside_calls.h"

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/debug_console.h"

void DebugConsoleOutsideCalls::WinTheRound1Stars(PlayManager& play) { play.declareVictory(); }

void DebugConsoleOutsideCalls::WinTheRound2Stars(PlayManager& play) {
    play.GS->victoryStars = 2;
    play.declareVictory();
}

void DebugConsoleOutsideCalls::WinTheRound(PlayManager& play) { play.blastAllBubbles(false); }

void DebugConsoleOutsideCalls::ClearAllCloudKeys() {
    DebugConsole::LogWarning("[CloudSave] No cloud key-value store in this build: nothing to clear.");
}

std::optional<std::string> DebugConsoleOutsideCalls::GetCloudProgress() { return std::nullopt; }
