#include "services/game_notifications_script.h"

#include "frame/debug_console.h"
#include "frame/persistent_singleton.h"

void GameNotificationsScript::ResetRunState() {
    instance = nullptr;
}

void GameNotificationsScript::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
    notificationsManager = engine::HandleOf(GetComponent<GameNotificationsManager>());
}

void GameNotificationsScript::OnDestroy() {
    ReleaseInstance(instance, this);
}

void GameNotificationsScript::Initialize() {
    DebugConsole::Log("[Notifications] Initializing...");
    if (GameNotificationsManager* manager = notificationsManager.Get()) {
        manager->Initialize({{channelId, "Pomberly Notifications", "Notifications for Pomberly game"}});
    }
}
