#pragma once

// The board's calls into neighbours that are not in place yet: the
// notification scheduler and the map's published worlds. Each is the one call
// site of its operation; until the neighbour lands, scheduling does nothing
// and the published-world count answers zero.
class BoardOutsideCalls {
  public:
    BoardOutsideCalls() = delete;

    // GameNotificationsScript::ScheduleNotifications.
    static void ScheduleNotifications();
    // MapManager::GetTotalNumWorldsCurrentlyPublished.
    static int TotalNumWorldsCurrentlyPublished();
};
