#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One level button of the world map: its number, its stars, its locked and
// hard looks. A tap opens the level (or the level-start popup first); the
// map's opening steps fly new stars into it and open it as a new level.
class MapButtonScript : public engine::Component, public engine::PointerHandler {
  public:
    // A tap counts only while the pointer stayed this close (pixels, per axis).
    static constexpr float kTapSlop = 100;
    static constexpr const char* kHighlightTrigger = "Highlight Next Level";

    // Set by the template.
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::GameObject> deactivatedVersion;
    std::string normalButtonSprite;
    std::string hardLevelButtonSprite;
    engine::Handle<engine::GameObject> star1On, star2On, star3On;
    engine::Handle<engine::GameObject> star1Off, star2Off, star3Off;
    std::array<std::string, 3> starClips;
    std::string newLevelOpening;
    // The particle template a newly opened level bursts with.
    std::string ps;
    engine::Handle<engine::GameObject> seasonalEventStamp;
    engine::Handle<engine::GameObject> butterflyEventSymbol;
    engine::Handle<engine::GameObject> hardLevelSymbol;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Animator> animator;

    int level = 0;
    engine::Vec2 buttonDownCache;
    int frame = 0;
    bool isHighestLevel = false;
    bool isDeactivated = false;

    void SetupButton(int levelNum, bool isActivated, int stars);
    void InitializeAsDeactivated();
    void HighlightNewLevel(std::function<void()> OnComplete);
    void InitializeNewStars(int oldStars, int newStars);
    void HighlightNewStars(int oldStars, int newStars, std::function<void()> OnComplete);
    void AnimateStar(int starIndex, float delay, float duration, std::function<void()> OnComplete);
    void onPointerDown();
    void onPointerUp();
    void levelButtonClick();

    void OnPointerDown(const engine::PointerEventData&) override { onPointerDown(); }
    void OnPointerUp(const engine::PointerEventData&) override { onPointerUp(); }
    void OnPointerClick(const engine::PointerEventData&) override {}

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The number text as shown (the template's before any set-up).
    std::string ShownNumber() const;
    void ShowStars(const std::array<bool, 3>& on, const std::array<bool, 3>& off);
    engine::GameObject* OnStar(int position) const;
    engine::GameObject* OffStar(int position) const;
    void UpdateEventMarkers();
};
