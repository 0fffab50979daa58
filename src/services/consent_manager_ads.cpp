// The ad-consent steps of a build with an ad network, and the region check
// that decides whether a player must be asked at all.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/routine.h"
#include "engine/device/locale.h"
#include "frame/debug_console.h"
#include "services/consent_manager.h"

namespace {

// The EU members, the United Kingdom under both its codes.
constexpr std::array<std::string_view, 29> kEuRegionCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "UK", "GB"};

engine::Routine RunAfterRealDelay(std::function<void()> OnComplete) {
    co_await engine::WaitSecondsRealtime(0.25f);
    OnComplete();
}

}  // namespace

void ConsentManager::RequestAttAuthorization(std::function<void()> OnComplete) {
    OnComplete();
}

void ConsentManager::HandleAdConsent(std::function<void()> OnComplete, bool /*isFirstLaunch*/) {
    OnComplete();
}

void ConsentManager::PassAdConsentInformation(bool /*outcome*/) {}

void ConsentManager::ExecuteWithDelay(std::function<void()> OnComplete) {
    StartRoutine(RunAfterRealDelay(std::move(OnComplete)));
}

bool ConsentManager::IsEuUser() {
    std::string region = engine::Locale::RegionCode();
    DebugConsole::Log("Detected user region code: " + region);
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::find(kEuRegionCodes.begin(), kEuRegionCodes.end(), region) != kEuRegionCodes.end();
}
