#pragma once

#include <optional>
#include <string>

#include "platform/analytics/analytics.h"

namespace platform {

// The analytics client of this machine. Each event is one JSON line appended
// to "analytics.jsonl" in the data folder:
//   {"event":"AppOpen","timestampMillis":...,"parameters":[{"name":"freeDiskSpace","value":512},...]}
// and each user property one line {"userProperty":...,"value":...}. Nothing is
// written while collection is off. The collection switch and the instance id
// are kept in "analytics_client.json", so a player who turned collection off
// is not collected at the start of the next run either.
class LocalAnalytics final : public Analytics {
  public:
    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kClientFile = "analytics_client.json";

    LocalAnalytics();

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // Refused (faulted) while collection is off, as the id identifies the player.
    void GetAnalyticsInstanceId(ResultDone<std::string> done) override;
    // Everything the local client needs is here: always available.
    void CheckAndFixDependencies(ResultDone<DependencyStatus> done) override;

    bool collectionEnabled() const { return collectionEnabled_; }

  private:
    void SaveClient() const;
    void AppendLine(const std::string& line) const;

    bool collectionEnabled_ = true;
    std::optional<std::string> instanceId_;
};

}  // namespace platform
