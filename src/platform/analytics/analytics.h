#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_parameter.h"
#include "platform/task.h"

namespace platform {

// What the dependency check of the analytics client found; only Available
// lets the game use its outside services.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// The analytics client. Whether it collects is the player's consent; while
// collection is off, events and user properties are dropped.
class Analytics {
  public:
    virtual ~Analytics() = default;

    // Parameters are kept in the given order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The id of this installation, answered on a later frame.
    virtual void GetAnalyticsInstanceId(ResultDone<std::string> done) = 0;
    // Whether the client's dependencies are in place, answered on a later frame.
    virtual void CheckAndFixDependencies(ResultDone<DependencyStatus> done) = 0;

    // The installed client, else the local one.
    static Analytics& Current();
    // Not owned; nullptr goes back to the local client.
    static void Install(Analytics* analytics);
    static void ResetRunState();
};

}  // namespace platform
