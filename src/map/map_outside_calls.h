#pragma once

namespace engine {
class GameObject;
}

// The map's call into the timed events that are not in place yet: the
// seasonal and butterfly markers on the next level's button. Until the
// timed event manager exists, no event runs, so both markers stay hidden.
class MapOutsideCalls {
  public:
    MapOutsideCalls() = delete;

    static void UpdateLevelButtonEventMarkers(engine::GameObject* seasonalEventStamp,
                                              engine::GameObject* butterflyEventSymbol, bool isDeactivated);
};
