/*
 * Turns permission statuses into text and back through one table, and forwards the static service
 * calls to a single slot. Installing, reading and resetting the service therefore act on the same
 * state.
 */
#include "platform/notifications/notifications.h"

#include <array>
#include <utility>

#include "platform/notifications/local_notifications.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<Notifications, LocalNotifications>& Slot() {
    // Built on the first call, so code running during static initialisation can already reach it.
    static ServiceSlot<Notifications, LocalNotifications> slot;
    return slot;
}

constexpr std::array<std::pair<NotificationPermissionStatus, std::string_view>, 6> kStatusNames{{
    {NotificationPermissionStatus::NotRequested, "NotRequested"},
    {NotificationPermissionStatus::Allowed, "Allowed"},
    {NotificationPermissionStatus::Denied, "Denied"},
    {NotificationPermissionStatus::DeniedDontAskAgain, "DeniedDontAskAgain"},
    {NotificationPermissionStatus::RequestPending, "RequestPending"},
    {NotificationPermissionStatus::NotificationsBlockedForApp, "NotificationsBlockedForApp"},
}};

}  // namespace

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status) {
    for (const auto& [value, name] : kStatusNames) {
        if (value == status) return name;
    }
    // Reached only by a value that has no row in the table, such as one cast from an integer.
    return "NotRequested";
}

std::optional<NotificationPermissionStatus> NotificationPermissionStatusFromName(std::string_view name) {
    for (const auto& [value, text] : kStatusNames) {
        if (text == name) return value;
    }
    // Matching is exact, so "allowed" with a small letter yields no status.
    return std::nullopt;
}

Notifications& Notifications::Current() {
    return Slot().Current();
}

void Notifications::Install(Notifications* notifications) {
    Slot().Install(notifications);
}

void Notifications::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
