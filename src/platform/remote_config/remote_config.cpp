#include "platform/remote_config/remote_config.h"

#include "platform/remote_config/local_remote_config.h"
#include "platform/service_slot.h"

namespace platform {
namespace {

ServiceSlot<RemoteConfig, LocalRemoteConfig>& Slot() {
    static ServiceSlot<RemoteConfig, LocalRemoteConfig> slot;
    return slot;
}

}  // namespace

RemoteConfig& RemoteConfig::Current() {
    return Slot().Current();
}

void RemoteConfig::Install(RemoteConfig* remoteConfig) {
    Slot().Install(remoteConfig);
}

void RemoteConfig::ResetRunState() {
    Slot().Reset();
}

}  // namespace platform
