#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "events/reward_item.h"
#include "events/reward_item_group.h"

// The world map's manager, a component of the persistent root object. Only
// what the progress store calls exists so far (the level count and the
// welcome-back decision); the map scene itself comes with the map.
class MapManager : public engine::Component {
  public:
    static MapManager* instance;

    // Levels in each world template, in world order. Filled from the world
    // templates when the map is built; empty until then.
    std::vector<int> worldLevelCounts;

    // While set the map ignores touches (the UI holds the input).
    bool isScrollingDisabled = false;

    // The pending welcome-back gift, none when none. It is granted when it
    // is decided; the map's next opening shows it, with exactly the contents
    // that were granted.
    std::optional<RewardItem> welcomeBackGift;
    RewardItemGroup welcomeBackGiftContents;

    // The template of the map's floating decorations: one object with a sprite renderer.
    std::string mapObjectPrefab;

    // Levels of every world that ships with the game, published or not.
    int GetTotalNumLevelsInBinary() const;
    int GetTotalNumWorldsCurrentlyPublished() const;
    int GetTotalNumOfLevelsCurrentlyPublished() const;
    // -1 (logged) beyond the last world.
    int GetWorldNumberOfLevel(int level) const;
    bool HasNewWorldsBeenPublishedSinceBeginningOfMapScene() const;
    // From the stars in the progress store now, so it holds in every scene.
    int GetHighestAvailableWorld() const;

    // Called with the stored and the new server time before the new one is
    // stored; decides whether a welcome-back gift becomes due.
    virtual void CheckIfWelcomeBackGiftShouldBeGranted(int oldRetrievedServerUnixTimestamp,
                                                       int newRetrievedServerUnixTimestamp);

    // Start-of-run state: no map manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
