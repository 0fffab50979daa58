#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/ui_rewards_sequence_panel.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Text;
class Transform;
}  // namespace engine

class UIClickableRewardItemScript;

// One pillar of the treasure quest: the part that rises and sinks, the pin
// that stands on it, the chest (last pillar only) and its number label.
class UITreasureQuestPillarScript : public engine::Component {
  public:
    engine::RectTransform* container = nullptr;
    engine::GameObject* pin = nullptr;
    UIClickableRewardItemScript* chest = nullptr;
    engine::RectTransform* chestTop = nullptr;
    engine::GameObject* label = nullptr;
    engine::Text* labelText = nullptr;
    engine::Image* labelSymbol = nullptr;
};

// The treasure quest body of its popups: a row of pillars rising from left to
// right over lava, the pin on the pillar of the wins so far, the chest on the
// last one, a countdown, and the pin jumping on (or the pillars sinking when
// the quest fails). It only shows the counts it is handed.
class UITreasureQuestPanelScript : public engine::Component {
  public:
    static constexpr float kSunkDepth = 500;
    static constexpr float kLavaLoop = 133;

    // Parts of the template.
    engine::GameObject* groupTitle = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupTimer = nullptr;
    engine::Text* groupTimerText = nullptr;
    // The inactive sample pillar in the container, and the template the
    // pillars are made from.
    engine::GameObject* itemPrefab = nullptr;
    std::string itemTemplate = "UITreasureQuestPillar";
    engine::Transform* itemContainer = nullptr;
    engine::RectTransform* lava = nullptr;
    std::string backgroundSound = "tq_background";
    std::string pillarSinkSound = "tq_pillar_sink";
    std::string jumpSound = "tq_jump";
    std::string gameOverSound = "tq_game_over";
    std::string treasureFoundSound = "tq_treasure_found";

    std::vector<UITreasureQuestPillarScript*> itemObjects;
    int endTimeStamp = 0;
    std::shared_ptr<UIRewardsSequencePanel> rewardsSequence;

    // The height of pillar i of a stage of `goal` wins: -100 to +100.
    static float PillarY(int i, int goal);

    void Setup(std::shared_ptr<UIRewardsSequencePanel> sequence);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void RefreshTimer();
    void JumpForward(int start, int end, int goal);
    void FallBack(int start, int goal);
};
