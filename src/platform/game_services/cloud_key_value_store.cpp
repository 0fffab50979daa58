/*
 * Gives callers one shared key-value store by passing the static calls on to a ServiceSlot.
 */
#include "platform/game_services/cloud_key_value_store.h"

#include "platform/game_services/local_cloud_key_value_store.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<CloudKeyValueStore, LocalCloudKeyValueStore>& Slot() {
    // All three calls below reach this same object, so a store set by Install is what Current then
    // asks for.
    static ServiceSlot<CloudKeyValueStore, LocalCloudKeyValueStore> slot;
    return slot;
}

}  // namespace

CloudKeyValueStore& CloudKeyValueStore::Current() {
    return Slot().Current();
}

void CloudKeyValueStore::Install(CloudKeyValueStore* store) {
    Slot().Install(store);
}

void CloudKeyValueStore::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
