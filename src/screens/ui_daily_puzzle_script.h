#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/reward_item.h"
#include "progress/daily_puzzle_progress.h"

class UIDailyPuzzleCalendarScript;
struct PopupDetails;

// The daily puzzle button on the map: the calendar face inside a dial of
// this month's purple stars towards the next monthly gift, its popups, and
// the fly-in of the stars a won puzzle brought. The store is the truth: the
// set-up counts the new stars there and grants a gift they earn at once, with
// the counters held back; the fly-in only shows what the set-up settled.
class UIDailyPuzzleScript : public engine::Component {
  public:
    engine::GameObject* mapScreenButton = nullptr;
    engine::Image* progressMeter = nullptr;
    engine::Image* progressPointer = nullptr;
    // The button's attention pulse, running while today's puzzle is not played.
    engine::GameObject* animator = nullptr;
    // The burst when the dial fills.
    engine::GameObject* ps = nullptr;
    std::string congratulations = "daily_puzzle_congratulations";
    static constexpr const char* kPurpleStarSprite = "ui_star_purple";
    std::string purpleStar = kPurpleStarSprite;
    UIDailyPuzzleCalendarScript* calendarScript = nullptr;

    std::string rngSeedPrefix;
    int maxGifts = 0;
    int month = 0;
    int giftsOpened = 0;
    int surplusStars = 0;
    int newStars = 0;
    int maxStars = 1;
    std::vector<std::shared_ptr<RewardItem>> rewardItems;

    void Setup();
    void HandleDailyPuzzleStars(std::function<void()> OnComplete);
    void ShowDailyPuzzlePopup();
    void ShowDailyPuzzleInfo();
    void ShowAlreadyPlayedPopup();
    void SetProgressBarVisualization(int surplus, int max);
    static float PctToFillAmount(float pct);

    // The month's gifts: the Gift kind, quantity by place, seeded by the month
    // and the player.
    std::vector<std::shared_ptr<RewardItem>> GetRewardItems(const progress_records::DailyPuzzleProgress& dp);
    // The popup of a gift the stars earned: the ladder full at the gift's
    // limit, on that gift. Its "Continue" is the caller's.
    static std::shared_ptr<PopupDetails> GiftEarnedPopupDetails(int month, int limit, int giftsOpened,
                                                                std::vector<std::shared_ptr<RewardItem>> rewardItems);
    // The gift the set-up granted for this visit's stars; none when they earned none.
    const std::shared_ptr<RewardItem>& earnedGift() const { return earnedGift_; }

  protected:
    void Update() override;

  private:
    void SetDial(float pct);
    void OnStarArrived(int i);
    void OnAllStarsArrived(std::function<void()> OnComplete);
    void RevealCalendar(std::function<void()> OnRevealed);
    void PlayBurst();

    std::shared_ptr<RewardItem> earnedGift_;
    // Set when the set-up found the puzzle open to this player.
    bool isAvailable_ = false;
    float pulseTime_ = 0;
};
