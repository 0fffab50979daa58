#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/ui/rect_transform.h"

// The play scene's score bar: a fill that eases towards the level's progress
// and three stars that light up as the fill passes their borders.
class UIProgressBarScript : public engine::Component {
  public:
    // Star marker templates (lit, lit on a level already starred, the daily
    // puzzle's lit one, unlit, unlit on a level already starred).
    std::string starOn = "UIProgressBarStarOn";
    std::string starOnCollected = "UIProgressBarStarOnCollected";
    std::string starOnPink = "UIProgressBarStarOnPink";
    std::string starOff = "UIProgressBarStarOff";
    std::string starOffCollected = "UIProgressBarStarOffCollected";
    engine::GameObject* progressMeter = nullptr;
    // One anchor per star, in order.
    std::array<engine::Transform*, 3> starLocations{};

    float starBorder1 = 0;
    float starBorder2 = 0.5f;
    float starBorder3 = 1.0f;
    bool starOn1 = false;
    bool starOn2 = false;
    bool starOn3 = false;
    bool shouldForceSecondStarOn = false;
    engine::RectTransform* barRT = nullptr;
    std::function<float()> GetProgress;
    int oldStars = 0;

    void SetProgress(std::function<float()> getter) { GetProgress = std::move(getter); }
    void SetStarBorders(float sb1, float sb2, float sb3);
    void SetOldStars(int stars) { oldStars = stars; }
    void forceSecondStarOn() { shouldForceSecondStarOn = true; }
    // World position of star anchor index (0-based); the origin when out of range.
    engine::Vec3 GetStarWorldPosition(int index) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceStar(int star, bool lit);
    bool& StarFlag(int star);
    float StarBorder(int star) const;
};
