#pragma once

// The notification schedule's calls into the world map, which is not in
// place yet: each is the one call site of its map operation. Until the map
// lands no world counts as available or published, so no new-levels notice
// is scheduled.
class NotificationsOutsideCalls {
  public:
    NotificationsOutsideCalls() = delete;

    // MapManager::GetHighestAvailableWorld.
    static int HighestAvailableWorld();
    // MapManager::GetTotalNumWorldsCurrentlyPublished.
    static int TotalNumWorldsCurrentlyPublished();
    // The worlds built into the game (MapManager::worldLevelCounts).
    static int TotalNumWorldsInBinary();
};
