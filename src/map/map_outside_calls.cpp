/*
 * Hides both event markers of a level button whatever the flag says; a null marker is skipped, so
 * a button may lack either one.
 */
#include "map/map_outside_calls.h"

#include "engine/core/game_object.h"

void MapOutsideCalls::UpdateLevelButtonEventMarkers(engine::GameObject* seasonalEventStamp,
                                                    engine::GameObject* butterflyEventSymbol, bool /*isDeactivated*/) {
    if (seasonalEventStamp != nullptr) seasonalEventStamp->SetActive(false);
    if (butterflyEventSymbol != nullptr) butterflyEventSymbol->SetActive(false);
}
