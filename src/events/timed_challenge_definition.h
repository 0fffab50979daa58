#pragma once

#include <functional>
#include <optional>
#include <string>

#include "events/reward_item.h"
#include "events/timed_challenge_category.h"
#include "frame/date_time.h"
#include "frame/timed_challenge_type_string_enum.h"

// One entry of the timed event catalogue: what the event is, how it looks,
// when it runs, how many items each stage asks for and what each stage pays.
// The manager builds all of them at start-up and never changes them; the
// functions read the clock, the remote switches and the player's progress at
// each call.
class TimedChallengeDefinition {
  public:
    const TimedChallengeTypeStringEnum* type = nullptr;
    TimedChallengeCategory category = TimedChallengeCategory::WeeklyChallenge;
    // How many times the goal starts again after a completed stage: an
    // occurrence has restartMax + 1 stages.
    int restartMax = 0;

    // Sprite names: the map button's background and symbol (with a layer over
    // it for the treasure quest and the star race), the popups' large symbol
    // and the collectible item's small one.
    std::optional<std::string> buttonBg;
    std::optional<std::string> symbolButton;
    std::optional<std::string> symbolButtonForeground;
    std::optional<std::string> symbolBig;
    std::optional<std::string> symbolThrow;

    // The item as a rich-text sprite tag, and the emoji of notification titles.
    std::string symbolString;
    std::string emoji;

    std::function<std::string()> GetTitle;
    // Family line under the title; none for the treasure quest and the star race.
    std::optional<std::string> subtitle;
    // Clip played as the status popup opens; none where the event has no jingle.
    std::optional<std::string> popupOpenSound;
    // Days before an occurrence during which the map button advertises it.
    int comingSoonPromotionDays = 0;

    // Whether an occurrence runs at the local moment.
    std::function<bool(const DateTime&)> IsActiveAt;
    // First and last day ("yyyy-MM-dd", both inclusive) of the occurrence that
    // holds the moment; none when no occurrence does.
    std::function<std::optional<std::string>(const DateTime&)> GetStartDate;
    std::function<std::optional<std::string>(const DateTime&)> GetEndDate;
    // The rules line for a stage goal.
    std::function<std::string(int)> GetDescription;
    // Target value in US cents of stage restartCount's reward (0 first).
    std::function<int(int)> GetRewardUsdCentValue;
    // Items needed to complete stage restartCount (0 first).
    std::function<int(int)> GetProgressGoal;

    bool IsSeasonalEvent() const { return category == TimedChallengeCategory::SeasonalEvent; }
    bool IsButterflyEvent() const { return category == TimedChallengeCategory::ButterflyEvent; }
    bool IsTreasureQuest() const { return category == TimedChallengeCategory::TreasureQuest; }
    bool IsStarRace() const { return category == TimedChallengeCategory::StarRace; }

    // The reward of stage restartCount of the occurrence with those dates,
    // drawn from a seed of the type, the dates and the player's progress id,
    // so equal arguments give an equal item.
    RewardItem GetRewardItem(const std::string& startDate, const std::string& endDate,
                             int restartCount) const;
};
