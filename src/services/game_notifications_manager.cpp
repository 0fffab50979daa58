#include "services/game_notifications_manager.h"

#include <utility>

void GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
    channels_ = std::move(channels);
    initialized_ = true;
}
