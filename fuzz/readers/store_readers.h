#pragma once

#include <string_view>

namespace reader_fuzzing {

// The progress store's load: the first byte picks where the rest lands -
// "data.json", "data_backup.json" or the older version's file.
void FeedProgressStore(std::string_view input);
// "consentData.json" of a player who declined analytics.
void FeedConsentFile(std::string_view input);

}  // namespace reader_fuzzing
