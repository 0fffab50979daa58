#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/task.h"

namespace platform {

struct RemoteConfigSettings {
    // 0 leaves the time-out to the client.
    std::uint64_t fetchTimeoutInMilliseconds = 0;
    // A fetch sooner than this after the last successful one is throttled.
    std::uint64_t minimumFetchIntervalInMilliseconds = 43'200'000;
};

enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: no fetch has failed yet.
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    // Pending until a fetch of this run has ended.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};
    // Of the last successful fetch; the epoch when there was none.
    std::chrono::system_clock::time_point fetchTime{};
};

// A default as the game boxes it: its kind decides how it is read.
using RemoteValue = std::variant<double, std::string, bool, std::int64_t>;
// Defaults in the order the game registers them.
using RemoteDefaults = std::vector<std::pair<std::string, RemoteValue>>;

// The remote configuration client: fetched values become active on Activate.
// A read gives the active value, else the registered default, else the zero
// of its kind (0, "", false); a value that cannot be read in the kind asked
// for is passed over the same way.
class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    virtual RemoteConfigSettings ConfigSettings() const = 0;
    virtual void SetConfigSettings(const RemoteConfigSettings& settings, StepDone done) = 0;
    virtual void SetDefaults(const RemoteDefaults& defaults, StepDone done) = 0;
    // Faulted when throttled or failed; Info() tells which.
    virtual void Fetch(StepDone done) = 0;
    // Completes with true when fetched values became active.
    virtual void Activate(ResultDone<bool> done) = 0;
    virtual ConfigInfo Info() const = 0;

    virtual double GetDouble(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;

    // The installed client, else the local one.
    static RemoteConfig& Current();
    // Not owned; nullptr goes back to the local client.
    static void Install(RemoteConfig* remoteConfig);
    static void ResetRunState();
};

}  // namespace platform
