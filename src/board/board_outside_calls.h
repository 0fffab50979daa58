#pragma once

// The board's calls into neighbours that are not in place yet: the analytics
// facade's events, the notification scheduler, the map's published worlds and
// the root object's session start. Each is the one call site of its
// operation; until the neighbour lands it answers none (or zero) and does
// nothing.
class BoardOutsideCalls {
  public:
    BoardOutsideCalls() = delete;

    // FirebaseHelper::Log("AppClose", {"sessionLengthInSeconds", seconds}).
    static void SendAppClose(double sessionLengthInSeconds);
    // FirebaseHelper::LogAppOpenEvents.
    static void SendAppOpenEvents();
    // GameNotificationsScript::ScheduleNotifications.
    static void ScheduleNotifications();
    // MapManager::GetTotalNumWorldsCurrentlyPublished.
    static int TotalNumWorldsCurrentlyPublished();
    // GameManager::instance->timeAtOpen, read and written.
    static double TimeAtOpen();
    static void SetTimeAtOpen(double realtimeSinceStartup);
};
