#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/game_notification_definition.h"
#include "services/game_notifications_manager.h"

// The game's local notifications. A persistent singleton on the object the
// root object creates on its first frame, beside the notifications manager.
// Every rescheduling asks for the permission when it was never decided,
// cancels what is pending and schedules a fresh set (the schedule is
// GameNotificationsSchedule's); it also answers the game's permission
// questions. Notifications go out whatever the answer: a denied permission
// only means the system shows nothing.
class GameNotificationsScript : public engine::Component {
  public:
    using NotificationDefinition = GameNotificationDefinition;

    static inline GameNotificationsScript* instance = nullptr;

    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";
    static constexpr int kBadgeNumber = 1;

    engine::Handle<GameNotificationsManager> notificationsManager;
    std::string channelId = "pb-notifications";

    // Registers the game's one channel.
    void Initialize();

    void ScheduleNotifications();
    // One uniform pick of the engine's generator from the (non-empty) list.
    void ScheduleRandomNotification(const std::vector<NotificationDefinition>& notificationList,
                                    std::int32_t deliveryAfterSeconds);
    void ScheduleOneNotification(const std::string& title, const std::string& alerttext,
                                 std::int32_t deliveryAfterSeconds);

    bool IsNotificationAuthorizationDetermined() const;
    bool IsNotificationAuthorizationGranted() const;
    bool NotificationsAllowed() const { return IsNotificationAuthorizationGranted(); }
    std::string GetNotificationAuthorizationStatusDebugString() const;
    void RequestNotificationAuthorization();
    void OpenOsNotificationsSettings();

    // Whether a permission request is waiting for its answer.
    bool isRequestingAuthorization() const { return requestingAuthorization_; }

    // Start-of-run state: no notifications object.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    GameNotificationsManager* Manager() const { return notificationsManager.Get(); }
    platform::NotificationPermissionStatus Status() const;
    void LogPendingNotifications() const;

    bool requestingAuthorization_ = false;
};
