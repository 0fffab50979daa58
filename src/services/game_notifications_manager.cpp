/*
 * Passes the game's notification calls on to the platform service, which is fetched through
 * Current on each call; the only state kept here is whether Initialize has run.
 */
#include "services/game_notifications_manager.h"

using platform::Notifications;

// Sets the flag after the channels are registered, even for an empty list. The other calls do not
// check it, so keeping the order is up to the caller.
void GameNotificationsManager::Initialize(const std::vector<platform::NotificationChannel>& channels) {
    for (const platform::NotificationChannel& channel : channels) Notifications::Current().RegisterChannel(channel);
    initialized_ = true;
}

platform::NotificationPermissionStatus GameNotificationsManager::PermissionStatus() const {
    return Notifications::Current().PermissionStatus();
}

void GameNotificationsManager::RequestPermission() {
    Notifications::Current().RequestPermission();
}

void GameNotificationsManager::ScheduleNotification(const platform::LocalNotification& notification) {
    Notifications::Current().Schedule(notification);
}

void GameNotificationsManager::CancelAllNotifications() {
    Notifications::Current().CancelAll();
}

std::vector<platform::PendingNotification> GameNotificationsManager::GetPendingNotifications() const {
    return Notifications::Current().Pending();
}

void GameNotificationsManager::OpenSettings() {
    Notifications::Current().OpenSettings();
}
