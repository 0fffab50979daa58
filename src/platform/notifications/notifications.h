#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The operating system's answer on notifications for the application.
enum class NotificationPermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
};

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status);
std::optional<NotificationPermissionStatus> NotificationPermissionStatusFromName(std::string_view name);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

// One local notification as it is handed over for delivery.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    int badgeNumber = 0;
    std::chrono::system_clock::time_point deliveryTime{};

    bool operator==(const LocalNotification&) const = default;
};

// One entry of the pending list: the notification, and whether the system
// holds it for delivery.
struct PendingNotification {
    LocalNotification notification;
    bool scheduled = true;

    bool operator==(const PendingNotification&) const = default;
};

// The operating system's local notifications for the application: channels,
// the permission, and the notifications waiting for their delivery time.
class Notifications {
  public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermissionStatus PermissionStatus() const = 0;
    // Asks the player; the status reads RequestPending until the answer
    // arrives on a later frame.
    virtual void RequestPermission() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<PendingNotification> Pending() const = 0;
    // The system's notification settings of the application.
    virtual void OpenSettings() = 0;

    // The installed service, else the local one.
    static Notifications& Current();
    // Not owned; nullptr goes back to the local service.
    static void Install(Notifications* notifications);
    static void ResetRunState();
};

}  // namespace platform
