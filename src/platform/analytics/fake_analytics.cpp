/*
 * Stores what callers send in public lists and counters, and passes callbacks to the reply
 * scripts.
 */
#include "platform/analytics/fake_analytics.h"

namespace platform {

void FakeAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // The name is copied into an owned string, since the view may not outlive the call.
    events.push_back({std::string(name), parameters});
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties.emplace_back(std::string(name), std::string(value));
}

void FakeAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionSwitches.push_back(enabled);
}

void FakeAnalytics::GetAnalyticsInstanceId(ResultDone<std::string> done) {
    // Counted before the reply is handed on, whichever result is scripted.
    ++instanceIdRequests;
    instanceIdReplies.Answer(std::move(done));
}

void FakeAnalytics::CheckAndFixDependencies(ResultDone<DependencyStatus> done) {
    ++dependencyChecks;
    dependencyReplies.Answer(std::move(done));
}

}  // namespace platform
