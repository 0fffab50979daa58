#pragma once

#include <optional>

#include "engine/io/json.h"
#include "platform/remote_config/remote_config.h"

namespace platform {

// The remote configuration client of this machine. A fetch reads
// "remote_config.json" from the data folder, an object of key to value (no
// file: the fetch fails); a fetch sooner than the minimum fetch interval after
// the last successful one is throttled. The activated values and the time of
// the last successful fetch are kept in "remote_config_cache.json", so a new
// run starts from them and stays throttled like a real client. Every step
// answers on the next frame and takes effect then.
class LocalRemoteConfig final : public RemoteConfig {
  public:
    static constexpr const char* kRemoteFile = "remote_config.json";
    static constexpr const char* kCacheFile = "remote_config_cache.json";

    LocalRemoteConfig();

    RemoteConfigSettings ConfigSettings() const override { return settings_; }
    void SetConfigSettings(const RemoteConfigSettings& settings, StepDone done) override;
    void SetDefaults(const RemoteDefaults& defaults, StepDone done) override;
    void Fetch(StepDone done) override;
    void Activate(ResultDone<bool> done) override;
    ConfigInfo Info() const override { return info_; }

    double GetDouble(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

  private:
    // Runs the fetch when its answer is due.
    TaskStatus CompleteFetch();
    void Fail(FetchFailureReason reason);
    void SaveCache() const;
    // The active value, else the default, that reads in the kind; none when neither does.
    template <class T, class Reader>
    std::optional<T> Read(std::string_view key, std::string_view kind, Reader reader) const;

    RemoteConfigSettings settings_;
    ConfigInfo info_;
    engine::Json defaults_ = engine::Json::object();
    engine::Json active_ = engine::Json::object();
    // Fetched and not yet activated.
    std::optional<engine::Json> fetched_;
};

}  // namespace platform
