#pragma once

class PlayManager;

// The console's calls into neighbours that do not offer them yet. Each is the
// one call site of its operation and does what can be done without it.
class DebugConsoleOutsideCalls {
  public:
    DebugConsoleOutsideCalls() = delete;

    // PlayManager::WinTheRound1Stars: victory now with the stars earned so far.
    static void WinTheRound1Stars(PlayManager& play);
    // PlayManager::WinTheRound2Stars: victory now with at least two stars.
    static void WinTheRound2Stars(PlayManager& play);
    // PlayManager::WinTheRound: every poppable bubble popped through the
    // delayed-effect queue; the player wins with a shot at the centre.
    static void WinTheRound(PlayManager& play);
};
