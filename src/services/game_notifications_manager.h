#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// One channel of the local notifications.
struct GameNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// The local-notifications facility on the notifications object. Only the
// channel registration exists so far; scheduling comes with the reminders.
class GameNotificationsManager : public engine::Component {
  public:
    void Initialize(std::vector<GameNotificationChannel> channels);

    bool initialized() const { return initialized_; }
    const std::vector<GameNotificationChannel>& channels() const { return channels_; }

  private:
    bool initialized_ = false;
    std::vector<GameNotificationChannel> channels_;
};
