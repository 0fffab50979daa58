#include "platform/platform_system.h"

#include "engine/core/engine_system.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/cloud_functions/cloud_functions.h"
#include "platform/game_services/cloud_key_value_store.h"
#include "platform/game_services/game_services.h"
#include "platform/main_thread_queue.h"
#include "platform/notifications/notifications.h"
#include "platform/purchasing/purchasing.h"
#include "platform/remote_config/remote_config.h"

namespace platform {
namespace {

// Ahead of input, so that answers are in before the frame's game code runs.
constexpr auto kPlatformOrder = static_cast<engine::SystemOrder>(50);

class PlatformSystem final : public engine::EngineSystem {
  public:
    void OnFrame(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::BeforeUpdate) MainThreadQueue::RunDue();
    }

    void Reset() override {
        // Pending answers first: they may refer to the services dropped below.
        MainThreadQueue::Clear();
        Analytics::ResetRunState();
        Attribution::ResetRunState();
        RemoteConfig::ResetRunState();
        CloudFunctions::ResetRunState();
        GameServices::ResetRunState();
        CloudKeyValueStore::ResetRunState();
        Purchasing::ResetRunState();
        Notifications::ResetRunState();
    }
};

}  // namespace

void InstallPlatformSystem() {
    // Never destroyed: the system registry may be gone when statics unwind.
    static PlatformSystem* const system = new PlatformSystem();
    if (!engine::EngineSystems::IsRegistered(system)) engine::EngineSystems::Register(system, kPlatformOrder);
}

}  // namespace platform
