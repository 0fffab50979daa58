#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SmoothVerticalScrolling;

// The wall of clouds with a lock on top of the highest world the player may
// enter. It tells what stands before the next world: the stars still
// missing, a countdown to the next world release, or a fixed message; and
// it plays the unlock when new stars open the next world.
class CloudBarrierScript : public engine::Component {
  public:
    enum class DisplayMode { UNDEFINED = 0, MISSING_STARS_COUNTER = 1, NEW_WORLD_PUBLISH_COUNTDOWN = 2, CUSTOM_MESSAGE = 3 };

    struct InitData {
        DisplayMode mode = DisplayMode::UNDEFINED;
        int missingStars = 0;
        // Seconds to the next world: 0 when new worlds are ready, -1 without a release date.
        std::function<int()> GetSecondsRemainingToNextWorld;
        std::string message;
    };

    // A release this far away (180 days) or none reads as "soon".
    static constexpr int kFarAwaySeconds = 15552000;
    static constexpr float kBubbleGrowth = 4;
    static constexpr float kLockReach = 8.5f;

    // Set by the template.
    engine::Handle<engine::Image> clouds;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::GameObject> lockSymbol;
    engine::Handle<engine::GameObject> speechBubble;
    engine::Handle<engine::Button> infoButton;
    engine::Handle<engine::Text> speechBubbleText;
    engine::Handle<engine::GameObject> speechBubbleStarInfo;
    engine::Handle<engine::Text> speechBubbleStarCount;
    engine::Handle<engine::GameObject> clockSymbol;
    engine::Handle<engine::Animator> lockAnimator;
    std::string lockOpen;
    std::string cameraTransitionIn;
    std::string cameraTransitionOut;
    // The particle template of the unlock.
    std::string ps;

    InitData initValue;
    engine::Handle<SmoothVerticalScrolling> scrollingScript;
    engine::Handle<engine::Camera> cam;
    DisplayMode currentDisplayMode = DisplayMode::UNDEFINED;
    std::function<int()> GetSecondsRemainingToNextWorld;
    int frameCounter = 0;
    bool isAnimating = false;
    float speechBubbleScalingFactor = 0;
    float yReturnTo = 0;
    int counterValue = 0;
    int counterValueBuffer = 0;
    bool isSpeechBubbleHidden = false;

    void Setup(int missingStars);
    void Setup(const std::string& message);
    void Setup(std::function<int()> secondsRemainingToNextWorld);
    void Initialize(const InitData& data, bool overwriteInitValue);
    void AddToCounterValueBuffer(int value) { counterValueBuffer += value; }
    void HitCounterWithOneStar();
    void InitializeOpenLockAnimation(float worldHeight, int missingStars);
    void OpenLockAnimation(float worldHeight, std::function<void()> OnComplete);

    // The countdown's text for seconds left.
    static std::string CountdownText(int seconds);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void SetCloudAlpha(float alpha);
    void SetSpeechText(const std::string& text);
    void ShowInfoPopupOnTap(bool reloadWhenReady);
    void FollowTheView();
};
