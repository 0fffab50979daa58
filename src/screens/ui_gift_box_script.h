#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/reward_item_group.h"

class RewardStringEnum;

// The full-screen gift box of a claimed wrapped reward: the screen opens,
// the player taps the box open, the contents are thrown into a grid and
// bob there, and the claim button ends it. Every tween of the screen carries
// the screen object as its id and stops when the object is destroyed.
class UIGiftBoxScript : public engine::Component {
  public:
    // ---- Parts of the template ------------------------------------------------
    engine::GameObject* mask = nullptr;
    engine::GameObject* rays = nullptr;
    engine::GameObject* titlePanel = nullptr;
    engine::Text* titleText = nullptr;
    engine::GameObject* congratulationsPanel = nullptr;
    engine::Text* congratulationsText = nullptr;
    engine::Text* tapToOpenText = nullptr;
    engine::GameObject* claimButton = nullptr;
    // The box; its bool "isOpenRequested" plays the opening.
    engine::Animator* giftAnimator = nullptr;
    engine::ParticleSystem* ps = nullptr;
    engine::Image* giftTopImage = nullptr;
    engine::Image* giftBottomImage = nullptr;
    // Templates of one content icon (an image and a text under it) and of
    // one grid cell (whose first child is the cell's anchor), made under
    // their parents.
    std::string rewardItemSample = "UIGiftBoxRewardItem";
    engine::Transform* rewardItemParent = nullptr;
    std::string gridItemSample = "UIGiftBoxGridItem";
    engine::Transform* gridItemParent = nullptr;
    std::string showGiftScreenClip = "showGiftScreenClip";
    std::string openGiftBoxClip = "openGiftBoxClip";

    // ---- State ------------------------------------------------------------------
    std::vector<engine::GameObject*> gridTargets;
    std::vector<engine::GameObject*> rewardItems;
    // Engine real time when the screen was made: a change of the UTC clock
    // neither locks nor unlocks the box.
    double openingTime = 0;
    bool hasPressed = false;

    void Setup(const RewardItemGroup& reward, std::function<void()> OnClaim,
               const RewardStringEnum& rewardItemType);
    // Throws the contents from the box into their cells; the box's opening
    // raises it once.
    void ThrowGifts();

    bool IsOpenRequested() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OpenBox();
    void ShowClaim();
    void PunchLetters();
    // Ties a tween to the screen: its id and its life.
    template <class T>
    std::decay_t<T> Own(T&& tween) const;
};
