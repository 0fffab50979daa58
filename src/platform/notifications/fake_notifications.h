#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/notifications.h"

namespace platform {

// Notifications for tests: records every call in order ("RegisterChannel(id)",
// "RequestPermission", "Schedule(title)", "CancelAll", "OpenSettings") and
// keeps the pending list. A permission request turns `permission` into
// RequestPending and, `answerAfterFrames` frames later, into `answer`.
// Install it with Notifications::Install(&fake).
class FakeNotifications final : public Notifications {
  public:
    ~FakeNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermissionStatus PermissionStatus() const override { return permission; }
    void RequestPermission() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::vector<PendingNotification> Pending() const override { return pending; }
    void OpenSettings() override;

    std::vector<std::string> calls;
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> pending;
    NotificationPermissionStatus permission = NotificationPermissionStatus::NotRequested;
    NotificationPermissionStatus answer = NotificationPermissionStatus::Allowed;
    int answerAfterFrames = 1;

  private:
    // Lets a posted answer that arrives after the fake is gone do nothing.
    std::shared_ptr<FakeNotifications*> self_ = std::make_shared<FakeNotifications*>(this);
};

}  // namespace platform
