#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/attribution/attribution.h"

namespace platform {

// Attribution for tests: records every call in order. Install it with
// Attribution::Install(&fake).
class FakeAttribution final : public Attribution {
  public:
    struct Event {
        std::string name;
        AttributionValues values;
        bool operator==(const Event&) const = default;
    };

    void SetIsDebug(bool enabled) override;
    void InitSdk(std::string_view devKey, std::string_view appId) override;
    void StartSdk() override;
    void SendEvent(std::string_view name, const AttributionValues& values) override;
    void AnonymizeUser(bool anonymize) override;
    void Log(std::string_view method, std::string_view text) override;
    std::string GetDeviceId() override { return deviceId; }

    // Every call as "SetIsDebug(false)", "InitSdk", "StartSdk", "SendEvent(name)",
    // "AnonymizeUser(true)", "Log(method: text)".
    std::vector<std::string> calls;
    std::vector<Event> events;
    std::string devKey;
    std::string appId;
    std::string deviceId = "1700000000000-1234567890123456789";
};

}  // namespace platform
