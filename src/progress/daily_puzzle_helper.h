#pragma once

// The fixed rules of the daily puzzle's monthly gift ladder.
class DailyPuzzleHelper {
  public:
    DailyPuzzleHelper() = delete;

    // The daily puzzle is offered from this highest completed level on.
    static constexpr int unlockAfterLevel = 33;

    // Surplus stars the next gift costs: 5, 10, 15, ... by gift, or the whole
    // surplus plus one when the surplus already reaches that.
    static int GetSurplusStarLimit(int giftsOpened, int surplusStarsThisMonth);
    // Gifts per month: 5 with spread-out rewards, else 4.
    static int GetMaxGifts();
    // Quantity of the gift with index giftsOpened (from 0).
    static int GetGiftMultiplier(int giftsOpened);
};
