#include "platform/purchasing/local_purchasing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/main_thread_queue.h"
#include "platform/purchasing/local_store_prices.h"
#include "platform/purchasing/local_store_sheet.h"
#include "platform/services_settings.h"
#include "platform/utc_now.h"

namespace platform {
namespace {

struct StoredTransaction {
    std::string transactionId;
    std::string productId;
    bool finished = false;
};
POMBERLY_JSON_RECORD(StoredTransaction, transactionId, productId, finished)

struct TransactionsFile {
    std::int64_t lastTransactionNumber = 0;
    std::vector<StoredTransaction> transactions;
};
POMBERLY_JSON_RECORD(TransactionsFile, lastTransactionNumber, transactions)

struct StoreSettings {
    bool initializes = true;
    std::string initializeFailure = "PurchasingUnavailable";
    bool restoreSupported = false;
    bool autoConfirm = false;
};
POMBERLY_JSON_RECORD(StoreSettings, initializes, initializeFailure, restoreSupported, autoConfirm)

struct ProductBehaviour {
    std::string outcome = "Approved";
    std::string failureReason = "Unknown";
    int deliveryFrames = 1;
    std::optional<std::string> price;
};
POMBERLY_JSON_RECORD(ProductBehaviour, outcome, failureReason, deliveryFrames, price)

struct StartTransaction {
    std::string transactionId;
    std::string productId;
};
POMBERLY_JSON_RECORD(StartTransaction, transactionId, productId)

template <class T>
T ReadOr(const engine::Json& json, std::string_view what) {
    auto read = engine::FromJson<T>(json);
    if (read.ok()) return std::move(read).value();
    engine::Log::Warning(fmt::format("services.json: purchasing {} ignored: {}", what, read.error()));
    return T{};
}

StoreSettings Settings() {
    const auto section = ServicesSettings::Section("purchasing");
    return section ? ReadOr<StoreSettings>(*section, "settings") : StoreSettings{};
}

// A settings key names a product by its full id or by its last part.
bool Names(std::string_view key, std::string_view productId) {
    if (key == productId) return true;
    return productId.size() > key.size() && productId.ends_with(key) &&
           productId[productId.size() - key.size() - 1] == '.';
}

ProductBehaviour BehaviourOf(std::string_view productId) {
    const auto section = ServicesSettings::Section("purchasing");
    if (!section) return {};
    const auto products = section->find("products");
    if (products == section->end() || !products->is_object()) return {};
    for (const auto& [key, value] : products->items()) {
        if (Names(key, productId)) return ReadOr<ProductBehaviour>(value, key);
    }
    return {};
}

// The price the store shows: as services.json sets it, else its listing's.
std::string PriceOf(std::string_view productId) {
    return BehaviourOf(productId).price.value_or(LocalStorePrice(productId).value_or("N/A"));
}

std::vector<StartTransaction> TransactionsAtStart() {
    const auto section = ServicesSettings::Section("purchasing");
    if (!section) return {};
    const auto list = section->find("transactionsAtStart");
    if (list == section->end() || !list->is_array()) return {};
    std::vector<StartTransaction> transactions;
    for (const auto& entry : *list) transactions.push_back(ReadOr<StartTransaction>(entry, "transaction"));
    return transactions;
}

TransactionsFile LoadTransactions() {
    const auto text = engine::Storage::ReadTextResult(LocalPurchasing::kTransactionsFile);
    if (!text.ok()) {
        if (!text.missing()) engine::Log::Warning("purchases.json unreadable: " + text.error());
        return {};
    }
    auto file = engine::FromJsonText<TransactionsFile>(text.value());
    if (!file.ok()) {
        engine::Log::Warning("purchases.json broken, its transactions are forgotten: " + file.error());
        return {};
    }
    return std::move(file).value();
}

void SaveTransactions(const TransactionsFile& file) {
    const auto written = engine::Storage::WriteText(LocalPurchasing::kTransactionsFile, engine::ToJsonText(file));
    if (!written.ok()) engine::Log::Warning("Could not write purchases.json: " + written.error());
}

StoredTransaction* Find(TransactionsFile& file, std::string_view transactionId) {
    const auto found = std::find_if(file.transactions.begin(), file.transactions.end(),
                                    [&](const StoredTransaction& t) { return t.transactionId == transactionId; });
    return found == file.transactions.end() ? nullptr : &*found;
}

void PostFailure(const std::weak_ptr<StoreListener>& listener, std::string productId, PurchaseFailureReason reason,
                 int framesLater) {
    MainThreadQueue::Post(
        [listener, productId = std::move(productId), reason] {
            if (auto heard = listener.lock()) heard->OnPurchaseFailed(productId, reason);
        },
        framesLater);
}

}  // namespace

void LocalPurchasing::Initialize(std::weak_ptr<StoreListener> listener, const std::vector<ProductDefinition>& products) {
    listener_ = std::move(listener);
    products_ = products;
    const StoreSettings settings = Settings();
    MainThreadQueue::Post([this, alive = std::weak_ptr<bool>(alive_), settings] {
        if (alive.expired()) return;
        auto heard = listener_.lock();
        if (!heard) return;
        if (!settings.initializes) {
            const auto reason = InitializationFailureReasonFromName(settings.initializeFailure);
            heard->OnInitializeFailed(reason.value_or(InitializationFailureReason::PurchasingUnavailable),
                                      "store initialisation switched off in services.json");
            return;
        }
        initialized_ = true;
        std::vector<StoreProduct> listed;
        for (const ProductDefinition& product : products_) listed.push_back({product.id, PriceOf(product.id)});
        heard->OnInitialized(listed);
        DeliverUnfinished();
    });
}

void LocalPurchasing::DeliverUnfinished() {
    TransactionsFile file = LoadTransactions();
    bool added = false;
    for (const StartTransaction& start : TransactionsAtStart()) {
        if (start.transactionId.empty() || Find(file, start.transactionId) != nullptr) continue;
        const auto product = std::find_if(products_.begin(), products_.end(),
                                          [&](const ProductDefinition& p) { return Names(start.productId, p.id); });
        if (product == products_.end()) {
            engine::Log::Warning("services.json: transaction " + start.transactionId + " of an unknown product ignored");
            continue;
        }
        file.transactions.push_back({start.transactionId, product->id, false});
        added = true;
    }
    if (added) SaveTransactions(file);
    for (const StoredTransaction& transaction : file.transactions) {
        if (!transaction.finished && IsRegistered(transaction.productId))
            Deliver({transaction.productId, transaction.transactionId}, 1, false);
    }
}

void LocalPurchasing::Deliver(PurchaseEvent purchase, int framesLater, bool notify) {
    MainThreadQueue::Post(
        [this, alive = std::weak_ptr<bool>(alive_), purchase = std::move(purchase), notify] {
            if (alive.expired()) return;
            if (purchaseInFlight_ == purchase.productId) purchaseInFlight_.reset();
            auto heard = listener_.lock();
            // Unheard, the transaction stays unfinished for the next start.
            if (!heard) return;
            if (heard->ProcessPurchase(purchase) != PurchaseProcessingResult::Complete) return;
            TransactionsFile file = LoadTransactions();
            if (StoredTransaction* stored = Find(file, purchase.transactionId)) {
                stored->finished = true;
                SaveTransactions(file);
            }
            if (notify) LocalPurchaseNotice::Show(LocalStoreTitle(purchase.productId));
        },
        framesLater);
}

void LocalPurchasing::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    if (!initialized_) return PostFailure(listener_, id, PurchaseFailureReason::PurchasingUnavailable, 1);
    if (!IsRegistered(id)) return PostFailure(listener_, id, PurchaseFailureReason::ProductUnavailable, 1);
    if (purchaseInFlight_) return PostFailure(listener_, id, PurchaseFailureReason::ExistingPurchasePending, 1);
    purchaseInFlight_ = id;
    if (Settings().autoConfirm) return Settle(id, false);
    LocalStoreSheet::Show(LocalStoreTitle(id), PriceOf(id), [this, alive = std::weak_ptr<bool>(alive_), id](bool buy) {
        if (alive.expired()) return;
        if (buy) return Settle(id, true);
        purchaseInFlight_.reset();
        PostFailure(listener_, id, PurchaseFailureReason::UserCancelled, 1);
    });
}

void LocalPurchasing::Settle(const std::string& id, bool confirmedOnSheet) {
    const ProductBehaviour behaviour = BehaviourOf(id);
    const int frames = std::max(1, behaviour.deliveryFrames);
    if (behaviour.outcome == "Cancelled" || behaviour.outcome == "Failed") {
        auto reason = PurchaseFailureReason::UserCancelled;
        if (behaviour.outcome == "Failed") {
            const auto named = PurchaseFailureReasonFromName(behaviour.failureReason);
            if (!named) engine::Log::Warning("services.json: unknown failure reason " + behaviour.failureReason);
            reason = named.value_or(PurchaseFailureReason::Unknown);
        }
        MainThreadQueue::Post(
            [this, alive = std::weak_ptr<bool>(alive_), id] {
                if (!alive.expired() && purchaseInFlight_ == id) purchaseInFlight_.reset();
            },
            frames);
        return PostFailure(listener_, id, reason, frames);
    }
    if (behaviour.outcome != "Approved")
        engine::Log::Warning("services.json: unknown outcome " + behaviour.outcome + ", Approved used");
    // Paid from here on: the transaction is kept before the game hears of it.
    TransactionsFile file = LoadTransactions();
    const std::int64_t number = ++file.lastTransactionNumber;
    std::string transactionId = fmt::format("local-{}-{}", UnixMillisNow(), number);
    file.transactions.push_back({transactionId, id, false});
    SaveTransactions(file);
    Deliver({id, std::move(transactionId)}, frames, confirmedOnSheet);
}

void LocalPurchasing::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    if (!SupportsRestore()) {
        MainThreadQueue::Post([done = std::move(done)] {
            if (done) done(false, "restoring is switched off in services.json");
        });
        return;
    }
    for (const StoredTransaction& transaction : LoadTransactions().transactions) {
        if (transaction.finished && TypeOf(transaction.productId) == ProductType::NonConsumable)
            Deliver({transaction.productId, transaction.transactionId}, 1, false);
    }
    MainThreadQueue::Post([done = std::move(done)] {
        if (done) done(true, "");
    });
}

bool LocalPurchasing::SupportsRestore() const {
    return Settings().restoreSupported;
}

bool LocalPurchasing::IsRegistered(std::string_view productId) const {
    return TypeOf(productId).has_value();
}

std::optional<ProductType> LocalPurchasing::TypeOf(std::string_view productId) const {
    for (const ProductDefinition& product : products_) {
        if (product.id == productId) return product.type;
    }
    return std::nullopt;
}

}  // namespace platform
