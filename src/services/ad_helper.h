#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The registry of ad networks: preloading, an interstitial show under a
// frequency cap and a rewarded show, each reported to analytics and
// attribution. The game registers no network, so every show finds nothing
// preloaded; a network plugs in by adding itself to adProviders.
class AdHelper {
  public:
    // One network, filled by whoever registers it.
    struct AdProvider {
        std::string name;
        // From the game's placement name to the network's placement id; the
        // keys are the placements the network serves.
        std::map<std::string, std::string> interstitialPlacementMapping;
        std::map<std::string, std::string> rewardedPlacementMapping;
        std::function<void()> InitInterstitial;
        std::function<void()> InitRewarded;
        std::function<void(const std::string&)> PreloadInterstitial;
        std::function<void(const std::string&)> PreloadRewarded;
        std::function<bool(const std::string&)> IsPreloadedInterstitial;
        std::function<bool(const std::string&)> IsPreloadedRewarded;
        std::function<void(const std::string&)> ShowInterstitial;
        std::function<void(std::function<void()>, const std::string&)> ShowRewarded;

        std::vector<std::string> GetImplementedInterstitialPlacements() const;
        std::vector<std::string> GetImplementedRewardedPlacements() const;
        std::string GetAdProvidersPlacementId(const std::string& adPlacement) const;
    };

    AdHelper() = delete;

    // Seconds that must pass between two interstitials.
    static constexpr std::int32_t freqCapDefaultValue = 135;
    // UTC seconds of the last interstitial shown; 0 at start.
    static inline std::int32_t lastShownTimestamp = 0;
    static inline std::vector<AdProvider> adProviders;

    static std::int32_t GetAdFreqCapInSeconds();
    static std::int64_t TimeLeftInFreqCap();
    static std::int64_t GetSecondsSinceLastAdShowCalled();
    // The first network of that name, or null.
    static AdProvider* GetAdProviderByName(std::string_view name);

    static void PreloadInterstitialPlacements(bool forceRecache);
    static void PreloadRewardedPlacements(bool forceRecache);
    static bool IsInterstitialPlacementPreloaded(const std::string& adPlacement);
    static bool IsRewardedPlacementPreloaded(const std::string& adPlacement);

    // Shows a preloaded interstitial unless the cap blocks it; OnComplete runs at once in every case.
    static void ShowInterstitial(const std::string& adPlacement, const std::function<void()>& OnComplete);
    // Shows a preloaded rewarded ad; the network runs onRewardGiven when the reward is earned.
    static void ShowRewarded(std::function<void()> onRewardGiven, const std::string& adPlacement);

    // Start-of-run state: no network, no interstitial shown.
    static void ResetRunState();
};
