#pragma once

#include <string_view>

namespace reader_fuzzing {

// "notifications.json": read by the local notifications, listed, and
// rewritten by one scheduled notification and a cancel.
void FeedNotificationsFile(std::string_view input);
// "purchases.json": its unfinished transactions delivered at the store's
// start, then one purchase that draws the next transaction number.
void FeedPurchasesFile(std::string_view input);
// "cloud/leaderboards.json": shown, then one score reported into it.
void FeedCloudLeaderboards(std::string_view input);
// The first line is the saved game's description file, the rest is
// "cloud/key_value_store.json": the game opens the saved game and reads and
// writes the store's keys.
void FeedCloudDescriptionAndKeyValues(std::string_view input);
// "attribution_id.txt": the device id as Technical Information shows it,
// laid out at the popup's width.
void FeedAttributionId(std::string_view input);

}  // namespace reader_fuzzing
