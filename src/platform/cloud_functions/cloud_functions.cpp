/*
 * Forwards the static calls of CloudFunctions to one ServiceSlot shared by the whole program.
 */
#include "platform/cloud_functions/cloud_functions.h"

#include "platform/cloud_functions/local_cloud_functions.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<CloudFunctions, LocalCloudFunctions>& Slot() {
    // Built on the first call, so even code running during static initialisation finds a
    // constructed slot.
    static ServiceSlot<CloudFunctions, LocalCloudFunctions> slot;
    return slot;
}

}  // namespace

CloudFunctions& CloudFunctions::Current() {
    return Slot().Current();
}

void CloudFunctions::Install(CloudFunctions* cloudFunctions) {
    Slot().Install(cloudFunctions);
}

void CloudFunctions::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
