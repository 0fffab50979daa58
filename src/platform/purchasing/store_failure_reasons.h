#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Why the store refused or broke off a purchase.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// Why the store could not initialise.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char* PurchaseFailureReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> PurchaseFailureReasonFromName(std::string_view name);
const char* InitializationFailureReasonName(InitializationFailureReason reason);
std::optional<InitializationFailureReason> InitializationFailureReasonFromName(std::string_view name);

}  // namespace platform
