#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/reward_item.h"
#include "screens/gift_wheel_definition.h"

class RewardStringEnum;
struct PopupDetails;

// The daily gift of the map: the button on the map HUD (wobbling while a spin
// is available, a countdown under it otherwise) and the popup with the wheel
// of eight seeded prizes. The sector is decided and its prize granted the
// moment the spin starts, so a game closed mid-spin keeps the prize and finds
// the wheel locked; the ten-second spin only shows it.
class UIGiftWheelScript : public engine::Component {
  public:
    static constexpr int kSectorCount = 8;

    engine::Button* giftWheelButton = nullptr;
    // The picture that turns while a spin is waiting; the button's pointer
    // stays still beside it (the button itself when not set).
    engine::Transform* turningWheel = nullptr;
    engine::GameObject* counter = nullptr;
    engine::Text* counterText = nullptr;
    engine::RectTransform* uiButtonRT = nullptr;
    float spinDuration = 10;
    std::string pointerClick = "gift_wheel_pointer_click";
    std::string congratulations = "gift_wheel_congratulations";
    std::string giftwheelButtonClick = "gift_wheel_button_click";

    float time = 0;
    bool isNewGiftAvailable = false;
    bool isGiftWheelUnlocked = false;
    bool hasTicked = false;
    const RewardStringEnum* prizeType = nullptr;
    int prizeQty = 0;
    std::string timeLeft;
    std::shared_ptr<GiftWheelDefinition> giftWheelLayout;

    void ShowGiftWheelPopup();
    void SpinningFinished(float giftWheelEndRotation);

    const RewardStringEnum* GetPrizeType(float giftWheelEndRotation) const;
    int GetPrizeQty(float giftWheelEndRotation) const;
    static int GiftWheelRotationToPrizeSectorIndex(float giftWheelEndRotation);
    static float GetIntelligentRandomSpinDelta(float giftWheelInitialRotation);
    bool GetIsNewGiftAvailable() const { return isNewGiftAvailable; }
    void ShowNotificationsPopup();

    // The layout for a last-spin time: the first of five seeded draws with no
    // equal neighbours on the ring, else the fifth.
    static std::shared_ptr<GiftWheelDefinition> GenerateGiftWheelLayout(int lastUsedTimestamp);
    static bool HasEqualNeighbours(const GiftWheelDefinition& layout);

    // The prize granted at the start of the spin being shown; none between spins.
    const std::shared_ptr<RewardItem>& pendingPrize() const { return prize_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Spin();
    std::shared_ptr<PopupDetails> SpinPopupDetails();
    std::shared_ptr<PopupDetails> LockedPopupDetails();
    void AddPassButton(PopupDetails& details) const;
    void RefreshAvailability();
    void UpdatePointer();
    void ShowSectorResult(int winningSector) const;

    bool bound_ = false;
    std::shared_ptr<PopupDetails> shownDetails_;
    std::shared_ptr<RewardItem> prize_;
};
