/*
 * Merges what the local record shows as bought into a record pulled from elsewhere, changing only
 * the pulled one. Flags are set if either copy has them, and amounts take the larger value instead
 * of the sum, so units that both copies hold are not counted twice. Periods, transaction ids and
 * pregame boosters have their own helpers, because their parts must stay together or be matched by
 * name.
 */
#include "progress/pulled_purchases.h"

#include <algorithm>
#include <unordered_set>

#include "progress/progress_data_ranges.h"

namespace progress_records {
namespace {

// The later of two bought periods, each kept whole (its start with its end).
void KeepLaterPeriod(int localFrom, int localUntil, int& pulledFrom, int& pulledUntil) {
    // Only the ends are compared, and a tie keeps the pulled period. Local 100 to 200 against
    // pulled 150 to 180 gives 100 to 200.
    if (localUntil <= pulledUntil) return;
    pulledFrom = localFrom;
    pulledUntil = localUntil;
}

void KeepTransactionIds(const ProgressData& local, ProgressData& pulled) {
    std::unordered_set<std::string> known(pulled.purchaseTransactionIds.begin(), pulled.purchaseTransactionIds.end());
    for (const std::string& id : local.purchaseTransactionIds) {
        // The set also grows with each id added, so repeats within the local list are skipped too.
        // Pulled A, B and local B, C give A, B, C.
        if (known.insert(id).second) pulled.purchaseTransactionIds.push_back(id);
    }
    // The oldest ids go first, so the record stays one the store reads back.
    while (pulled.purchaseTransactionIds.size() > ProgressDataRanges::kMaxPurchaseTransactions) {
        pulled.purchaseTransactionIds.pop_front();
    }
}

// Boosters are matched by referenceName. One that only the local record has is added while there
// is room and is otherwise left out.
void KeepPregameBoosters(const ProgressData& local, ProgressData& pulled) {
    for (const PregameBoosterData& mine : local.pregameBoosterData) {
        const auto same = std::find_if(pulled.pregameBoosterData.begin(), pulled.pregameBoosterData.end(),
                                       [&](const PregameBoosterData& b) { return b.referenceName == mine.referenceName; });
        if (same == pulled.pregameBoosterData.end()) {
            if (pulled.pregameBoosterData.size() < ProgressDataRanges::kMaxPregameBoosters) {
                pulled.pregameBoosterData.push_back(mine);
            }
            // There is no pulled entry to merge with in this case, and same must not be
            // dereferenced at the end position.
            continue;
        }
        same->count = std::max(same->count, mine.count);
        same->hasBeenEnabledBefore = same->hasBeenEnabledBefore || mine.hasBeenEnabledBefore;
        KeepLaterPeriod(mine.infiniteFromTimestamp, mine.infiniteUntilTimestamp, same->infiniteFromTimestamp,
                        same->infiniteUntilTimestamp);
    }
}

}  // namespace

void KeepLocalPurchases(const ProgressData& local, ProgressData& pulled) {
    pulled.removeadsalreadypurchased = pulled.removeadsalreadypurchased || local.removeadsalreadypurchased;
    pulled.starterPackPurchased = pulled.starterPackPurchased || local.starterPackPurchased;
    pulled.freeMeteorPurchased = pulled.freeMeteorPurchased || local.freeMeteorPurchased;
    pulled.isBuyer = pulled.isBuyer || local.isBuyer;
    pulled.cumulativeRevenueUSDCents = std::max(pulled.cumulativeRevenueUSDCents, local.cumulativeRevenueUSDCents);
    // Local 3 and pulled 5 give 5, not 8.
    pulled.laserCount = std::max(pulled.laserCount, local.laserCount);
    pulled.spinCount = std::max(pulled.spinCount, local.spinCount);
    pulled.meteorCount = std::max(pulled.meteorCount, local.meteorCount);
    KeepLaterPeriod(local.infiniteLaserFromTimestamp, local.infiniteLaserUntilTimestamp,
                    pulled.infiniteLaserFromTimestamp, pulled.infiniteLaserUntilTimestamp);
    KeepLaterPeriod(local.bubblePassPurchaseTimestamp, local.bubblePassValidUntilTimestamp,
                    pulled.bubblePassPurchaseTimestamp, pulled.bubblePassValidUntilTimestamp);
    KeepTransactionIds(local, pulled);
    KeepPregameBoosters(local, pulled);
}

}  // namespace progress_records
