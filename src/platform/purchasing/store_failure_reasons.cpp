#include "platform/purchasing/store_failure_reasons.h"

#include <array>
#include <cstddef>
#include <utility>

namespace platform {
namespace {

template <class Enum>
using NameTable = std::pair<Enum, const char*>;

constexpr std::array<NameTable<PurchaseFailureReason>, 8> kPurchaseFailureNames{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

constexpr std::array<NameTable<InitializationFailureReason>, 3> kInitializationFailureNames{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

template <class Enum, std::size_t N>
const char* NameIn(const std::array<NameTable<Enum>, N>& table, Enum value) {
    for (const auto& [entry, name] : table) {
        if (entry == value) return name;
    }
    return "Unknown";
}

template <class Enum, std::size_t N>
std::optional<Enum> ValueIn(const std::array<NameTable<Enum>, N>& table, std::string_view name) {
    for (const auto& [entry, known] : table) {
        if (name == known) return entry;
    }
    return std::nullopt;
}

}  // namespace

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    return NameIn(kPurchaseFailureNames, reason);
}

std::optional<PurchaseFailureReason> PurchaseFailureReasonFromName(std::string_view name) {
    return ValueIn(kPurchaseFailureNames, name);
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    return NameIn(kInitializationFailureNames, reason);
}

std::optional<InitializationFailureReason> InitializationFailureReasonFromName(std::string_view name) {
    return ValueIn(kInitializationFailureNames, name);
}

}  // namespace platform
