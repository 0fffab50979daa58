#include "reader_drivers.h"

#include <cstdio>
#include <cstdlib>

#include "board_readers.h"
#include "engine_readers.h"
#include "platform_readers.h"
#include "store_readers.h"

namespace reader_fuzzing {

void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "reader broke its promise: %s\n", promise);
    std::abort();
}

std::span<const ReaderDriver> ReaderDrivers() {
    static constexpr ReaderDriver kDrivers[] = {
        {"catalogue", FeedCatalogue},
        {"progress", FeedProgressStore},
        {"in_game_save", FeedInGameSave},
        {"consent", FeedConsentFile},
        {"remote_config", FeedRemoteConfig},
        {"services", FeedServicesFile},
        {"cloud_reply", FeedCloudFunctionsReply},
        {"analytics_settings", FeedAnalyticsSettings},
        {"input_script", FeedInputScript},
    };
    return kDrivers;
}

}  // namespace reader_fuzzing
