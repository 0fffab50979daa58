#include "platform/remote_config/fake_remote_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

void FakeRemoteConfig::SetConfigSettings(const RemoteConfigSettings& newSettings, StepDone done) {
    calls.push_back(fmt::format("SetConfigSettings({}, {})", newSettings.fetchTimeoutInMilliseconds,
                                newSettings.minimumFetchIntervalInMilliseconds));
    settings = newSettings;
    settingsReplies.Answer(std::move(done));
}

void FakeRemoteConfig::SetDefaults(const RemoteDefaults& defaults, StepDone done) {
    calls.push_back(fmt::format("SetDefaults({} keys)", defaults.size()));
    registeredDefaults = defaults;
    defaultsReplies.Answer(std::move(done));
}

void FakeRemoteConfig::Fetch(StepDone done) {
    calls.emplace_back("Fetch");
    fetchReplies.Answer(std::move(done));
}

void FakeRemoteConfig::Activate(ResultDone<bool> done) {
    calls.emplace_back("Activate");
    activateReplies.Answer(std::move(done));
}

template <class T>
T FakeRemoteConfig::Read(std::string_view key) const {
    if (const auto found = values.find(key); found != values.end()) {
        if (const T* value = std::get_if<T>(&found->second)) return *value;
    }
    const auto registered = std::find_if(registeredDefaults.begin(), registeredDefaults.end(),
                                         [key](const auto& entry) { return entry.first == key; });
    if (registered != registeredDefaults.end()) {
        if (const T* value = std::get_if<T>(&registered->second)) return *value;
    }
    return T{};
}

double FakeRemoteConfig::GetDouble(std::string_view key) const {
    return Read<double>(key);
}
std::string FakeRemoteConfig::GetString(std::string_view key) const {
    return Read<std::string>(key);
}
std::int64_t FakeRemoteConfig::GetLong(std::string_view key) const {
    return Read<std::int64_t>(key);
}
bool FakeRemoteConfig::GetBool(std::string_view key) const {
    return Read<bool>(key);
}

}  // namespace platform
