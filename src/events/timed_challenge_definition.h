#pragma once

#include <functional>
#include <optional>
#include <string>

#include "events/reward_item.h"
#include "events/timed_challenge_category.h"
#include "frame/date_time.h"
#include "frame/timed_challenge_type_string_enum.h"

// One entry of the timed event catalogue: what the event is, when it runs,
// how many items each stage asks for and what each stage pays: the members
// the progress store and the stage rewards read.
class TimedChallengeDefinition {
  public:
    const TimedChallengeTypeStringEnum* type = nullptr;
    TimedChallengeCategory category = TimedChallengeCategory::WeeklyChallenge;
    // Index of the last stage (0 = one stage).
    int restartMax = 0;
    // The event's item as a rich-text sprite tag.
    std::string symbolString;

    // Whether a run of the event covers the local moment.
    std::function<bool(const DateTime&)> IsActiveAt;
    // First and last day ("yyyy-MM-dd", both inclusive) of the run that covers
    // the moment; none when no run does.
    std::function<std::optional<std::string>(const DateTime&)> GetStartDate;
    std::function<std::optional<std::string>(const DateTime&)> GetEndDate;
    // Items needed to complete stage restartCount (0 first).
    std::function<int(int)> GetProgressGoal;

    // The reward of stage restartCount of the run with those dates, the same
    // for equal arguments and the same player.
    RewardItem GetRewardItem(const std::string& startDate, const std::string& endDate,
                             int restartCount) const;
};
