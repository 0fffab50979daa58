#pragma once

#include <cstddef>

#include "platform/attribution/attribution.h"

namespace platform {

// The attribution client of this machine. Once started, each event is one
// JSON line appended to "attribution.jsonl" in the data folder:
//   {"event":"af_level_achieved","timestampMillis":...,"anonymized":false,"values":{"af_level":"12",...}}
// Events sent before the start are dropped, as the client is not running yet.
// The installation's device id is made on first use, "<unix millis>-<19 digits>",
// and kept in "attribution_id.txt" so it stays the same across runs.
class LocalAttribution final : public Attribution {
  public:
    static constexpr const char* kEventsFile = "attribution.jsonl";
    static constexpr const char* kDeviceIdFile = "attribution_id.txt";
    // The ids this client draws are 33 characters; a longer file is no id of
    // ours and is kept aside (as a damaged copy) for a new one.
    static constexpr std::size_t kMaxDeviceIdBytes = 128;

    void SetIsDebug(bool enabled) override { debug_ = enabled; }
    void InitSdk(std::string_view devKey, std::string_view appId) override;
    void StartSdk() override;
    void SendEvent(std::string_view name, const AttributionValues& values) override;
    void AnonymizeUser(bool anonymize) override { anonymized_ = anonymize; }
    void Log(std::string_view method, std::string_view text) override;
    std::string GetDeviceId() override;

  private:
    bool debug_ = false;
    bool initialized_ = false;
    bool started_ = false;
    bool anonymized_ = false;
};

}  // namespace platform
