#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "frame/game_templates.h"
#include "engine/core/scene_manager.h"
#include "events/reward_item.h"

class MapManager;
class PlayManager;
class MenuManager;
class SceneTransitionManager;

// The persistent root object's manager. It is created once, from the menu
// scene's loader, and lives for the whole run: it applies the frame-rate rule,
// starts the outside services on its first frame, runs the hourly server time
// check, sets up every newly loaded scene and is the one way to change scene.
// The managers of the menu, map and play scenes sit beside it on its object.
class GameManager : public engine::Component {
  public:
    // Results a level hands to the map and the event screens across a scene
    // change; each reader resets the field it consumed, so a value shows once.
    struct passingVariablesStruct {
        std::int32_t newStarsToAnimate = 0;
        std::int32_t newStarPowerLevelIncrement = 0;
        std::int32_t dailyPuzzleNewStars = 0;
        std::int64_t newChampionsLeagueHighScoreDeltaToAnimate = 0;
        // Already granted into the progress store by the win, with the
        // counters held back: the reader only shows and claims it.
        std::optional<RewardItem> levelCompletionReward;
    };

    static GameManager* instance;

    // Templates of the managers the root object creates.
    std::string notificationsManagerPrefab = GameTemplateNames::kGameNotificationsScript;
    std::string cloudSaveManagerPrefab = GameTemplateNames::kCloudSaveManager;
    std::string appsFlyerObjectPrefab = GameTemplateNames::kAppsFlyerObject;
    std::string rewardManagerPrefab = GameTemplateNames::kRewardManager;
    std::string timedChallengeManagerPrefab = GameTemplateNames::kTimedChallengeManager;

    // The managers on the root object's own object, fetched at creation.
    MapManager* mapManager = nullptr;
    PlayManager* playManager = nullptr;
    MenuManager* menuManager = nullptr;
    SceneTransitionManager* transitionManager = nullptr;

    // Which level the next play scene opens: "dailyPuzzle", "championsLeague",
    // or "" for the map level the progress store holds as active.
    std::string openSpecialLevel;
    // The target of the running transition.
    std::string sceneToOpen;
    // From the start of a transition's cover to the end of its uncover.
    bool sceneTransitionInProgress = false;
    bool shouldAskForReviewInMapScene = false;
    bool shouldAskForBetaTestInMapScene = false;
    // Set by each level's set-up; a win turns it off again.
    bool tryToShowAdInMapScene = false;
    // Written by the retry of a failed level; nothing shows an ad from it.
    bool tryToShowAdInPlayScene = false;
    // Real time since start-up at the last resume of the application.
    double timeAtOpen = 0;
    bool shouldPullFromCloud = false;
    bool shouldLoadInGameSave = false;
    passingVariablesStruct passingVariables;

    // Requests a transition to the scene; dropped while one runs. Returns at once.
    void GoToScene(std::string_view sceneName);
    // Sets up the scene now active, by its name.
    void InitializeScene();
    // Handler of the engine's scene-loaded event.
    void sceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);

    // The low 32 bits of the local clock's ticks: the seed of a run that was
    // given none, so cosmetic randomness differs per launch.
    static std::uint32_t SeedFromClock();

    // Start-of-run state: no root object.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void ApplyTargetFrameRate();
    static void ResolveServiceDependencies();
    static void ApplyStoredConsent();
    void CreateNotificationsManager();
    static void SeedEngineRandom();
    void OpenLaunchScene();

    // Only the instance that claimed the static runs anything after creation.
    bool isInstance_ = false;
    int sceneLoadedSubscription_ = 0;
};
