/*
 * Runs purchases against a transactions file and the "purchasing" section of the service settings.
 * InitiatePurchase checks the request and asks on the sheet, Settle picks the outcome and records
 * a paid transaction, and Deliver hands it to the listener and marks it finished once the answer
 * is Complete. Listener calls are posted to MainThreadQueue, so none is made from inside a call by
 * the game. The file is loaded afresh for each change, while purchaseInFlight_ allows one purchase
 * at a time.
 */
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
    // Turns true only after the listener answers Complete; until then each start delivers the
    // transaction again if its product is registered.
    bool finished = false;
};
POMBERLY_JSON_RECORD(StoredTransaction, transactionId, productId, finished)

struct TransactionsFile {
    // The number last used; Settle raises it before building an id.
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
    // Empty means the settings give no price, and PriceOf then turns to the listing.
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
    // A record is taken whole or not at all: if one field fails to read, the result is a default
    // T, without the fields that were fine.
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
    // The key must follow a point: "laser5" names "shop.laser5" but not "shop.biglaser5". The
    // strict size test comes first so that the index of that point cannot go below zero.
    return productId.size() > key.size() && productId.ends_with(key) &&
           productId[productId.size() - key.size() - 1] == '.';
}

ProductBehaviour BehaviourOf(std::string_view productId) {
    const auto section = ServicesSettings::Section("purchasing");
    if (!section) return {};
    const auto products = section->find("products");
    if (products == section->end() || !products->is_object()) return {};
    for (const auto& [key, value] : products->items()) {
        // The first key that names the product decides; a second one, say the full id beside the
        // short form, is not merged in.
        if (Names(key, productId)) return ReadOr<ProductBehaviour>(value, key);
    }
    return {};
}

// The price the store shows: as services.json sets it, else its listing's.
std::string PriceOf(std::string_view productId) {
    // Falls back in two steps: the settings' price, then the listing's, then "N/A", so the sheet
    // has a text to show.
    return BehaviourOf(productId).price.value_or(LocalStorePrice(productId).value_or("N/A"));
}

std::vector<StartTransaction> TransactionsAtStart() {
    const auto section = ServicesSettings::Section("purchasing");
    if (!section) return {};
    const auto list = section->find("transactionsAtStart");
    if (list == section->end() || !list->is_array()) return {};
    std::vector<StartTransaction> transactions;
    // An entry that cannot be read becomes a record with an empty transactionId, which
    // DeliverUnfinished skips.
    for (const auto& entry : *list) transactions.push_back(ReadOr<StartTransaction>(entry, "transaction"));
    return transactions;
}

// Transaction numbers stay far below where counting on could overflow.
constexpr std::int64_t kMaxTransactionNumber = std::int64_t{1} << 53;

// The store's transactions, or none when the file holds something this run
// may not write over: a file that cannot be read, or a damaged one that could
// not be kept aside.
std::optional<TransactionsFile> LoadTransactions() {
    const auto text = engine::Storage::ReadTextResult(LocalPurchasing::kTransactionsFile);
    if (!text.ok()) {
        // No file yet is the normal first run, so it counts as an empty store and may be written.
        if (text.missing()) return TransactionsFile{};
        // Any other read error may pass, and the file may hold good transactions. Returning none
        // keeps callers from saving an empty list over it.
        if (text.kind() != engine::ErrorKind::Refused) {
            engine::Log::Warning("purchases.json unreadable, left as it is: " + text.error());
            return std::nullopt;
        }
    }
    // A file refused for what it is (too long, not a file) counts as damaged.
    auto file = text.ok() ? engine::FromJsonText<TransactionsFile>(text.value())
                          : engine::Result<TransactionsFile>::Failure(text.kind(), text.error());
    if (!file.ok()) {
        // The damaged file must be set aside before an empty one is returned, because the caller's
        // next save writes to the same name.
        const auto kept = engine::Storage::KeepDamaged(LocalPurchasing::kTransactionsFile);
        if (!kept.ok()) {
            engine::Log::Warning("purchases.json broken (" + file.error() + ") and cannot be kept aside: " + kept.error());
            return std::nullopt;
        }
        engine::Log::Warning("purchases.json broken, kept as " + kept.value() + ": " + file.error());
        return TransactionsFile{};
    }
    // A reference into the loaded file, so the clamped value is what the caller gets: -3 becomes
    // 0, and anything above the maximum becomes the maximum.
    std::int64_t& number = file.value().lastTransactionNumber;
    if (number < 0 || number > kMaxTransactionNumber) {
        const std::int64_t clamped = std::clamp<std::int64_t>(number, 0, kMaxTransactionNumber);
        engine::Log::Warning(fmt::format("purchases.json: lastTransactionNumber {} brought into 0..{}", number,
                                         kMaxTransactionNumber));
        number = clamped;
    }
    return std::move(file).value();
}

bool SaveTransactions(const TransactionsFile& file) {
    const auto written = engine::Storage::WriteText(LocalPurchasing::kTransactionsFile, engine::ToJsonText(file));
    if (!written.ok()) engine::Log::Warning("Could not write purchases.json: " + written.error());
    return written.ok();
}

// The pointer leads into the vector, so it holds only until a transaction is added or removed.
StoredTransaction* Find(TransactionsFile& file, std::string_view transactionId) {
    const auto found = std::find_if(file.transactions.begin(), file.transactions.end(),
                                    [&](const StoredTransaction& t) { return t.transactionId == transactionId; });
    return found == file.transactions.end() ? nullptr : &*found;
}

// Holds only the listener, weakly, so the failure still arrives if the store is gone by then and
// is dropped if the listener is.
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
    // These settings are fixed at the time of the call; the prices are read later, when the posted
    // answer runs.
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
        // Set before the listener is told, so that a purchase started from inside OnInitialized is
        // not refused as unavailable.
        initialized_ = true;
        std::vector<StoreProduct> listed;
        for (const ProductDefinition& product : products_) listed.push_back({product.id, PriceOf(product.id)});
        heard->OnInitialized(listed);
        // Comes after OnInitialized, so the game knows its products before old transactions reach
        // it.
        DeliverUnfinished();
    });
}

// Adds the start transactions from the settings to the file, then posts a delivery for each
// unfinished one of a registered product.
void LocalPurchasing::DeliverUnfinished() {
    std::optional<TransactionsFile> loaded = LoadTransactions();
    if (!loaded) return;
    TransactionsFile& file = *loaded;
    bool added = false;
    for (const StartTransaction& start : TransactionsAtStart()) {
        // An id already in the file is passed over even when finished, so a start transaction that
        // was completed once does not come back on the next run.
        if (start.transactionId.empty() || Find(file, start.transactionId) != nullptr) continue;
        const auto product = std::find_if(products_.begin(), products_.end(),
                                          [&](const ProductDefinition& p) { return Names(start.productId, p.id); });
        if (product == products_.end()) {
            engine::Log::Warning("services.json: transaction " + start.transactionId + " of an unknown product ignored");
            continue;
        }
        // Stores the full registered id, although the settings may use the short form; later
        // lookups by TypeOf compare full ids only.
        file.transactions.push_back({start.transactionId, product->id, false});
        added = true;
    }
    // Saved ahead of the deliveries, because Deliver loads the file again and looks the id up
    // there to mark it finished.
    if (added) SaveTransactions(file);
    for (const StoredTransaction& transaction : file.transactions) {
        // A transaction whose product is not registered stays in the file untouched, and goes out
        // on a later start that registers it.
        if (!transaction.finished && IsRegistered(transaction.productId))
            Deliver({transaction.productId, transaction.transactionId}, 1, false);
    }
}

void LocalPurchasing::Deliver(PurchaseEvent purchase, int framesLater, bool notify) {
    MainThreadQueue::Post(
        [this, alive = std::weak_ptr<bool>(alive_), purchase = std::move(purchase), notify] {
            if (alive.expired()) return;
            // Freed before the game is called, so ProcessPurchase may itself start the next
            // purchase. The comparison keeps the delivery of another product, from a restore for
            // instance, from ending the purchase under way.
            if (purchaseInFlight_ == purchase.productId) purchaseInFlight_.reset();
            auto heard = listener_.lock();
            // Unheard, the transaction stays unfinished for the next start.
            if (!heard) return;
            if (heard->ProcessPurchase(purchase) != PurchaseProcessingResult::Complete) return;
            // Loaded now and not carried over from the time of posting, since other transactions
            // may have been added or finished in between; saving an older copy would lose them.
            std::optional<TransactionsFile> file = LoadTransactions();
            if (!file) return;
            if (StoredTransaction* stored = Find(*file, purchase.transactionId)) {
                stored->finished = true;
                SaveTransactions(*file);
            }
            // Start deliveries and restores pass false, as does autoConfirm, so only a purchase
            // confirmed on the sheet ends with the notice.
            if (notify) LocalPurchaseNotice::Show(LocalStoreTitle(purchase.productId));
        },
        framesLater);
}

// Refusals are answered through the listener one frame later. The order of the checks decides the
// reason: before initialisation every product is reported as PurchasingUnavailable, even an
// unknown one.
void LocalPurchasing::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    if (!initialized_) return PostFailure(listener_, id, PurchaseFailureReason::PurchasingUnavailable, 1);
    if (!IsRegistered(id)) return PostFailure(listener_, id, PurchaseFailureReason::ProductUnavailable, 1);
    if (purchaseInFlight_) return PostFailure(listener_, id, PurchaseFailureReason::ExistingPurchasePending, 1);
    // Held from before the sheet opens until cancellation, failure or delivery; every path that
    // ends the purchase has to reset it, or later ones are refused as ExistingPurchasePending.
    purchaseInFlight_ = id;
    if (Settings().autoConfirm) return Settle(id, false);
    LocalStoreSheet::Show(LocalStoreTitle(id), PriceOf(id), [this, alive = std::weak_ptr<bool>(alive_), id](bool buy) {
        // The sheet is an object of its own and can outlast the store.
        if (alive.expired()) return;
        if (buy) return Settle(id, true);
        purchaseInFlight_.reset();
        PostFailure(listener_, id, PurchaseFailureReason::UserCancelled, 1);
    });
}

void LocalPurchasing::Settle(const std::string& id, bool confirmedOnSheet) {
    const ProductBehaviour behaviour = BehaviourOf(id);
    // Zero or negative settings count as 1, so an answer never falls in the frame that asked for
    // it.
    const int frames = std::max(1, behaviour.deliveryFrames);
    if (behaviour.outcome == "Cancelled" || behaviour.outcome == "Failed") {
        auto reason = PurchaseFailureReason::UserCancelled;
        if (behaviour.outcome == "Failed") {
            const auto named = PurchaseFailureReasonFromName(behaviour.failureReason);
            if (!named) engine::Log::Warning("services.json: unknown failure reason " + behaviour.failureReason);
            reason = named.value_or(PurchaseFailureReason::Unknown);
        }
        // Posted ahead of the failure and for the same frame count, so the purchase counts as
        // pending until its answer is due.
        MainThreadQueue::Post(
            [this, alive = std::weak_ptr<bool>(alive_), id] {
                if (!alive.expired() && purchaseInFlight_ == id) purchaseInFlight_.reset();
            },
            frames);
        return PostFailure(listener_, id, reason, frames);
    }
    if (behaviour.outcome != "Approved")
        engine::Log::Warning("services.json: unknown outcome " + behaviour.outcome + ", Approved used");
    // Paid from here on: the transaction is kept before the game hears of it,
    // and a store that cannot keep it takes no payment.
    std::optional<TransactionsFile> file = LoadTransactions();
    // Ends the purchase when the file cannot be loaded or saved: the product is freed at once and
    // the game hears Unknown on the next frame.
    const auto takeNoPayment = [&] {
        purchaseInFlight_.reset();
        PostFailure(listener_, id, PurchaseFailureReason::Unknown, 1);
    };
    if (!file) return takeNoPayment();
    // At the maximum the number stops rising, and the time in the id is what still tells
    // transactions apart. Below it, a stored 4 gives an id ending in "-5".
    if (file->lastTransactionNumber < kMaxTransactionNumber) ++file->lastTransactionNumber;
    std::string transactionId = fmt::format("local-{}-{}", UnixMillisNow(), file->lastTransactionNumber);
    file->transactions.push_back({transactionId, id, false});
    // Deliver must come after a successful save; otherwise a game closed before the delivery would
    // leave no record to deliver again.
    if (!SaveTransactions(*file)) return takeNoPayment();
    Deliver({id, std::move(transactionId)}, frames, confirmedOnSheet);
}

void LocalPurchasing::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    if (!SupportsRestore()) {
        MainThreadQueue::Post([done = std::move(done)] {
            if (done) done(false, "restoring is switched off in services.json");
        });
        return;
    }
    // value_or returns a temporary by value, and the loop keeps that whole object alive while its
    // member is walked. A file that cannot be loaded gives an empty list.
    for (const StoredTransaction& transaction : LoadTransactions().value_or(TransactionsFile{}).transactions) {
        // Unfinished transactions are left to DeliverUnfinished. TypeOf is empty for an
        // unregistered product, which therefore fails the comparison and is not restored.
        if (transaction.finished && TypeOf(transaction.productId) == ProductType::NonConsumable)
            Deliver({transaction.productId, transaction.transactionId}, 1, false);
    }
    // Posted after the deliveries, for the callers' sake: done reports that the restore was handed
    // on, and the game's answers to the purchases do not change its result.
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

// An empty result doubles as "not registered", which is what IsRegistered tests.
std::optional<ProductType> LocalPurchasing::TypeOf(std::string_view productId) const {
    for (const ProductDefinition& product : products_) {
        if (product.id == productId) return product.type;
    }
    return std::nullopt;
}

}  // namespace platform
