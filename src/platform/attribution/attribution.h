#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Values of one attribution event, keys distinct, in the sender's order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// The install-attribution client.
class Attribution {
  public:
    virtual ~Attribution() = default;

    virtual void SetIsDebug(bool enabled) = 0;
    // The developer key and app id come from the build's settings; they are
    // never logged or written anywhere.
    virtual void InitSdk(std::string_view devKey, std::string_view appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    // The client's own log, for texts its callbacks hand over.
    virtual void Log(std::string_view method, std::string_view text) = 0;
    // The id the service knows this installation by, shown to support.
    virtual std::string GetDeviceId() = 0;

    // The installed client, else the local one.
    static Attribution& Current();
    // Not owned; nullptr goes back to the local client.
    static void Install(Attribution* attribution);
    static void ResetRunState();
};

}  // namespace platform
