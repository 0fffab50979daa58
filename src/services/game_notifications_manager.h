#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/notifications/notifications.h"

// The local-notifications facility on the notifications object: the game's
// side of the system's notifications (channels, permission, scheduling,
// cancelling and the pending list), reached through the platform service.
class GameNotificationsManager : public engine::Component {
  public:
    void Initialize(const std::vector<platform::NotificationChannel>& channels);

    bool initialized() const { return initialized_; }

    platform::NotificationPermissionStatus PermissionStatus() const;
    void RequestPermission();
    void ScheduleNotification(const platform::LocalNotification& notification);
    void CancelAllNotifications();
    std::vector<platform::PendingNotification> GetPendingNotifications() const;
    void OpenSettings();

  private:
    bool initialized_ = false;
};
