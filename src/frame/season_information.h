#pragma once

#include <string>

#include "frame/date_time.h"
#include "frame/timed_challenge_type_string_enum.h"

// One occurrence of an event in the event calendar.
struct SeasonInformation {
    // Keeps the two calendar days as "yyyy-MM-dd" texts.
    SeasonInformation(const TimedChallengeTypeStringEnum& type, const DateTime& seasonStart,
                      const DateTime& seasonEnd);

    const TimedChallengeTypeStringEnum* type;
    std::string seasonStart;
    std::string seasonEnd;
};
