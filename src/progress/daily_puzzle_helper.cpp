/*
 * Works out the price, number and size of the monthly gifts, with one FirebaseHelper switch
 * choosing between two ladders.
 */
#include "progress/daily_puzzle_helper.h"

#include <array>
#include <cstddef>

#include "frame/firebase_helper.h"

namespace {

// The table lengths must agree with GetMaxGifts: 5 spread out, else 4.
constexpr std::array<int, 5> kSpreadOutGiftMultipliers{1, 2, 3, 4, 10};
constexpr std::array<int, 4> kGiftMultipliers{1, 2, 5, 10};

template <std::size_t N>
int MultiplierAt(const std::array<int, N>& table, int index) {
    // An index outside the table gives 1.
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : 1;
}

}  // namespace

int DailyPuzzleHelper::GetSurplusStarLimit(int giftsOpened, int surplusStarsThisMonth) {
    const int limit = 5 * (giftsOpened + 1);
    // With 1 gift opened, 7 surplus stars give 10 and 12 give 13.
    return surplusStarsThisMonth < limit ? limit : surplusStarsThisMonth + 1;
}

int DailyPuzzleHelper::GetMaxGifts() {
    return FirebaseHelper::SpreadOutDailyPuzzleRewards() ? 5 : 4;
}

int DailyPuzzleHelper::GetGiftMultiplier(int giftsOpened) {
    return FirebaseHelper::SpreadOutDailyPuzzleRewards()
               ? MultiplierAt(kSpreadOutGiftMultipliers, giftsOpened)
               : MultiplierAt(kGiftMultipliers, giftsOpened);
}
