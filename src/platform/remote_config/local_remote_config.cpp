#include "platform/remote_config/local_remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "platform/main_thread_queue.h"
#include "platform/remote_config/remote_json_value.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::system_clock::time_point;

struct Cache {
    std::int64_t fetchTimeMillis = 0;
    engine::Json activated = engine::Json::object();
};
POMBERLY_JSON_RECORD(Cache, fetchTimeMillis, activated)

// Intervals beyond a century are taken as a century, so the sum cannot overflow.
constexpr std::uint64_t kLongestIntervalMillis = 100ULL * 366 * 24 * 3600 * 1000;
// A cached fetch time must be a moment the system clock can hold with a century
// added: from 1970 to about 2200.
constexpr std::int64_t kLatestFetchTimeMillis = 230LL * 366 * 24 * 3600 * 1000;

std::int64_t MillisOf(TimePoint instant) {
    return std::chrono::duration_cast<milliseconds>(instant.time_since_epoch()).count();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
    const auto text = engine::Storage::ReadTextResult(kCacheFile);
    if (!text.ok()) {
        if (!text.missing()) engine::Log::Warning("Remote config cache unreadable: " + text.error());
        return;
    }
    auto cache = engine::FromJsonText<Cache>(text.value());
    const auto problem = [&]() -> std::optional<std::string> {
        if (!cache.ok()) return cache.error();
        if (!cache.value().activated.is_object()) return "activated values are not an object";
        const std::int64_t fetched = cache.value().fetchTimeMillis;
        if (fetched < 0 || fetched > kLatestFetchTimeMillis)
            return fmt::format("fetch time {} ms is outside 0..{}", fetched, kLatestFetchTimeMillis);
        return std::nullopt;
    }();
    if (problem) {
        engine::Log::Warning("Remote config cache broken, starting without it: " + *problem);
        return;
    }
    active_ = std::move(cache.value().activated);
    info_.fetchTime = TimePoint(milliseconds(cache.value().fetchTimeMillis));
}

void LocalRemoteConfig::SetConfigSettings(const RemoteConfigSettings& settings, StepDone done) {
    MainThreadQueue::Post([this, settings, done = std::move(done)] {
        settings_ = settings;
        if (done) done(TaskStatus::Completed);
    });
}

void LocalRemoteConfig::SetDefaults(const RemoteDefaults& defaults, StepDone done) {
    engine::Json registered = engine::Json::object();
    for (const auto& [key, value] : defaults) registered[key] = RemoteJsonValue::FromRemoteValue(value);
    MainThreadQueue::Post([this, registered = std::move(registered), done = std::move(done)] {
        defaults_ = registered;
        if (done) done(TaskStatus::Completed);
    });
}

void LocalRemoteConfig::Fetch(StepDone done) {
    MainThreadQueue::Post([this, done = std::move(done)] {
        const TaskStatus status = CompleteFetch();
        if (done) done(status);
    });
}

TaskStatus LocalRemoteConfig::CompleteFetch() {
    const TimePoint now = engine::Clock::Current().UtcNow();
    const milliseconds interval(
        std::min(settings_.minimumFetchIntervalInMilliseconds, kLongestIntervalMillis));
    // A clock set back before the last fetch does not hold fetches off.
    const bool fetchedBefore = info_.fetchTime != TimePoint{};
    if (fetchedBefore && now >= info_.fetchTime && now < info_.fetchTime + interval) {
        info_.throttledEndTime = info_.fetchTime + interval;
        Fail(FetchFailureReason::Throttled);
        return TaskStatus::Faulted;
    }
    const auto text = engine::Storage::ReadTextResult(kRemoteFile);
    if (!text.ok()) {
        if (!text.missing()) engine::Log::Warning("Remote config file unreadable: " + text.error());
        Fail(FetchFailureReason::Error);
        return TaskStatus::Faulted;
    }
    auto parsed = engine::ParseJson(text.value());
    if (!parsed.ok() || !parsed.value().is_object()) {
        engine::Log::Warning(fmt::format("{} is not a JSON object of values: {}", kRemoteFile,
                                         parsed.ok() ? std::string("wrong type") : parsed.error()));
        Fail(FetchFailureReason::Error);
        return TaskStatus::Faulted;
    }
    fetched_ = std::move(parsed.value());
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    info_.fetchTime = now;
    SaveCache();
    return TaskStatus::Completed;
}

void LocalRemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

void LocalRemoteConfig::Activate(ResultDone<bool> done) {
    MainThreadQueue::Post([this, done = std::move(done)] {
        const bool activated = fetched_.has_value();
        if (activated) {
            active_ = std::move(*fetched_);
            fetched_.reset();
            SaveCache();
        }
        if (done) done(TaskResult<bool>::Completed(activated));
    });
}

void LocalRemoteConfig::SaveCache() const {
    const auto written =
        engine::Storage::WriteText(kCacheFile, engine::ToJsonText(Cache{MillisOf(info_.fetchTime), active_}));
    if (!written.ok()) engine::Log::Warning("Could not save the remote config cache: " + written.error());
}

template <class T, class Reader>
std::optional<T> LocalRemoteConfig::Read(std::string_view key, std::string_view kind, Reader reader) const {
    const std::string name(key);
    if (const auto found = active_.find(name); found != active_.end()) {
        if (auto value = reader(*found)) return value;
        engine::Log::Warning(
            fmt::format("Remote config value of {} is not a {}; its default is used", key, kind));
    }
    if (const auto found = defaults_.find(name); found != defaults_.end()) return reader(*found);
    return std::nullopt;
}

double LocalRemoteConfig::GetDouble(std::string_view key) const {
    return Read<double>(key, "double", RemoteJsonValue::AsDouble).value_or(0.0);
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    return Read<std::string>(key, "string", RemoteJsonValue::AsString).value_or(std::string());
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    return Read<std::int64_t>(key, "long", RemoteJsonValue::AsLong).value_or(0);
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
    return Read<bool>(key, "bool", RemoteJsonValue::AsBool).value_or(false);
}

}  // namespace platform
