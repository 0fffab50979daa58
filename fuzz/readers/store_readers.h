#pragma once

#include <string_view>

namespace reader_fuzzing {

// The progress store's load: the first byte picks where the rest lands -
// "data.json", "data_backup.json" or the older version's file.
void FeedProgressStore(std::string_view input);
// "consentData.json" of a player who declined analytics.
void FeedConsentFile(std::string_view input);

// The older version's consent files, migrated when there is no
// "consentData.json": the first line is "consentOutcome.txt", the rest
// "adConsentOutcome.txt".
void FeedOlderConsentFiles(std::string_view input);
// The reset-code field: the first line is what the player types, the rest
// "data.json" (whose progress id the code is checked against).
void FeedResetCode(std::string_view input);

}  // namespace reader_fuzzing
