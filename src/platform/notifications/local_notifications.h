#pragma once

#include <vector>

#include "platform/notifications/notifications.h"

namespace platform {

// The local notifications of this machine. Nothing pops up on the desktop;
// instead the registered channels, the permission and the pending list live
// in "notifications.json" in the data folder, rewritten whole (atomically) on
// every change, so a tester reads there what is scheduled:
//   {"permission": "Allowed", "channels": [{"id": ..., "name": ..., "description": ...}],
//    "pending": [{"title": ..., "body": ..., "deliveryTimeUtc": "2026-06-02T09:05:00Z",
//                 "deliveryTimeLocal": "2026-06-02T11:05:00", "deliveryUnixSeconds": ..., ...}]}
// The delivery's Unix seconds are what is read back; the two texts are for
// reading. Editing "permission" and then opening the settings is how a tester
// changes the answer later, as a player would in the system's settings.
// The answer to a permission request is scripted by "services.json":
//   {"notifications": {"permissionAnswer": "Denied", "answerAfterFrames": 30}}
// ("Allowed" after one frame when nothing is set).
class LocalNotifications final : public Notifications {
  public:
    static constexpr const char* kStateFile = "notifications.json";

    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermissionStatus PermissionStatus() const override { return permission_; }
    void RequestPermission() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::vector<PendingNotification> Pending() const override { return pending_; }
    void OpenSettings() override;

  private:
    void Load();
    void Save() const;

    NotificationPermissionStatus permission_ = NotificationPermissionStatus::NotRequested;
    std::vector<NotificationChannel> channels_;
    std::vector<PendingNotification> pending_;
    // The file exists but could not be read: it is never written over.
    bool unreadable_ = false;
};

}  // namespace platform
