#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/ui_rewards_sequence_panel.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class UIClickableRewardItemScript;

// One lane of the star race: the racer's rocket at the height of its stars
// over the goal, its star counter, the lane's dividers and, on the leader's
// lane, the prize box with its banner.
class UIStarRaceRocketScript : public engine::Component {
  public:
    // Parts of the template.
    engine::RectTransform* rocket = nullptr;
    engine::GameObject* playerRocket = nullptr;
    engine::GameObject* npcRocket = nullptr;
    engine::GameObject* fire = nullptr;
    engine::Text* starsText = nullptr;
    engine::GameObject* laneDividerLeft = nullptr;
    engine::GameObject* laneDividerRight = nullptr;
    UIClickableRewardItemScript* gift = nullptr;
    engine::RectTransform* giftTop = nullptr;
    engine::GameObject* giftBanner = nullptr;
    engine::Text* giftMultiplierText = nullptr;
    engine::GameObject* starCounter = nullptr;
    engine::Text* rankText = nullptr;

    // The rocket's height in its lane: stars over the goal, from 0 to 1.
    static float HeightOf(int progress, int goal);

    // Draws the lane at rest.
    void Setup(bool isPlayer, bool isLastOne, int progressCount, int progressMax, int rank,
               const RewardItem& rewardItem);
    // Moves the player's rocket from progressCount up by delta.
    void AnimatePlayerProgressDelta(int progressCount, int progressMax, int deltaToBeAddedToProgress, int rank,
                                    const std::string& winSound);

  private:
    void SetHeight(float height);
    void StartShake();
};

// The star race body of its popups: one lane per racer (the player first),
// the race's title and countdown, and a message about the standings. New
// stars since the race was last shown fly the player's rocket up.
class UIStarRacePanelScript : public engine::Component {
  public:
    // Parts of the template.
    engine::Text* messageText = nullptr;
    engine::GameObject* groupTitle = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupTimer = nullptr;
    engine::Text* groupTimerText = nullptr;
    // The inactive sample lane in the container, and the lanes' template.
    engine::GameObject* itemPrefab = nullptr;
    std::string itemTemplate = "UIStarRaceLane";
    engine::Transform* itemContainer = nullptr;
    std::string rocketSound = "sr_rocket";
    std::string winSound = "sr_win";

    std::vector<UIStarRaceRocketScript*> itemObjects;
    int endTimeStamp = 0;
    std::shared_ptr<UIRewardsSequencePanel> rewardsSequence;

    void Setup(std::shared_ptr<UIRewardsSequencePanel> sequence);
    // The standings line, from the player's rank and the values after the new stars.
    static std::string MessageFor(const UIRewardsSequencePanel& record, int playerRank,
                                  const std::vector<int>& progressesAfter);

  protected:
    void Update() override;
};
