#pragma once

#include "engine/io/json.h"
#include "platform/game_services/cloud_key_value_store.h"

namespace platform {

// The cloud key-value store of this machine: one JSON object of keys in
// "cloud/key_value_store.json", read at first use and rewritten atomically
// by Synchronize. A file that is not such an object is kept aside (logged);
// one that exists but cannot be read is never written over in this run.
class LocalCloudKeyValueStore final : public CloudKeyValueStore {
  public:
    static constexpr const char* kFile = "cloud/key_value_store.json";

    std::optional<std::string> GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    std::optional<std::int64_t> GetInt(std::string_view key) override;
    void SetInt(std::string_view key, std::int64_t value) override;
    bool Synchronize() override;

  private:
    engine::Json& Keys();
    // The key's value, null when it is not set.
    const engine::Json* Find(std::string_view key);

    std::optional<engine::Json> keys_;
    bool unreadable_ = false;
};

}  // namespace platform
