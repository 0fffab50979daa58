/*
 * Runs the game's start-up and moves between scenes from one persistent object. Awake claims the
 * single instance, applies stored consent, caches the sibling managers and sets up the first
 * scene; Start subscribes to scene loads, starts the service checks, seeds the random generator
 * and opens a requested scene. Later scene loads pass through InitializeScene, which hands over to
 * the manager for that scene. A scene change goes by way of the loading scene, with sceneToOpen
 * carrying the target across. Update polls the server-time check and the display rate.
 */
#include "frame/game_manager.h"

#include <cstdint>
#include <string>

#include "board/play_manager.h"
#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/app/startup_timer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "engine/tween/tween_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/menu_manager.h"
#include "frame/persistent_singleton.h"
#include "frame/scene_names.h"
#include "frame/scene_transition_manager.h"
#include "frame/text_form.h"
#include "map/map_manager.h"
#include "platform/analytics/analytics.h"
#include "services/consent_manager.h"
#include "services/game_notifications_script.h"

GameManager* GameManager::instance = nullptr;

namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;

}  // namespace

// A static outlives the scene objects, so without this a new run in the same process could start
// with a pointer to the old run's manager.
void GameManager::ResetRunState() {
    instance = nullptr;
}

void GameManager::Awake() {
    ApplyTargetFrameRate();
    DebugConsole::Log("Target frame rate: " + TextForm(engine::Time::targetFrameRate()));
    DebugConsole::Log("Helper.GetDeviceTargetFrameRate(): " + TextForm(Helper::GetDeviceTargetFrameRate()));
    DebugConsole::Log("Display refresh rate: " + TextForm(engine::Display::RefreshRate()));

    // A second GameManager stops here without setting isInstance_, the flag that Start and Update
    // test before doing anything. The lines above run for it too, but only set and log the frame
    // rate.
    if (!ClaimPersistentInstance(instance, this)) return;
    isInstance_ = true;
    // Before anything below can send an event: collection follows the stored
    // choice from the first one on.
    ApplyStoredConsent();

    // A lookup may give null when the component is absent; InitializeScene and GoToScene check for
    // that. The pointers have to be set before InitializeScene runs at the end of Awake.
    mapManager = GetComponent<MapManager>();
    playManager = GetComponent<PlayManager>();
    menuManager = GetComponent<MenuManager>();
    transitionManager = GetComponent<SceneTransitionManager>();

    engine::Templates::Instantiate(cloudSaveManagerPrefab);
    engine::Templates::Instantiate(rewardManagerPrefab);
    engine::Templates::Instantiate(timedChallengeManagerPrefab);

    // The scene this object is created in has already raised its loaded event,
    // so it is set up here, once.
    InitializeScene();
}

void GameManager::Start() {
    if (!isInstance_) return;
    // The event can outlive this object, so the callback holds a handle and tests it instead of
    // keeping a raw this.
    const engine::Handle<GameManager> self = engine::HandleOf(this);
    sceneLoadedSubscription_ =
        engine::SceneManager::AddSceneLoaded([self](const engine::Scene& scene, engine::LoadSceneMode mode) {
            if (GameManager* manager = self.Get()) manager->sceneLoaded(scene, mode);
        });

    engine::Templates::Instantiate(appsFlyerObjectPrefab);
    // The steps below do not wait for the dependency check's answer.
    ResolveServiceDependencies();
    ConsentManager::Instance()->SendConsentInformationToFirebase();
    CreateNotificationsManager();
    // Seeding comes before the launch scene is opened, so what that scene draws from the engine's
    // generator follows the chosen seed.
    SeedEngineRandom();
    engine::TweenManager::Instance().SetCapacity(kTweenCapacity, kSequenceCapacity);

    OpenLaunchScene();
}

void GameManager::Update() {
    if (!isInstance_) return;
    // Passing false keeps these routine checks from sending debug events.
    if (FirebaseHelper::ShouldRunServerTimeCheck()) FirebaseHelper::ServerTimeCheckAsync(false);
    // The display mode may change while running (another monitor, a new rate).
    if (Helper::GetDeviceTargetFrameRate() != engine::Time::targetFrameRate()) ApplyTargetFrameRate();
}

void GameManager::OnDestroy() {
    // Zero means there is no subscription to remove, as with a duplicate whose Start returned
    // early.
    if (sceneLoadedSubscription_ != 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedSubscription_);
    ReleaseInstance(instance, this);
}

void GameManager::GoToScene(std::string_view sceneName) {
    // At most one transition at a time: a request made meanwhile is lost.
    if (sceneTransitionInProgress || transitionManager == nullptr) return;
    // Stored as an owned string before the fade starts, because the target is needed later, when
    // the loading scene has loaded and InitializeScene passes it to FadeOutFromLoadingScene.
    sceneToOpen = std::string(sceneName);
    transitionManager->FadeInToLoadingScene();
}

void GameManager::InitializeScene() {
    // Going by the active scene's name lets the same code serve Awake and the loaded event. A
    // scene not named below gets no set-up here.
    const std::string sceneName = engine::SceneManager::ActiveSceneName();
    DebugConsole::Log("GameManager is now Initializing scene " + sceneName);
    // The first screen the player can act on (the loaders are not).
    if (sceneName == SceneNames::kMenu || sceneName == SceneNames::kMap || sceneName == SceneNames::kPlay)
        engine::StartupTimer::MarkInteractive(sceneName);
    if (sceneName == SceneNames::kMap) {
        if (mapManager != nullptr) mapManager->InitializeScene();
    } else if (sceneName == SceneNames::kPlay) {
        if (playManager != nullptr) playManager->initializeScene();
    } else if (sceneName == SceneNames::kMenu) {
        if (menuManager != nullptr) menuManager->initializeScene();
    } else if (sceneName == SceneNames::kLoading) {
        if (transitionManager != nullptr) transitionManager->FadeOutFromLoadingScene(sceneToOpen);
    }
}

void GameManager::sceneLoaded(const engine::Scene& /*scene*/, engine::LoadSceneMode /*mode*/) {
    InitializeScene();
}

void GameManager::ApplyTargetFrameRate() {
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(Helper::GetDeviceTargetFrameRate());
}

void GameManager::ResolveServiceDependencies() {
    platform::Analytics::Current().CheckAndFixDependencies(
        [](const platform::TaskResult<platform::DependencyStatus>& answer) {
            // A check that did not complete has no usable answer, so it counts as UnavailableOther
            // and takes the error path.
            const platform::DependencyStatus status = answer.status == platform::TaskStatus::Completed
                                                          ? answer.value
                                                          : platform::DependencyStatus::UnavailableOther;
            if (status != platform::DependencyStatus::Available) {
                engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                   platform::DependencyStatusName(status));
                return;
            }
            // Set before the Remote Config chain starts, because the reads at its end test for it
            // and would otherwise return defaults. On the error path this line is not reached,
            // which also holds off the server-time check.
            FirebaseHelper::SetIsSafeToCallFirebase(true);
            FirebaseHelper::InitializeRemoteConfig();
            FirebaseHelper::SetUserPropertyHasValidBubblePass();
            FirebaseHelper::LogAppOpenEvents();
            FirebaseHelper::CacheFirebaseInstanceId();
        });
}

void GameManager::ApplyStoredConsent() {
    ConsentManager* consent = ConsentManager::Instance();
    consent->PassAnalyticsConsentInformation(consent->AnalyticsConsentCountsAsGiven());
}

void GameManager::CreateNotificationsManager() {
    engine::GameObject* created = engine::Templates::Instantiate(notificationsManagerPrefab);
    if (created == nullptr) return;
    if (auto* notifications = created->GetComponent<GameNotificationsScript>()) notifications->Initialize();
}

std::uint32_t GameManager::SeedFromClock() {
    // Keeps the low 32 bits of the tick count, the ones that change fastest: 4294967301 ticks give
    // 5.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Helper::getLocalTime().ticks()));
}

void GameManager::SeedEngineRandom() {
    // A run launched with a seed (the game's launch always fixes one) keeps
    // it, so the same seed gives the same boards.
    const auto& seed = engine::LaunchOptions::Current().seed;
    engine::Random::InitState(seed ? *seed : SeedFromClock());
}

void GameManager::OpenLaunchScene() {
    // A scene asked for on the command line opens once start-up is done.
    const auto& requested = engine::LaunchOptions::Current().scene;
    // Asking for the scene that is already open does nothing, which avoids a needless trip through
    // the loading scene.
    if (requested && *requested != engine::SceneManager::ActiveSceneName()) GoToScene(*requested);
}
