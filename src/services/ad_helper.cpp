/*
 * Routes ad requests to the networks in adProviders, tried in the order they were added, so an
 * earlier network wins when several are ready. A network is a set of optional callbacks plus two
 * placement maps, and the helpers here treat a missing callback as "no" or skip the call.
 * Interstitial and rewarded preloading share one routine, and so do the preload checks, with
 * pointers to members choosing the fields. An interstitial show moves lastShownTimestamp, which
 * the frequency cap reads; a rewarded show neither reads nor moves it.
 */
#include "services/ad_helper.h"

#include <utility>

#include "frame/apps_flyer_object.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/text_form.h"

namespace {

// Returns copies in the map's sorted key order, so a caller can walk them while a callback changes
// the mapping itself.
std::vector<std::string> KeysOf(const std::map<std::string, std::string>& mapping) {
    std::vector<std::string> keys;
    for (const auto& [placement, id] : mapping) keys.push_back(placement);
    return keys;
}

bool Serves(const std::map<std::string, std::string>& mapping, const std::string& placement) {
    return mapping.contains(placement);
}

// Calling an empty std::function throws, so the callback is tested first; a network that cannot
// answer counts as not ready.
bool Asks(const std::function<bool(const std::string&)>& question, const std::string& placement) {
    return question && question(placement);
}

void SendAttribution(const std::string& network, const char* adType, const std::string& placement) {
    // The list alternates parameter names and values, so a new entry has to be added as a pair.
    if (AppsFlyerObject::instance != nullptr)
        AppsFlyerObject::instance->LogEvent(
            "ad_showed", {"network", network, "ad_type", adType, "ad_placement", placement});
}

// Preloads every placement of every network; the two kinds differ only in
// their fields and log texts.
void PreloadAll(bool forceRecache, std::map<std::string, std::string> AdHelper::AdProvider::*mapping,
                std::function<bool(const std::string&)> AdHelper::AdProvider::*isPreloaded,
                std::function<void(const std::string&)> AdHelper::AdProvider::*preload, const char* startedText,
                const char* skippedText) {
    // The callbacks run inside this loop over the vector itself, so they must not add or remove
    // networks: that would invalidate the iteration.
    for (AdHelper::AdProvider& provider : AdHelper::adProviders) {
        for (const std::string& placement : KeysOf(provider.*mapping)) {
            // A network without an isPreloaded callback lands here on each call, as if
            // forceRecache were set.
            if (!Asks(provider.*isPreloaded, placement) || forceRecache) {
                if (provider.*preload) (provider.*preload)(placement);
                DebugConsole::Log(std::string(startedText) + provider.name + " placement " + placement);
            } else {
                DebugConsole::Log(std::string(skippedText) + provider.name + " placement " + placement);
            }
        }
    }
}

bool AnyPreloaded(const std::string& adPlacement, std::map<std::string, std::string> AdHelper::AdProvider::*mapping,
                  std::function<bool(const std::string&)> AdHelper::AdProvider::*isPreloaded, const char* kind) {
    DebugConsole::Log("[ADS] Checking preload status for " + adPlacement);
    // The loop does not stop at the first yes, so the log shows the state of each network that
    // serves the placement. With no such network the answer stays false.
    bool preloaded = false;
    for (const AdHelper::AdProvider& provider : AdHelper::adProviders) {
        if (!Serves(provider.*mapping, adPlacement)) continue;
        const bool answer = Asks(provider.*isPreloaded, adPlacement);
        DebugConsole::Log("[ADS] " + provider.name + " placement " + adPlacement + " " + kind +
                          (answer ? " is preloaded." : " is NOT preloaded."));
        preloaded = preloaded || answer;
    }
    return preloaded;
}

}  // namespace

std::vector<std::string> AdHelper::AdProvider::GetImplementedInterstitialPlacements() const {
    return KeysOf(interstitialPlacementMapping);
}

std::vector<std::string> AdHelper::AdProvider::GetImplementedRewardedPlacements() const {
    return KeysOf(rewardedPlacementMapping);
}

// Looks in the interstitial map only. A placement missing there gives an empty string, and find is
// used because operator[] would insert the key and cannot run on a const map.
std::string AdHelper::AdProvider::GetAdProvidersPlacementId(const std::string& adPlacement) const {
    const auto entry = interstitialPlacementMapping.find(adPlacement);
    return entry != interstitialPlacementMapping.end() ? entry->second : std::string();
}

// Clearing the vector leaves pointers from GetAdProviderByName dangling, so fetch them again after
// a reset.
void AdHelper::ResetRunState() {
    lastShownTimestamp = 0;
    adProviders.clear();
}

std::int32_t AdHelper::GetAdFreqCapInSeconds() { return freqCapDefaultValue; }

// Goes to zero and then negative once the cap has run out, so callers test for a value above 0.
// With the last show at 1000 and the clock at 1100 it gives 135 + 1000 - 1100 = 35.
std::int64_t AdHelper::TimeLeftInFreqCap() {
    return std::int64_t{freqCapDefaultValue} + lastShownTimestamp - Helper::getUTCTimeStamp();
}

// With no interstitial shown yet, lastShownTimestamp is 0 and the result is the whole UTC
// timestamp, far above the cap.
std::int64_t AdHelper::GetSecondsSinceLastAdShowCalled() {
    return std::int64_t{Helper::getUTCTimeStamp()} - lastShownTimestamp;
}

// The pointer refers to an element of adProviders and stays valid only until the vector grows or
// is cleared.
AdHelper::AdProvider* AdHelper::GetAdProviderByName(std::string_view name) {
    for (AdProvider& provider : adProviders) {
        if (provider.name == name) return &provider;
    }
    return nullptr;
}

void AdHelper::PreloadInterstitialPlacements(bool forceRecache) {
    DebugConsole::Log("[ADS] Preloading all interstitial ads...");
    PreloadAll(forceRecache, &AdProvider::interstitialPlacementMapping, &AdProvider::IsPreloadedInterstitial,
               &AdProvider::PreloadInterstitial, "[ADS] Preload started for ",
               "[ADS] Preload skipped (already preloaded) for ");
}

void AdHelper::PreloadRewardedPlacements(bool forceRecache) {
    DebugConsole::Log("[ADS] Preloading all rewarded ads...");
    PreloadAll(forceRecache, &AdProvider::rewardedPlacementMapping, &AdProvider::IsPreloadedRewarded,
               &AdProvider::PreloadRewarded, "[ADS] Preload rewarded started for ",
               "[ADS] Preload rewarded skipped (already preloaded) for ");
}

bool AdHelper::IsInterstitialPlacementPreloaded(const std::string& adPlacement) {
    return AnyPreloaded(adPlacement, &AdProvider::interstitialPlacementMapping, &AdProvider::IsPreloadedInterstitial,
                        "interstitial");
}

bool AdHelper::IsRewardedPlacementPreloaded(const std::string& adPlacement) {
    return AnyPreloaded(adPlacement, &AdProvider::rewardedPlacementMapping, &AdProvider::IsPreloadedRewarded,
                        "rewarded");
}

// Three ways out, each running OnComplete once before returning: blocked by the cap, shown, or
// nothing ready. OnComplete does not wait for the ad to close, so it must not be taken as a sign
// that an ad was seen.
void AdHelper::ShowInterstitial(const std::string& adPlacement, const std::function<void()>& OnComplete) {
    DebugConsole::Log("[ADS] Show ad function called...");
    const std::int32_t now = Helper::getUTCTimeStamp();
    const auto complete = [&OnComplete] {
        if (OnComplete) OnComplete();
    };
    // The difference is taken in 64 bits so it cannot overflow. After a show at 1000, a call at
    // 1134 is blocked (134 < 135) and one at 1135 goes through.
    if (std::int64_t{now} - lastShownTimestamp < freqCapDefaultValue) {
        DebugConsole::Log("[ADS] Frequency cap (" + TextForm(freqCapDefaultValue) + " s) blocked ad show event!");
        complete();
        return;
    }
    for (AdProvider& provider : adProviders) {
        // Both tests are needed: a network may report a placement as ready that its interstitial
        // map does not list, and such a network is passed over here.
        if (!Serves(provider.interstitialPlacementMapping, adPlacement) ||
            !Asks(provider.IsPreloadedInterstitial, adPlacement))
            continue;
        DebugConsole::Log("[ADS] Success! Showing a preloaded ad from " + provider.name + " placement " + adPlacement);
        // Set only when a network is chosen, so blocked or failed requests do not extend the cap.
        // It holds the time of the request, not the time the ad closes.
        lastShownTimestamp = now;
        // Copied before the network's callback runs, so the reports below do not read provider
        // again if the callback changes adProviders.
        const std::string network = provider.name;
        if (provider.ShowInterstitial) provider.ShowInterstitial(adPlacement);
        SendAttribution(network, "interstitial", adPlacement);
        FirebaseHelper::Log("AdShowed", {FirebaseHelper::FirebaseParameter("adNetwork", network),
                                         FirebaseHelper::FirebaseParameter("adType", "interstitial"),
                                         FirebaseHelper::FirebaseParameter("adPlacement", adPlacement)});
        complete();
        return;
    }
    DebugConsole::LogWarning("[ADS] Failed! No ads preloaded for " + adPlacement);
    complete();
}

void AdHelper::ShowRewarded(std::function<void()> onRewardGiven, const std::string& adPlacement) {
    DebugConsole::Log("[ADS] Show rewarded ad function called for placement " + adPlacement);
    for (AdProvider& provider : adProviders) {
        // Any network that has the placement ready, whether or not its map lists it.
        if (!Asks(provider.IsPreloadedRewarded, adPlacement)) continue;
        DebugConsole::Log("[ADS] Success! Showing a preloaded rewarded ad from " + provider.name +
                          " with placement " + adPlacement);
        const std::string network = provider.name;
        // Moving inside the loop is sound because this branch returns, so no later pass can see
        // the emptied function.
        if (provider.ShowRewarded) provider.ShowRewarded(std::move(onRewardGiven), adPlacement);
        SendAttribution(network, "rewarded", adPlacement);
        FirebaseHelper::Log("AdShowed", {FirebaseHelper::FirebaseParameter("network", network),
                                         FirebaseHelper::FirebaseParameter("ad_type", "rewarded"),
                                         FirebaseHelper::FirebaseParameter("ad_placement", adPlacement)});
        return;
    }
    // No reward callback runs on this path; the caller learns nothing beyond the log line.
    DebugConsole::LogWarning("[ADS] Failed! No rewarded ads preloaded.");
}
