/*
 * Puts static state back to its start-of-run value in two stages: the engine's own reset, then the
 * game's statics class by class. A harness that keeps its engine running enters at the second
 * stage. Classes named here reset their own statics, except the debug console, whose fields are
 * also written directly. A class that gains static state must be reached from this list, or its
 * value carries over into the next run in the same process.
 */
#include "frame/game_run_state.h"

#include "board/level_catalogue.h"
#include "board/play_manager.h"
#include "engine/core/run_state.h"
#include "events/reward_manager.h"
#include "events/star_race_helper.h"
#include "events/timed_challenge_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/menu_manager.h"
#include "frame/sound_manager.h"
#include "frame/special_fx_manager.h"
#include "frame/sprite_atlas_binder.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "services/ad_helper.h"
#include "services/cloud_save_manager.h"
#include "services/consent_manager.h"
#include "services/game_notifications_script.h"
#include "services/iap_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

void ResetGameRunState() {
    // The engine first: objects going now still find the game's statics they
    // belong to. The platform's services reset with the engine.
    engine::ResetRunState();
    ResetGameStatics();
}

void ResetGameStatics() {
    // Clears the throttle history too; an action id left in it could hold back that action's first
    // call in the next run.
    Helper::ResetRunState();
    FirebaseHelper::ResetRunState();
    // Only the pointer is cleared; the console object is not destroyed here.
    DebugConsole::instance = nullptr;
    DebugConsole::debugModeSetting = false;
    DebugConsole::ResetLevelEditorEndpoints();
    SpriteAtlasBinder::ResetRunState();
    SoundManager::ResetRunState();
    VibrationManager::ResetRunState();
    SpecialFXManager::ResetRunState();
    AppsFlyerObject::ResetRunState();
    GameManager::ResetRunState();
    MenuManager::ResetRunState();
    ProgressManager::ResetRunState();
    PlayManager::ResetRunState();
    LevelCatalogue::ResetRunState();
    MapManager::ResetRunState();
    RewardManager::ResetRunState();
    TimedChallengeManager::ResetRunState();
    StarRaceHelper::ResetRunState();
    UIManager::ResetRunState();
    UIPopupScript::ResetRunState();
    UIButton::ResetRunState();
    ConsentManager::ResetRunState();
    IAPManager::ResetRunState();
    CloudSaveManager::ResetRunState();
    AdHelper::ResetRunState();
    GameNotificationsScript::ResetRunState();
}
