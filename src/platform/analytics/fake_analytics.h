#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/analytics.h"
#include "platform/reply_script.h"

namespace platform {

// Analytics for tests: records every call and answers the asynchronous ones as
// scripted (by default: available, and the id "fake-instance-id", next frame).
// Install it with Analytics::Install(&fake).
class FakeAnalytics final : public Analytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool operator==(const Event&) const = default;
    };

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void GetAnalyticsInstanceId(ResultDone<std::string> done) override;
    void CheckAndFixDependencies(ResultDone<DependencyStatus> done) override;

    // Events and user properties are recorded whatever the collection switch says.
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<bool> collectionSwitches;
    int instanceIdRequests = 0;
    int dependencyChecks = 0;

    ReplyScript<TaskResult<std::string>> instanceIdReplies{
        TaskResult<std::string>::Completed("fake-instance-id")};
    ReplyScript<TaskResult<DependencyStatus>> dependencyReplies{
        TaskResult<DependencyStatus>::Completed(DependencyStatus::Available)};
};

}  // namespace platform
