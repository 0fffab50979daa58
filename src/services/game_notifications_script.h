#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/game_notifications_manager.h"

// The game's local notifications. A persistent singleton on the object the
// root object creates on its first frame, beside the notifications manager.
// Only the channel set-up exists so far; the reminders come with the
// notification schedule.
class GameNotificationsScript : public engine::Component {
  public:
    static inline GameNotificationsScript* instance = nullptr;

    engine::Handle<GameNotificationsManager> notificationsManager;
    std::string channelId = "pb-notifications";

    // Registers the game's one channel.
    void Initialize();

    // Start-of-run state: no notifications object.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
