/*
 * Reports one completed purchase to analytics: each call logs "InAppPurchase", and a first paid
 * purchase also goes to AppsFlyer when both AppsFlyerObject and ProgressManager exist. The deltas
 * are worked out from the product id's text and the catalogue, and nothing here changes the saved
 * progress.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/scene_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"
#include "services/iap_manager.h"
#include "services/internal_iap_manager.h"

namespace {

std::string Lowered(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character passes
    // through unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void internalIAPManager::SendRevenueEvents(const std::string& productId, bool firstPaidPurchase) const {
    // The item is looked up first so that an unknown id gives 0 without the error the price getter
    // would log.
    const std::int32_t cents = GetCatalogItem(productId) != nullptr ? GetItemDefaultPriceInUSDCents(productId) : 0;
    const std::string& activeScene = engine::SceneManager::ActiveSceneName();
    const std::string lowered = Lowered(productId);
    // Searches the lower-cased id, so kind must be lower case. An id ending in ".removeads" with
    // quantity 1 gives removeAdsDelta 1, while kinds absent from the id give 0. Before the store
    // is initialised a matching kind gives 0 as well.
    const auto delta = [&](const char* kind) -> std::int64_t {
        return lowered.find(kind) != std::string::npos ? GetItemQuantity(productId) : 0;
    };
    const std::string location = IAPManager::instance != nullptr ? IAPManager::instance->purchaseLocation : "N/A";
    FirebaseHelper::Log("InAppPurchase",
                        {FirebaseHelper::FirebaseParameter("spinDelta", delta("spin")),
                         FirebaseHelper::FirebaseParameter("laserDelta", delta("laser")),
                         FirebaseHelper::FirebaseParameter("removeAdsDelta", delta("removeads")),
                         FirebaseHelper::FirebaseParameter("bubblePassDelta", delta("bubblepass")),
                         FirebaseHelper::FirebaseParameter("skuName", productId),
                         FirebaseHelper::FirebaseParameter("priceInUSDCents", std::int64_t{cents}),
                         FirebaseHelper::FirebaseParameter(
                             "priceInUSD", static_cast<double>(static_cast<float>(cents) * 0.01f)),
                         FirebaseHelper::FirebaseParameter("purchaseScene", activeScene.empty() ? "N/A" : activeScene),
                         FirebaseHelper::FirebaseParameter("purchaseLocation", location)});
    if (!firstPaidPurchase) return;
    ProgressManager* progress = ProgressManager::Instance();
    if (AppsFlyerObject::instance != nullptr && progress != nullptr) {
        AppsFlyerObject::instance->LogEvent(
            "af_first_purchase", {"highest_level_completed", std::to_string(progress->GetHighestCompletedLevel())});
    }
}
