#include "frame/game_manager.h"

GameManager* GameManager::instance = nullptr;

void GameManager::ResetRunState() {
    instance = nullptr;
}

void GameManager::Awake() {
    if (instance == nullptr) instance = this;
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
