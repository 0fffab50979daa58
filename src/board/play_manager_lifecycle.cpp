/*
 * Connects the play scene to the engine's callbacks. Awake publishes the first PlayManager as the
 * shared instance and registers the bubble and effect templates, Update then drives the level
 * frame by frame, and OnDestroy withdraws the instance. Pausing and quitting pass the same level
 * gate before notifications are scheduled. Pausing also logs the session length, measured from
 * timeAtOpen, which resuming sets anew.
 */
#include "board/board_records.h"
#include "board/board_sprites.h"
#include "board/board_effect_templates.h"
#include "board/bubble_templates.h"
#include "board/bubble_tutorial_table.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"
#include "services/game_notifications_script.h"

namespace {

// Below this highest completed level no notifications are scheduled.
constexpr int kNotificationsFromLevel = 4;

bool NotificationsDue() {
    const ProgressManager* progress = ProgressManager::Instance();
    // Level 5 is the first that passes, and a missing ProgressManager counts as not due.
    return progress != nullptr && progress->GetHighestCompletedLevel() > kNotificationsFromLevel;
}

}  // namespace

PlayManager::PlayManager() {
    for (std::size_t c = 0; c < colorBlindBubbles.size(); ++c)
        colorBlindBubbles[c] = BoardSprites::colorBlindColours[c];
}

PlayManager::~PlayManager() = default;

void PlayManager::ResetRunState() {
    instance = nullptr;
}

void PlayManager::Awake() {
    if (instance == nullptr) {
        instance = this;
    } else {
        // The first instance stays registered; the second still goes through the set-up below.
        engine::Log::Error("Two instances of PlayManager found!");
    }
    InitializeAtAwake();
    BubbleTemplates::RegisterAll();
    BoardEffectTemplates::RegisterAll();
    // If the built-in table does not load, bubbleTutorialDefinitions keeps what it held.
    if (auto tutorials = BubbleTutorialTable::LoadBuiltIn()) bubbleTutorialDefinitions = std::move(*tutorials);
}

void PlayManager::OnDestroy() {
    // The check lets a second instance be destroyed without withdrawing the registered one.
    if (instance == this) instance = nullptr;
}

void PlayManager::Update() {
    if (engine::SceneManager::ActiveSceneName() != "Play") return;
    // "Play" can be active before its set-up ran or after it failed; there is
    // no level to drive then.
    if (GS == nullptr) return;
    updateRandomStuff();
    updateGameElements();
}

void PlayManager::OnApplicationPause(bool paused) {
    GameManager* root = GameManager::instance;
    if (paused) {
        const double openedAt = root != nullptr ? root->timeAtOpen : 0;
        // Without a GameManager openedAt is 0, so the whole time since startup is logged.
        const double sessionLength = engine::Time::realtimeSinceStartupAsDouble() - openedAt;
        FirebaseHelper::Log("AppClose", {FirebaseHelper::FirebaseParameter("sessionLengthInSeconds", sessionLength)});
        if (NotificationsDue()) {
            DebugConsole::Log("Sending notifications on pause");
            if (GameNotificationsScript::instance != nullptr) GameNotificationsScript::instance->ScheduleNotifications();
        }
        return;
    }
    FirebaseHelper::LogAppOpenEvents();
    if (root != nullptr) root->timeAtOpen = engine::Time::realtimeSinceStartupAsDouble();
}

void PlayManager::OnApplicationQuit() {
    if (!NotificationsDue()) return;
    DebugConsole::Log("Sending notifications on quit");
    if (GameNotificationsScript::instance != nullptr) GameNotificationsScript::instance->ScheduleNotifications();
}
