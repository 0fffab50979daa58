#pragma once

// The board's call into a neighbour that is not in place yet: the map's
// published worlds. It is the one call site of its operation; until the map
// lands, the published-world count answers zero.
class BoardOutsideCalls {
  public:
    BoardOutsideCalls() = delete;

    // MapManager::GetTotalNumWorldsCurrentlyPublished.
    static int TotalNumWorldsCurrentlyPublished();
};
