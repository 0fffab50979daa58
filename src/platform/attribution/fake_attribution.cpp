/*
 * Turns the calls it receives into text lines in `calls`, and keeps the full arguments of InitSdk
 * and SendEvent in separate fields. No order is enforced: an event sent before StartSdk is
 * recorded just like one sent after it.
 */
#include "platform/attribution/fake_attribution.h"

#include <fmt/format.h>

namespace platform {

void FakeAttribution::SetIsDebug(bool enabled) {
    calls.push_back(fmt::format("SetIsDebug({})", enabled));
}

void FakeAttribution::InitSdk(std::string_view key, std::string_view id) {
    // The arguments are left out of the call text; a second call overwrites the first pair.
    calls.emplace_back("InitSdk");
    devKey = key;
    appId = id;
}

void FakeAttribution::StartSdk() {
    calls.emplace_back("StartSdk");
}

void FakeAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
    calls.push_back(fmt::format("SendEvent({})", name));
    events.push_back({std::string(name), values});
}

void FakeAttribution::AnonymizeUser(bool anonymize) {
    calls.push_back(fmt::format("AnonymizeUser({})", anonymize));
}

void FakeAttribution::Log(std::string_view method, std::string_view text) {
    calls.push_back(fmt::format("Log({}: {})", method, text));
}

}  // namespace platform
