#pragma once

// The difficulty curve: what one level asks of the player. Every world of 11
// levels starts a little easier than the last one ended and ramps up gently;
// each world's ramp sits higher than the one before. The hard levels of the
// map get an extra colour, harsher punishment, a bigger board and more
// obstacles.
struct LevelPlan {
    int number = 0;
    int world = 0;     // 1-based
    int position = 0;  // 0..10 within the world
    bool hard = false;
    int numColors = 0;
    int cellCount = 0;
    int punishmentUpperLimit = 0;
    int numPunishmentBubbles = 0;
    // Share of the board given to special kinds.
    double obstacleShare = 0;
    // Average number of touching bubbles of one colour; small means scattered.
    double patchSize = 0;
    // Share of colour cells left to chance at set-up (random cells).
    double randomShare = 0;
    bool lowFriction = false;

    static LevelPlan For(int number);
    static bool IsHard(int number);
};
