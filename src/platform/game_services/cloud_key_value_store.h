#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why the cloud key-value store reports changed keys.
enum class CloudChangeReason { ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange };

// A key-value store kept in the player's cloud account: text and integer
// keys, written up by Synchronize.
class CloudKeyValueStore {
  public:
    virtual ~CloudKeyValueStore() = default;

    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::int64_t> GetInt(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    // Stores what was set; false when that failed.
    virtual bool Synchronize() = 0;

    // The installed store, else the local one.
    static CloudKeyValueStore& Current();
    // Not owned; nullptr goes back to the local store.
    static void Install(CloudKeyValueStore* store);
    static void ResetRunState();
};

}  // namespace platform
