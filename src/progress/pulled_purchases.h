#pragma once

#include "progress/progress_data.h"

namespace progress_records {

// What a player paid for is theirs whichever copy of the progress they load.
// Carries into a record pulled from the cloud every purchase the local record
// holds: the non-consumables and the buyer flag (either copy's), the granted
// transaction ids (both lists), the revenue and every booster balance and
// bought period (the larger of the two). Nothing else of the pulled record
// changes.
void KeepLocalPurchases(const ProgressData& local, ProgressData& pulled);

}  // namespace progress_records
