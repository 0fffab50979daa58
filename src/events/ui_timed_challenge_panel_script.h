#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "events/reward_item.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

class TimedChallengeDefinition;
class TimedChallengeTypeStringEnum;
struct PopupDetails;
struct UIRewardsSequencePanel;

// One timed event's button on the map: the event's symbol, a radial meter
// with a pointer, a countdown and an attention tag. Its set-up moves the
// items the last level collected into the event record and keeps a copy of
// the record from before, so the map's opening step can fly the items in,
// fill the meter and pay the stage reward.
class UITimedChallengeButtonScript : public engine::Component {
  public:
    // Parts of the template.
    engine::GameObject* mapScreenButton = nullptr;
    engine::Button* button = nullptr;
    engine::Image* progressMeter = nullptr;
    engine::Transform* progressPointer = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* ps = nullptr;
    engine::Text* timerText = nullptr;
    engine::Image* buttonSymbol = nullptr;
    engine::Image* buttonSymbolForeground = nullptr;
    engine::Image* buttonBg = nullptr;
    std::string congratulations = "te_congratulations";
    std::string butterflyAppear = "te_butterfly_appear";
    engine::GameObject* attentionTag = nullptr;
    engine::GameObject* clock = nullptr;

    // The copy of the record taken at set-up, and the button's state.
    bool isComingSoon = false;
    const TimedChallengeTypeStringEnum* type = nullptr;
    std::string progressStartDate;
    std::string progressEndDate;
    int progressMax = 0;
    int progressCount = 0;
    int progressRestartCount = 0;
    int progressRestartMax = 0;
    int newProgressItems = 0;
    std::string progressItemSymbol;
    std::string bigItemSymbol;
    int rewardItemMultiplier = 0;
    std::string rewardTitle;
    std::string rewardSubtitle;
    std::string rewardType;
    bool isAnimating = false;
    bool allowUpdate = false;
    bool hasNotOpenedInfoPopup = false;
    int progressLastRestartLocalTimestamp = 0;
    int frame = 0;
    bool isVisible = false;
    // The reward of the stage the new items completed, granted (and held
    // back on the counters) at set-up; none when no stage was completed or
    // the race was lost.
    std::optional<RewardItem> stageReward;

    // The meter's fill for a fraction of the goal: 0.095 empty, 0.905 full.
    static float PctToFillAmount(float pct);

    void Setup(const TimedChallengeTypeStringEnum& eventType);
    void SetButtonVisibility(bool status);
    void SetupComingSoon(const TimedChallengeTypeStringEnum& eventType);
    void ShowStatusPopup();
    // The map's opening step; OnComplete runs exactly once, at its end.
    void HandleNewItemsToAnimate(std::function<void()> OnComplete);
    void SetProgressBarVisualization(int surplusStars, int maxStars);

  protected:
    void Update() override;

  private:
    const TimedChallengeDefinition* Definition() const;
    void SetMeter(float fill);
    void GrantCompletedStage();
    void ShowStageEnd(std::function<void()> OnComplete);
    // The ladder of stage rewards and its section, from the copy.
    std::shared_ptr<UIRewardsSequencePanel> CopySection() const;
};

// The map's column of timed event buttons, one per catalogue entry.
class UITimedChallengePanelScript : public engine::Component {
  public:
    std::string uiTimedChallengeButtonPrefab = "UITimedChallengeButton";
    engine::Transform* buttonContainer = nullptr;
    // Declared with the template; nothing fills or reads it.
    std::vector<engine::GameObject*> buttons;

    void Setup();
    // The buttons whose objects are active, in their order in the column.
    std::vector<engine::Handle<UITimedChallengeButtonScript>> ActiveButtons() const;
};
