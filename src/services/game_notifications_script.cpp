/*
 * Plans and posts the game's local notifications through the GameNotificationsManager on the same
 * object, and follows a permission request from frame to frame. ScheduleNotifications drives the
 * main path: it asks for permission if that is undecided, cancels the old set, then passes each
 * entry of GameNotificationsSchedule::All() to ScheduleRandomNotification, which picks a text and
 * works out the delivery time. The manager is reached through a handle that Awake fills, so before
 * that, or once the manager is gone, nothing is scheduled.
 */
#include "services/game_notifications_script.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/random.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"
#include "progress/progress_manager.h"
#include "services/game_notifications_schedule.h"

using platform::NotificationPermissionStatus;

void GameNotificationsScript::ResetRunState() {
    instance = nullptr;
}

void GameNotificationsScript::Awake() {
    // When the claim fails, the handle below stays empty and the methods here behave as if there
    // were no manager.
    if (!ClaimPersistentInstance(instance, this)) return;
    notificationsManager = engine::HandleOf(GetComponent<GameNotificationsManager>());
}

void GameNotificationsScript::OnDestroy() {
    ReleaseInstance(instance, this);
}

void GameNotificationsScript::Initialize() {
    DebugConsole::Log("[Notifications] Initializing...");
    if (GameNotificationsManager* manager = Manager()) {
        // Scheduled notifications carry this same channelId, so changing the field after this call
        // would make them name a channel that was not registered here.
        manager->Initialize({{channelId, "Pomberly Notifications", "Notifications for Pomberly game"}});
    }
}

NotificationPermissionStatus GameNotificationsScript::Status() const {
    const GameNotificationsManager* manager = Manager();
    // A missing manager reads as NotRequested, which the callers see as neither determined nor
    // granted.
    return manager != nullptr ? manager->PermissionStatus() : NotificationPermissionStatus::NotRequested;
}

bool GameNotificationsScript::IsNotificationAuthorizationDetermined() const {
    // Also true while a request is pending, so a rescheduling during the wait does not ask a
    // second time.
    return Status() != NotificationPermissionStatus::NotRequested;
}

bool GameNotificationsScript::IsNotificationAuthorizationGranted() const {
    return Status() == NotificationPermissionStatus::Allowed;
}

std::string GameNotificationsScript::GetNotificationAuthorizationStatusDebugString() const {
    return std::string(platform::NotificationPermissionStatusName(Status()));
}

void GameNotificationsScript::RequestNotificationAuthorization() {
    DebugConsole::Log("[Notifications] Requesting Android notification authorization...");
    GameNotificationsManager* manager = Manager();
    // A second call during the wait is dropped here; only the log line above repeats.
    if (manager == nullptr || requestingAuthorization_) return;
    manager->RequestPermission();
    requestingAuthorization_ = true;
}

// The permission request routine: looks once a frame until the answer is in.
void GameNotificationsScript::Update() {
    // Any status but RequestPending ends the wait, even NotRequested from a lost manager, so the
    // flag cannot stay up for good. Clearing it makes the result log once per request.
    if (!requestingAuthorization_ || Status() == NotificationPermissionStatus::RequestPending) return;
    requestingAuthorization_ = false;
    DebugConsole::Log("\n Permission: + " + GetNotificationAuthorizationStatusDebugString() + "\n");
}

void GameNotificationsScript::OpenOsNotificationsSettings() {
    if (GameNotificationsManager* manager = Manager()) manager->OpenSettings();
}

void GameNotificationsScript::ScheduleRandomNotification(const std::vector<NotificationDefinition>& notificationList,
                                                         std::int32_t deliveryAfterSeconds) {
    GameNotificationsManager* manager = Manager();
    if (manager == nullptr || notificationList.empty()) return;
    // The empty list is turned away first because it has no valid index. The pick relies on Range
    // leaving out its upper bound: three texts give index 0, 1 or 2.
    const NotificationDefinition& pick =
        notificationList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(notificationList.size())))];
    // Local now plus the delay is the same moment as UTC now plus the delay;
    // both carry the developer time offset. Delays to a time of day are
    // whole seconds cut down from the clock's fraction, so now is rounded up
    // to land them on it.
    const auto now = std::chrono::seconds{static_cast<std::int64_t>(std::ceil(Helper::getUTCTimeStampMilliseconds() / 1000))};
    // At 08:59:00.3 the delay to 09:00 is 59.7 seconds, cut to 59; now rounds up to 08:59:01, and
    // the sum is exactly 09:00:00.
    const auto delivery = std::chrono::system_clock::time_point{now + std::chrono::seconds{deliveryAfterSeconds}};
    manager->ScheduleNotification(
        {channelId, pick.title, pick.body, kSmallIcon, kLargeIcon, kBadgeNumber, delivery});
}

void GameNotificationsScript::ScheduleOneNotification(const std::string& title, const std::string& alerttext,
                                                      std::int32_t deliveryAfterSeconds) {
    ScheduleRandomNotification({{title, alerttext}}, deliveryAfterSeconds);
}

void GameNotificationsScript::ScheduleNotifications() {
    DebugConsole::Log("[Notifications] Trying to schedule notifications... Authorization Status = " +
                      GetNotificationAuthorizationStatusDebugString());
    // Set before the permission and manager checks, so it is recorded even when nothing ends up
    // scheduled.
    if (ProgressManager* progress = ProgressManager::Instance()) progress->SetHasSentNotificationsBeforeAsTrue();
    // The answer is not awaited: the set below is scheduled in this same call, and Update picks up
    // the result later.
    if (!IsNotificationAuthorizationDetermined()) RequestNotificationAuthorization();
    GameNotificationsManager* manager = Manager();
    if (manager == nullptr) return;
    // Must come before the loop, so that repeated calls replace the pending set instead of adding
    // duplicates to it.
    manager->CancelAllNotifications();
    for (const PlannedNotification& planned : GameNotificationsSchedule::All()) {
        ScheduleRandomNotification(planned.candidates, planned.deliveryAfterSeconds);
    }
    LogPendingNotifications();
}

void GameNotificationsScript::LogPendingNotifications() const {
    const GameNotificationsManager* manager = Manager();
    if (manager == nullptr) return;
    const auto pending = manager->GetPendingNotifications();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto& n = pending[i].notification;
        // The delivery time is floored to whole seconds because fmt's %S would otherwise print the
        // clock's fraction too.
        DebugConsole::Log(fmt::format("[Notifications] Pending Notification {}/{}: {} - {} (scheduled/delivery: {}/{:%Y-%m-%d %H:%M:%S} UTC)",
                                      i + 1, pending.size(), n.title, n.body, pending[i].scheduled ? "True" : "False",
                                      std::chrono::floor<std::chrono::seconds>(n.deliveryTime)));
    }
}
