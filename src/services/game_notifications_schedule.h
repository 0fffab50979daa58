#pragma once

#include <vector>

#include "services/game_notification_definition.h"

// What the local notifications should be right now, read from the progress
// store, the map and the event calendar at the moment of the call (a state
// read earlier may be stale). Each group in its own function, in the order
// they are scheduled.
class GameNotificationsSchedule {
  public:
    GameNotificationsSchedule() = delete;

    // Every notification, in scheduling order.
    static std::vector<PlannedNotification> All();

    // The one daily-gift reminder: the wheel's next spin, or its unlock.
    static PlannedNotification DailyGiftReminder();
    // Nine picks from the come-back texts, over eight weeks.
    static std::vector<PlannedNotification> ComeBackReminders();
    // The come-back texts the player's progress allows.
    static std::vector<GameNotificationDefinition> ComeBackCandidates();
    // When the next world is published; none when there is nothing to wait for.
    static std::vector<PlannedNotification> NewLevels();
    // Next month's daily puzzles, once they are unlocked.
    static std::vector<PlannedNotification> DailyPuzzles();
    // Start and end notices of the timed events.
    static std::vector<PlannedNotification> TimedEvents();
};
