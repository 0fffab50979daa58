#pragma once

// The screens' and notifications' calls into the world map, which is not in
// place yet: each is the one call site of its map operation. Until the map
// lands no world counts as available or published, so the locked-area popup
// reads as "Coming Soon" and no new-levels notice is scheduled.
class MapOutsideCalls {
  public:
    MapOutsideCalls() = delete;

    // MapManager::GetHighestAvailableWorld.
    static int HighestAvailableWorld();
    // MapManager::GetTotalNumWorldsCurrentlyPublished.
    static int TotalNumWorldsCurrentlyPublished();
    // The worlds built into the game (MapManager::worldLevelCounts).
    static int TotalNumWorldsInBinary();
};
