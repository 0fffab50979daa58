#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/io/json.h"
#include "progress/daily_puzzle_progress.h"
#include "progress/level_data.h"
#include "progress/pregame_booster_data.h"
#include "progress/timed_challenge_progress.h"

namespace progress_records {

// The whole persistent state of the player, in file order. Defaults are those
// of a record read from a file that lacks the key; the fresh start sets a few
// more (ProgressManager::GenerateStartingProgress).
//
// The lists are deques so that the live records handed out by the store stay
// where they are when a record is appended. An empty list and an absent one
// are the same thing, as are a daily-puzzle record of year 0 and none.
struct ProgressData {
    std::int64_t progressId = 0;
    int giftWheelLastUsed = 0;
    int activeLevel = 0;
    bool isMuted = false;
    bool isColorBlind = false;
    bool isLongAimlineDisabled = false;
    bool isHapticsMuted = false;
    bool isBuyer = false;
    int laserCount = 0;
    int spinCount = 0;
    int meteorCount = 0;
    bool reviewAsked = false;
    int reviewAskedTime = 0;
    std::deque<LevelData> levels;
    int highestLevelStarted = 0;
    int cumulativeRevenueUSDCents = 0;
    bool freeSuperSpinUsed = false;
    int boostersused = 0;
    bool previousFail = false;
    bool removeadsalreadypurchased = false;
    bool hasSentNotificationsBefore = false;
    int Infinity = 0;
    int Infinity2 = 0;
    int Infinity_hiscore = 0;
    int Infinity2_hiscore = 0;
    bool previousDailyGiftWasSpin = false;
    int bubblePassPurchaseTimestamp = 0;
    int bubblePassValidUntilTimestamp = 0;
    bool hasUserBeenAskedToPullFromCloud = false;
    DailyPuzzleProgress dailyPuzzleProgress;
    std::deque<TimedChallengeProgress> timedChallengeProgresses;
    bool hasUserPlayedDailyPuzzle = false;
    bool hasUserPlayedChampionsLeague = false;
    int betaTestingPopupLastShownTimestamp = 0;
    int maxPublishedWorlds = 0;
    int lastRetrievedServerUnixTimestamp = 0;
    int lastRetrievedLocalTimeDifferenceSeconds = 0;
    int starPowerLevel = 0;
    bool hasUserSeenStarPower = false;
    bool shouldStartNextLevelWithLaser = false;
    std::deque<PregameBoosterData> pregameBoosterData;
    int infiniteLaserUntilTimestamp = 0;
    int infiniteLaserFromTimestamp = 0;
    bool starterPackPurchased = false;
    int starterPackFirstShowedTimestamp = 0;
    bool freeMeteorPurchased = false;
    std::int64_t championsLeagueHighScore = 0;
    // The store's ids of the purchases granted, so that a transaction the
    // store delivers again is never granted twice.
    std::deque<std::string> purchaseTransactionIds;

    bool operator==(const ProgressData&) const = default;
};
POMBERLY_JSON_RECORD(ProgressData, progressId, giftWheelLastUsed, activeLevel, isMuted, isColorBlind,
                     isLongAimlineDisabled, isHapticsMuted, isBuyer, laserCount, spinCount, meteorCount,
                     reviewAsked, reviewAskedTime, levels, highestLevelStarted, cumulativeRevenueUSDCents,
                     freeSuperSpinUsed, boostersused, previousFail, removeadsalreadypurchased,
                     hasSentNotificationsBefore, Infinity, Infinity2, Infinity_hiscore, Infinity2_hiscore,
                     previousDailyGiftWasSpin, bubblePassPurchaseTimestamp, bubblePassValidUntilTimestamp,
                     hasUserBeenAskedToPullFromCloud, dailyPuzzleProgress, timedChallengeProgresses,
                     hasUserPlayedDailyPuzzle, hasUserPlayedChampionsLeague,
                     betaTestingPopupLastShownTimestamp, maxPublishedWorlds, lastRetrievedServerUnixTimestamp,
                     lastRetrievedLocalTimeDifferenceSeconds, starPowerLevel, hasUserSeenStarPower,
                     shouldStartNextLevelWithLaser, pregameBoosterData, infiniteLaserUntilTimestamp,
                     infiniteLaserFromTimestamp, starterPackPurchased, starterPackFirstShowedTimestamp,
                     freeMeteorPurchased, championsLeagueHighScore, purchaseTransactionIds)

}  // namespace progress_records
