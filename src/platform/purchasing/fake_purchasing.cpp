/*
 * Plays the store's side of a purchase from scripted fields and records what happened. Initialize
 * and InitiatePurchase only post their answers to MainThreadQueue, and Deliver is the path by
 * which new, unfinished and restored purchases reach the listener. A Complete answer moves a
 * transaction out of unfinished, and into owned for a non-consumable.
 */
#include "platform/purchasing/fake_purchasing.h"

#include <algorithm>
#include <utility>

#include "platform/main_thread_queue.h"

namespace platform {

void FakePurchasing::Initialize(std::weak_ptr<StoreListener> listener, const std::vector<ProductDefinition>& products) {
    listener_ = std::move(listener);
    registered = products;
    MainThreadQueue::Post([this, alive = std::weak_ptr<bool>(alive_)] {
        // The posted call may outlive the fake; alive must be tested before any member is touched.
        if (alive.expired()) return;
        auto heard = listener_.lock();
        if (!heard) return;
        if (!initializes) {
            heard->OnInitializeFailed(initializeFailure, std::nullopt);
            return;
        }
        std::vector<StoreProduct> listed;
        for (const ProductDefinition& product : registered) {
            const auto price = prices.find(product.id);
            // Without a set price, "shop.gems" is listed as "Lgems". An id with no point is used
            // whole, because npos + 1 wraps to 0.
            listed.push_back({product.id, price != prices.end()
                                              ? price->second
                                              : "L" + product.id.substr(product.id.rfind('.') + 1)});
        }
        heard->OnInitialized(listed);
        for (const PurchaseEvent& purchase : std::vector<PurchaseEvent>(unfinished)) Deliver(purchase);
    });
}

void FakePurchasing::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    purchasesStarted.push_back(id);
    const auto failure = failures.find(id);
    if (failure != failures.end()) {
        // Captures the listener instead of this, so the failure needs no alive check.
        MainThreadQueue::Post([listener = listener_, id, reason = failure->second] {
            if (auto heard = listener.lock()) heard->OnPurchaseFailed(id, reason);
        });
        return;
    }
    // The number is raised before use, so the first transaction is "fake-1".
    PurchaseEvent purchase{id, "fake-" + std::to_string(++transactionNumber_)};
    unfinished.push_back(purchase);
    Deliver(purchase);
}

void FakePurchasing::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    if (restoreSupported) {
        for (const PurchaseEvent& purchase : owned) Deliver(purchase);
    }
    MainThreadQueue::Post([done = std::move(done), ok = restoreSupported] {
        if (done) done(ok, ok ? "" : "not supported");
    });
}

void FakePurchasing::Deliver(const PurchaseEvent& purchase) {
    MainThreadQueue::Post([this, alive = std::weak_ptr<bool>(alive_), purchase] {
        if (alive.expired()) return;
        auto heard = listener_.lock();
        if (!heard) return;
        const PurchaseProcessingResult result = heard->ProcessPurchase(purchase);
        if (loseAnswers || result != PurchaseProcessingResult::Complete) return;
        const auto pending = std::find_if(unfinished.begin(), unfinished.end(), [&](const PurchaseEvent& p) {
            return p.transactionId == purchase.transactionId;
        });
        // A restored purchase, or a second delivery of one already finished, finds no entry here.
        // That keeps it from being recorded as finished or added to owned twice.
        if (pending == unfinished.end()) return;
        unfinished.erase(pending);
        finishedTransactionIds.push_back(purchase.transactionId);
        const bool nonConsumable = std::any_of(registered.begin(), registered.end(), [&](const ProductDefinition& p) {
            return p.id == purchase.productId && p.type == ProductType::NonConsumable;
        });
        if (nonConsumable) owned.push_back(purchase);
    });
}

}  // namespace platform
