/*
 * Turns both dates into day texts once, at construction, and stores only type's address, so type
 * must outlive this object.
 */
#include "frame/season_information.h"

#include "frame/helper.h"

SeasonInformation::SeasonInformation(const TimedChallengeTypeStringEnum& type, const DateTime& seasonStart,
                                     const DateTime& seasonEnd)
    : type(&type),
      seasonStart(Helper::DateTimeToDateString(seasonStart)),
      seasonEnd(Helper::DateTimeToDateString(seasonEnd)) {}
