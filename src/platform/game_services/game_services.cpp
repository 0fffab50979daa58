/*
 * Connects the static calls of GameServices to a single shared ServiceSlot.
 */
#include "platform/game_services/game_services.h"

#include "platform/game_services/local_game_services.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<GameServices, LocalGameServices>& Slot() {
    // The language guarantees one construction even when first callers race; it does not guard
    // later use of the slot.
    static ServiceSlot<GameServices, LocalGameServices> slot;
    return slot;
}

}  // namespace

GameServices& GameServices::Current() {
    return Slot().Current();
}

void GameServices::Install(GameServices* gameServices) {
    Slot().Install(gameServices);
}

void GameServices::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
