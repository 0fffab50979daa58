#pragma once

#include <string_view>

namespace game_testing {
class GameRun;
}

namespace reader_fuzzing {

// The local store's start (which delivers what is unfinished), one purchase
// of lasers and its delivery.
void StartStoreAndBuyLasers(game_testing::GameRun& run);

// Remote configuration: the first byte picks "remote_config.json" (fetched,
// activated and read by the game) or the client's cache of activated values.
void FeedRemoteConfig(std::string_view input);
// "services.json", the local services' settings, through a server time check.
void FeedServicesFile(std::string_view input);
// The cloud functions' reply to the server time check.
void FeedCloudFunctionsReply(std::string_view input);
// "analytics_client.json", the analytics client's collection switch.
void FeedAnalyticsSettings(std::string_view input);

}  // namespace reader_fuzzing
