#pragma once

// The family of a timed event.
enum class TimedChallengeCategory {
    WeeklyChallenge = 0,
    SeasonalEvent = 1,
    ButterflyEvent = 2,
    TreasureQuest = 3,
    StarRace = 4,
};
