/*
 * Gives the program one shared attribution client, with LocalAttribution as the fallback type; the
 * three static methods forward to the same slot.
 */
#include "platform/attribution/attribution.h"

#include "platform/attribution/local_attribution.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<Attribution, LocalAttribution>& Slot() {
    // Created on first use, then kept for later calls.
    static ServiceSlot<Attribution, LocalAttribution> slot;
    return slot;
}

}  // namespace

Attribution& Attribution::Current() {
    return Slot().Current();
}

void Attribution::Install(Attribution* attribution) {
    Slot().Install(attribution);
}

void Attribution::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
