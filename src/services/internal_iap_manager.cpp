/*
 * Carries a purchase from the catalogue into the player's progress. The constructor fills the
 * catalogue, InitializeStore registers it, and the store answers through OnInitialized or
 * OnInitializeFailed. After OnPurchaseClicked the store reports back through OnPurchaseFailed or
 * ProcessPurchase; the latter has Grant save goods and revenue together, then ScheduleFollowUps
 * queue the success action, the events and the blocker's removal. Transaction ids kept in
 * ProgressManager link deliveries, so a purchase whose id is already recorded is not granted
 * again.
 */
#include "services/internal_iap_manager.h"

#include <utility>

#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "platform/main_thread_queue.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::size_t kFailureReasonMaxLength = 90;

#if defined(__APPLE__)
constexpr const char* kPlatformName = "OSXPlayer";
#elif defined(_WIN32)
constexpr const char* kPlatformName = "WindowsPlayer";
#else
constexpr const char* kPlatformName = "LinuxPlayer";
#endif

void SetBlocker(bool status) {
    if (UIManager::instance != nullptr) UIManager::instance->SetBlocker(status, false);
}

std::string ItemNotFound(std::string_view productId) {
    return "ERROR: Could not find IAP catalog item " + std::string(productId);
}

}  // namespace

internalIAPManager::internalIAPManager() {
    BuildCatalogue();
}

// Static and handed a shared pointer because the listener must already be owned by one;
// ScheduleFollowUps relies on that ownership too, through weak_from_this.
void internalIAPManager::InitializeStore(const std::shared_ptr<internalIAPManager>& self) {
    std::vector<platform::ProductDefinition> products;
    for (const IAPCatalogItem& item : self->iapCatalogItems_) products.push_back({item.productId, item.productType});
    platform::Purchasing::Current().Initialize(self, products);
}

// Scans in catalogue order and returns the first match. The pointer leads into iapCatalogItems_,
// so it stays valid only while that vector is unchanged; an unknown id gives null without a log
// entry.
const internalIAPManager::IAPCatalogItem* internalIAPManager::GetCatalogItem(std::string_view productId) const {
    for (const IAPCatalogItem& item : iapCatalogItems_) {
        if (item.productId == productId) return &item;
    }
    return nullptr;
}

std::int32_t internalIAPManager::GetItemDefaultPriceInUSDCents(std::string_view identifier) const {
    if (const IAPCatalogItem* item = GetCatalogItem(identifier)) return item->defaultPriceInUSDCents;
    DebugConsole::LogError(ItemNotFound(identifier));
    return 0;
}

std::optional<std::string> internalIAPManager::GetItemLocalizedPriceString(std::string_view productId) const {
    const auto price = localizedPrices_.find(std::string(productId));
    if (price == localizedPrices_.end()) return std::nullopt;
    return price->second;
}

// Unlike the price in cents, the quantity is refused until OnInitialized has run, although both
// come from the catalogue.
std::int32_t internalIAPManager::GetItemQuantity(std::string_view productId) const {
    if (!initialized_) {
        DebugConsole::LogWarning("Cannot get quantity, store not initialized");
        return 0;
    }
    if (const IAPCatalogItem* item = GetCatalogItem(productId)) return item->quantity;
    DebugConsole::LogError(ItemNotFound(productId));
    return 0;
}

void internalIAPManager::setOnComplete(const std::string& productId, std::function<void()> action) {
    onComplete_[productId] = std::move(action);
}

void internalIAPManager::OnPurchaseClicked(const std::string& productId) {
    DebugConsole::Log("Attempting to initiate purchase " + productId);
    // Up first: a store that reports a failure at once then takes it down again.
    SetBlocker(true);
    platform::Purchasing::Current().InitiatePurchase(productId);
}

void internalIAPManager::RestorePurchases() {
    if (!initialized_) {
        DebugConsole::LogWarning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    platform::Purchasing& store = platform::Purchasing::Current();
    if (!store.SupportsRestore()) {
        DebugConsole::LogWarning(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                          kPlatformName);
        return;
    }
    DebugConsole::Log("RestorePurchases started ...");
    // The callback only logs the outcome and captures nothing, so it does not depend on this
    // manager still existing.
    store.RestoreTransactions([](bool succeeded, const std::string& reason) {
        if (succeeded)
            DebugConsole::Log("Restoration process succeeded.");
        else
            DebugConsole::LogWarning("Restoration process failed. Reason: " + reason);
    });
}

void internalIAPManager::OnInitialized(const std::vector<platform::StoreProduct>& products) {
    // A repeated initialisation drops the prices of products that are no longer listed.
    localizedPrices_.clear();
    for (const platform::StoreProduct& product : products) localizedPrices_[product.id] = product.localizedPriceString;
    initialized_ = true;
    DebugConsole::Log("Initialized iap successfully");
}

void internalIAPManager::OnInitializeFailed(platform::InitializationFailureReason /*reason*/,
                                            const std::optional<std::string>& message) {
    DebugConsole::LogError("Initializing iap FAILED with message: " + message.value_or("N/A"));
}

// Tells three cases apart. A recorded transaction id is not granted again. Remove-ads, when
// already owned, is granted under an unrecorded id but without revenue or events. Anything else is
// granted, booked and reported.
platform::PurchaseProcessingResult internalIAPManager::ProcessPurchase(const platform::PurchaseEvent& purchase) {
    const std::string& id = purchase.productId;
    DebugConsole::Log("Starting to process purchase " + id);
    ProgressManager* progress = ProgressManager::Instance();
    // Without a progress store nothing can be saved, so the purchase is left open at the store.
    if (progress == nullptr) return platform::PurchaseProcessingResult::Pending;
    // Read before Grant runs, so that it describes the player's state ahead of this delivery.
    const bool repeatedRemoveAds =
        id == std::string(kApplicationId) + ".removeads" && progress->GetRemoveAdsAlreadyPurchased();
    // An empty id cannot identify a delivery, so such a purchase is treated as not granted before.
    const bool grantedBefore = !purchase.transactionId.empty() && progress->HasPurchaseTransaction(purchase.transactionId);
    GrantOutcome outcome;
    if (grantedBefore) {
        DebugConsole::Log("Transaction " + purchase.transactionId + " was granted before, not again");
        progress->SetIsBuyer(true);
        outcome.saved = true;
    } else {
        outcome = Grant(purchase, !repeatedRemoveAds);
    }
    ScheduleFollowUps(id, !grantedBefore, !grantedBefore && !repeatedRemoveAds, outcome.firstPaidPurchase);
    DebugConsole::Log("Done processing purchase " + id);
    // Finished at the store only once the grant is on disk; otherwise the
    // store delivers it again at the next start, and its id, saved with the
    // grant or not at all, decides whether it is granted then.
    return outcome.saved ? platform::PurchaseProcessingResult::Complete : platform::PurchaseProcessingResult::Pending;
}

internalIAPManager::GrantOutcome internalIAPManager::Grant(const platform::PurchaseEvent& purchase, bool bookRevenue) {
    ProgressManager* progress = ProgressManager::Instance();
    GrantOutcome outcome;
    // Changes up to ReleaseWrites are held back as one write, so the transaction id and the goods
    // are saved together. The caller must have checked that ProgressManager exists.
    progress->HoldWrites();
    if (!purchase.transactionId.empty()) progress->AddPurchaseTransaction(purchase.transactionId);
    const IAPCatalogItem* item = GetCatalogItem(purchase.productId);
    if (item != nullptr) {
        item->OnPurchaseComplete();
    } else {
        DebugConsole::LogError(ItemNotFound(purchase.productId));
    }
    progress->SetIsBuyer(true);
    if (bookRevenue) {
        const std::int32_t cents = item != nullptr ? item->defaultPriceInUSDCents : 0;
        // Must be tested before the cents are added. With a total of 0 and an item of 499 cents it
        // is true and the total becomes 499, so the next purchase finds it false; an item of 0
        // cents does not count as the first.
        outcome.firstPaidPurchase = cents > 0 && progress->GetCumulativeRevenueUSDCents() == 0;
        progress->AddToCumulativeRevenueUSDCents(cents);
    }
    outcome.saved = progress->ReleaseWrites();
    return outcome;
}

void internalIAPManager::ScheduleFollowUps(const std::string& productId, bool granted, bool sendEvents,
                                           bool firstPaidPurchase) {
    std::function<void()> action;
    if (granted) {
        // Moved out and erased so that the action serves one delivery only. When granted is false
        // it stays registered.
        const auto pending = onComplete_.find(productId);
        if (pending != onComplete_.end()) {
            action = std::move(pending->second);
            onComplete_.erase(pending);
        }
    }
    platform::MainThreadQueue::Post([action = std::move(action)] {
        if (action) action();
    });
    // Posted after the success action. The weak pointer lets the manager be destroyed in between:
    // the events are then dropped, but the blocker still comes down.
    platform::MainThreadQueue::Post(
        [self = weak_from_this(), productId, sendEvents, firstPaidPurchase] {
            if (auto manager = self.lock(); manager && sendEvents) manager->SendRevenueEvents(productId, firstPaidPurchase);
            SetBlocker(false);
        });
}

void internalIAPManager::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) {
    const std::string reasonName = platform::PurchaseFailureReasonName(reason);
    DebugConsole::LogWarning("Received a purchase failed event for " + productId + "with reason " + reasonName);
    SetBlocker(false);
    // The blocker is already lowered here; without a product id there is no price to look up and
    // no event to send.
    if (productId.empty()) return;
    // Cents to dollars: 499 becomes about 4.99. An id outside the catalogue logs an error and is
    // reported with 0.
    const float value = static_cast<float>(GetItemDefaultPriceInUSDCents(productId)) * 0.01f;
    FirebaseHelper::Log("PurchaseFailed", {FirebaseHelper::FirebaseParameter("reason", reasonName.substr(0, kFailureReasonMaxLength)),
                                           FirebaseHelper::FirebaseParameter("skuName", productId),
                                           FirebaseHelper::FirebaseParameter("value", static_cast<double>(value))});
}
