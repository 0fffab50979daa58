#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "events/reward_item.h"
#include "events/reward_item_group.h"
#include "map/map_scene_hud.h"
#include "map/world_template.h"

namespace engine {
class GameObject;
}

class CloudBarrierScript;
class MapButtonScript;
class SmoothVerticalScrolling;

// The world map, a component of the persistent root object: the stack of
// world pictures with a level button on each level position, the pool of
// buttons lent to completed levels near the camera, the cloud barrier on the
// highest open world with one locked world above it, the ambience and the
// map's queries. Its frame step runs in every scene and does nothing unless
// "Map" is open; it drives the scroller.
//
// Implemented by topic: map_manager.cpp (instance, queries, welcome-back
// gift), map_manager_layout.cpp (reading the state, laying out the map),
// map_manager_frame.cpp (the frame step: scroller, ambience, camera fit,
// button pool), map_manager_scene.cpp (the scene set-up and its opening steps).
class MapManager : public engine::Component {
  public:
    static MapManager* instance;

    // One step of the map's opening: an action that calls its completion when done.
    using SceneOpenEvent = std::function<void(std::function<void()> OnComplete)>;

    static constexpr int kButtonPoolSize = 43;
    static constexpr int kPoolReach = 21;
    static constexpr float kScrollHeadroom = 8.5f;
    // The height the HUD takes at the top of the screen (its top row and the
    // system's inset above it), in world units for a camera of that size.
    static float HudDepthInWorld(float orthographicSize);
    // Half the world's width: the camera's view across is exactly one world wide.
    static constexpr float kHalfViewWidth = 7.68f;

    // ---- Set as template data (read, never set, by the map) ------------------
    // The world templates in world order, read from the assets when created.
    std::vector<WorldTemplate> worldPrefabs;
    std::string levelButtonPrefab = "MapLevelButton";
    std::string cloudBarrierPrefab = "MapCloudBarrier";
    std::string birdsClip = "map_birds";
    std::string spaceClip = "map_space";
    // The template of the map's floating decorations: one object with a sprite renderer.
    std::string mapObjectPrefab;

    // ---- Scene state, rebuilt at every opening of "Map" -----------------------
    int highestCompletedLevel = 0;
    int lastPlayedLevel = 1;
    std::vector<int> starsEarnedPerLevel;
    int starsEarnedTotal = 0;
    int highestAvailableWorld = 1;
    int starsNeededForNextWorld = -1;
    std::vector<float> worldHeights;
    std::vector<engine::Handle<engine::GameObject>> worlds;
    engine::Handle<engine::GameObject> worldContainer;
    std::vector<engine::Handle<MapButtonScript>> levelButtons;
    std::vector<engine::Vec3> buttonGlobalPositions;
    std::vector<engine::Handle<MapButtonScript>> visibleButtons;
    std::vector<engine::Handle<MapButtonScript>> invisibleButtons;
    engine::Handle<CloudBarrierScript> cloudBarrier;
    float cloudBarrierY = 0;
    std::list<SceneOpenEvent> sceneOpenEvents;
    // While set the map ignores touches (the UI holds the input).
    bool isScrollingDisabled = false;
    // The pending welcome-back gift, none when none. It is granted when it
    // is decided; the map's next opening shows it, with exactly the contents
    // that were granted.
    std::optional<RewardItem> welcomeBackGift;
    RewardItemGroup welcomeBackGiftContents;
    // The HUD widgets of this opening that the opening steps reach.
    MapSceneHud sceneHud;
    float birdsTargetVolume = 0;
    float spaceTargetVolume = 0;
    float cameraAspectRatio = 0;
    // The buttons of the active level and the one after it, when placed in an open world.
    engine::Handle<MapButtonScript> activeLevelButton;
    engine::Handle<MapButtonScript> nextLevelButton;
    float lastWorldHeight = 0;

    // ---- Queries (worlds and levels are 1-based) ------------------------------
    int GetTotalNumWorldsCurrentlyPublished() const;
    int GetTotalNumWorldsInBinary() const;
    int GetNumLevelsInWorld(int world) const;
    int GetTotalNumOfLevelsCurrentlyPublished() const;
    // Levels of every world that ships with the game, published or not.
    int GetTotalNumLevelsInBinary() const;
    // -1 (logged) beyond the last world.
    int GetWorldNumberOfLevel(int level) const;
    // From the stars in the progress store now, so it holds in every scene.
    int GetHighestAvailableWorld() const;
    int GetHighestAvailableWorld(int starsEarned) const;
    float GetWorldTopDistanceFromMapBottom(int world) const;
    float GetMapVisibleAreaTotalHeight() const;
    float GetLevelButtonDistanceFromMapBottom(int level) const;
    int GetLevelStars(int level) const;
    bool HasNewWorldsBeenPublishedSinceBeginningOfMapScene() const;
    CloudBarrierScript* GetCloudBarrierScript() const;
    SmoothVerticalScrolling* GetScrollingScript() const;
    void SetIsScrollingDisabled(bool value) { isScrollingDisabled = value; }
    bool GetIsScrollingDisabled() const { return isScrollingDisabled; }
    static bool LevelNear(int level1, int level2, int threshold);
    int FindClosestLevelButtonIndex(float y) const;
    static int GetTimeStamp();
    void StartMapScene();

    // One frame of the open map, in this order: the scroller, the ambience,
    // the camera fit, then the pool's pruning and padding.
    void MapFrame();

    // ---- Scene set-up ------------------------------------------------------------
    // Sets the map up when "Map" becomes active and runs its opening steps.
    void InitializeScene();
    void ReadGameState();
    void InitializeMap();
    // Runs the opening steps one after another, each under the input blocker.
    void RunSceneOpenEvents(float firstEventStartingDelay);

    // Called with the stored and the new server time before the new one is
    // stored; decides whether a welcome-back gift becomes due.
    virtual void CheckIfWelcomeBackGiftShouldBeGranted(int oldRetrievedServerUnixTimestamp,
                                                       int newRetrievedServerUnixTimestamp);

    // Registers the templates and clips of the map (idempotent).
    static void RegisterAssets();
    // Start-of-run state: no map manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The level's local y in its world's template.
    float LevelLocalY(int level, int world) const;
    void PlaceWorld(int j, float bottom, int& level, int highestAvailable);
    void PlaceBarrier(int highestAvailable, float top);
    float LockClearOfHud(float cameraY, float orthographicSize, float hud, float highestCameraY) const;
    void QueueFinishedLevelSteps();
    void FitCamera();
    void UpdateAmbience(float cameraY);
    void PruneButtons(float cameraY);
    void PadButtons(float cameraY);
    bool IsMapSceneActive() const;
};
