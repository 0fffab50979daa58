#pragma once

// The board's call into a neighbour that is not in place yet: the
// notification scheduler. It is the one call site of its operation; until the
// neighbour lands, scheduling does nothing.
class BoardOutsideCalls {
  public:
    BoardOutsideCalls() = delete;

    // GameNotificationsScript::ScheduleNotifications.
    static void ScheduleNotifications();
};
