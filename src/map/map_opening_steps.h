#pragma once

#include <functional>
#include <list>

#include "events/reward_item.h"
#include "events/reward_item_group.h"
#include "map/map_scene_open_queue.h"

class MapManager;
struct MapSceneHud;

// The back of the map's opening queue: the offers and popups that follow the
// finished level's animations, each queued only under its condition, and the
// bodies of the steps that belong to the map itself.
class MapOpeningSteps {
  public:
    using OnCompleteAction = MapSceneOpenQueue::OnCompleteAction;
    using Step = MapSceneOpenQueue::Step;

    static constexpr const char* kStoreUrl = "market://details?id=com.quillmoor.pomberly";

    MapOpeningSteps() = delete;

    // "MapScreenOpen" with the pregame booster balances and the notification permission.
    static void SendMapScreenOpen();

    // Appends, in this order: the cloud progress offer, the daily puzzle
    // stars, the level-completion reward, one step per timed event button,
    // the champions league, the welcome-back gift, the rating request, the
    // notification request, the champions league score correction and the
    // starter pack. Hand-over values (the reward, the welcome-back gift, the
    // review flag) are taken here, so each shows once.
    static void QueueBackSteps(std::list<Step>& queue, MapManager& map, const MapSceneHud& hud);

    // The reward was granted at victory: shown and claimed only.
    static void ShowLevelCompletionReward(const RewardItem& reward, OnCompleteAction OnComplete);
    // The gift was granted when decided; its kept contents are shown.
    static void ShowWelcomeBackGift(const RewardItem& gift, const RewardItemGroup& contents,
                                    OnCompleteAction OnComplete);
    static void askForReview(OnCompleteAction OnComplete);
    // Opens the store page directly; nothing calls it.
    static void openRateWindow();
    static void CorrectChampionsLeagueHighScore(OnCompleteAction OnComplete);
};
