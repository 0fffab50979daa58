/*
 * Lists the readers under the names they are looked up by, and holds the two helpers that the Feed
 * functions share. A caller takes the table from ReaderDrivers() and passes an input to an entry's
 * run function, which reports a broken promise through Require.
 */
#include "reader_drivers.h"

#include <cstdio>
#include <cstdlib>

#include "asset_readers.h"
#include "board_readers.h"
#include "cloud_copy_readers.h"
#include "engine_readers.h"
#include "local_service_readers.h"
#include "platform_readers.h"
#include "store_readers.h"

namespace reader_fuzzing {

// Aborting ends the process at once, and unlike assert it also works in builds that define NDEBUG.
void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "reader broke its promise: %s\n", promise);
    std::abort();
}

// Both halves are views into the input and must not outlive it. "a\nb" gives "a" and "b"; without
// a line break the whole input is the first half and the second is empty.
std::pair<std::string_view, std::string_view> SplitAtFirstLine(std::string_view input) {
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

std::span<const ReaderDriver> ReaderDrivers() {
    // Static storage keeps the returned span valid after the function ends.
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
        {"notifications", FeedNotificationsFile},
        {"purchases", FeedPurchasesFile},
        {"cloud_leaderboards", FeedCloudLeaderboards},
        {"cloud_copy", FeedCloudCopy},
        {"cloud_description", FeedCloudDescriptionAndKeyValues},
        {"consent_older", FeedOlderConsentFiles},
        {"prefs", FeedPrefsFile},
        {"attribution_id", FeedAttributionId},
        {"worlds", FeedWorldTemplates},
        {"bubble_tutorials", FeedBubbleTutorials},
        {"svg_sprites", FeedSvgSprite},
        {"command_line", FeedCommandLine},
        {"reset_code", FeedResetCode},
    };
    return kDrivers;
}

}  // namespace reader_fuzzing
