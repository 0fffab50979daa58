/*
 * Gives the program one shared access point to its analytics client, with LocalAnalytics as the
 * fallback type, and turns dependency results into text. Current, Install and ResetRunState all
 * work on the same slot.
 */
#include "platform/analytics/analytics.h"

#include "platform/analytics/local_analytics.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<Analytics, LocalAnalytics>& Slot() {
    // Built on the first call, so it does not depend on the initialisation order of other statics.
    static ServiceSlot<Analytics, LocalAnalytics> slot;
    return slot;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached for a value outside the enumerators; with no default case, compilers can warn when a
    // new status is not handled.
    return "UnavailableOther";
}

Analytics& Analytics::Current() {
    return Slot().Current();
}

void Analytics::Install(Analytics* analytics) {
    Slot().Install(analytics);
}

void Analytics::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
