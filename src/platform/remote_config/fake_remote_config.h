#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/remote_config/remote_config.h"
#include "platform/reply_script.h"

namespace platform {

// Remote configuration for tests: records every step in order and answers
// each as scripted (by default: completed, next frame). Reads give `values`
// where the kind matches, else the registered default of that kind, else the
// kind's zero. Info() gives `info`, which a test sets before a fetch's answer
// arrives. Install it with RemoteConfig::Install(&fake).
class FakeRemoteConfig final : public RemoteConfig {
  public:
    RemoteConfigSettings ConfigSettings() const override { return settings; }
    void SetConfigSettings(const RemoteConfigSettings& newSettings, StepDone done) override;
    void SetDefaults(const RemoteDefaults& defaults, StepDone done) override;
    void Fetch(StepDone done) override;
    void Activate(ResultDone<bool> done) override;
    ConfigInfo Info() const override { return info; }

    double GetDouble(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

    // "SetConfigSettings(timeout, interval)", "SetDefaults(n keys)", "Fetch", "Activate".
    std::vector<std::string> calls;
    RemoteConfigSettings settings;
    RemoteDefaults registeredDefaults;
    std::map<std::string, RemoteValue, std::less<>> values;
    ConfigInfo info;

    ReplyScript<TaskStatus> settingsReplies{TaskStatus::Completed};
    ReplyScript<TaskStatus> defaultsReplies{TaskStatus::Completed};
    ReplyScript<TaskStatus> fetchReplies{TaskStatus::Completed};
    ReplyScript<TaskResult<bool>> activateReplies{TaskResult<bool>::Completed(true)};

  private:
    template <class T>
    T Read(std::string_view key) const;
};

}  // namespace platform
