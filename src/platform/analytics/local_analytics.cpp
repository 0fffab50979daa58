/*
 * Keeps the consent switch and the instance id in memory, loaded once by the constructor and
 * written back together by SaveClient. Logging calls check the switch first, then build one JSON
 * object and append it as a line. The asynchronous calls post their answers to the main thread
 * queue. Failed writes are logged and do not reach the caller.
 */
#include "platform/analytics/local_analytics.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/main_thread_queue.h"
#include "platform/utc_now.h"

namespace platform {
namespace {

struct ClientState {
    // Always written; a file without it was damaged, and what the player
    // chose is unknown.
    std::optional<bool> collectionEnabled;
    // Empty until an id is first asked for while collection is on.
    std::optional<std::string> instanceId;
};
POMBERLY_JSON_RECORD(ClientState, collectionEnabled, instanceId)

engine::Json ValueJson(const AnalyticsParameter::Value& value) {
    // Keeps the value's own JSON type, so the integer 512 is written as a number and not as text.
    return std::visit([](const auto& v) { return engine::Json(v); }, value);
}

// 32 hex digits, like the ids real clients hand out.
std::string NewInstanceId() {
    std::random_device device;
    std::string id;
    // Four 32-bit draws, each padded to eight digits, make 32; a draw of 42 gives "0000002a".
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

LocalAnalytics::LocalAnalytics() {
    const auto text = engine::Storage::ReadTextResult(kClientFile);
    if (!text.ok()) {
        // A missing file means nothing was saved yet, so the default of collecting stands.
        if (!text.missing()) {
            // Without knowing what the player chose, do not collect.
            engine::Log::Warning(
                fmt::format("Analytics settings unreadable ({}); collection stays off", text.error()));
            collectionEnabled_ = false;
        }
        return;
    }
    auto state = engine::FromJsonText<ClientState>(text.value());
    // Unparsable text and a file without the switch are treated alike, and the stored id is not
    // taken over.
    if (!state.ok() || !state.value().collectionEnabled) {
        engine::Log::Warning(
            fmt::format("Analytics settings broken ({}); collection stays off",
                        state.ok() ? std::string("collectionEnabled missing") : state.error()));
        collectionEnabled_ = false;
        return;
    }
    collectionEnabled_ = *state.value().collectionEnabled;
    instanceId_ = state.value().instanceId;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled_) return;
    engine::Json line = {
        {"event", name}, {"timestampMillis", UnixMillisNow()}, {"parameters", engine::Json::array()}};
    for (const AnalyticsParameter& parameter : parameters) {
        line["parameters"].push_back({{"name", parameter.name}, {"value", ValueJson(parameter.value)}});
    }
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    AppendLine(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collectionEnabled_) return;
    const engine::Json line = {{"userProperty", name}, {"value", value}};
    AppendLine(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    // Takes effect in memory even if the save fails. The id is kept, so switching back on returns
    // the same one.
    collectionEnabled_ = enabled;
    SaveClient();
}

void LocalAnalytics::GetAnalyticsInstanceId(ResultDone<std::string> done) {
    TaskResult<std::string> result = TaskResult<std::string>::Faulted("analytics collection is off");
    if (collectionEnabled_) {
        if (!instanceId_) {
            instanceId_ = NewInstanceId();
            // Saved at once so that the next run can give the same id.
            SaveClient();
        }
        result = TaskResult<std::string>::Completed(*instanceId_);
    }
    // The result is settled before posting, so a later change of the switch does not alter it.
    // Refusals go through the queue too, and an empty callback is skipped.
    MainThreadQueue::Post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalAnalytics::CheckAndFixDependencies(ResultDone<DependencyStatus> done) {
    MainThreadQueue::Post([done = std::move(done)] {
        if (done) done(TaskResult<DependencyStatus>::Completed(DependencyStatus::Available));
    });
}

void LocalAnalytics::SaveClient() const {
    // Both fields are written together, because the text replaces the file and an omitted one
    // would be lost.
    const auto written = engine::Storage::WriteText(
        kClientFile, engine::ToJsonText(ClientState{collectionEnabled_, instanceId_}));
    if (!written.ok()) engine::Log::Warning("Could not save the analytics settings: " + written.error());
}

void LocalAnalytics::AppendLine(const std::string& line) const {
    const auto written = engine::Storage::AppendText(kEventsFile, line + "\n");
    if (!written.ok()) engine::Log::Warning("Could not append to the analytics log: " + written.error());
}

}  // namespace platform
