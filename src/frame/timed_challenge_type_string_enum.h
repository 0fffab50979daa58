/*
 * Declares the closed set of timed challenge kinds as static instances of one class, so code can
 * compare a kind by address and still turn it into the text that data holds. Passing the class to
 * its own base lets FromStringValue reach Members() here and return this type.
 */
#pragma once

#include <span>

#include "frame/string_enum.h"

// The inherited constructor is public, so another instance could be built with an equal text; it
// would differ from these by address, and FromStringValue would not return it.
class TimedChallengeTypeStringEnum final : public StringEnum<TimedChallengeTypeStringEnum> {
  public:
    using StringEnum::StringEnum;

    // Only declared here, since the class is still incomplete at this point; the .cpp file defines
    // each one with its text.
    static const TimedChallengeTypeStringEnum WeeklyChallenge_ThreeStarChallenge;
    static const TimedChallengeTypeStringEnum WeeklyChallenge_LevelChallenge;
    static const TimedChallengeTypeStringEnum WeeklyChallenge_StarChallenge;
    static const TimedChallengeTypeStringEnum SeasonalEvent_NewYear;
    static const TimedChallengeTypeStringEnum SeasonalEvent_ValentinesDay;
    static const TimedChallengeTypeStringEnum SeasonalEvent_StPatricksDay;
    static const TimedChallengeTypeStringEnum SeasonalEvent_Anniversary;
    static const TimedChallengeTypeStringEnum SeasonalEvent_Easter;
    static const TimedChallengeTypeStringEnum SeasonalEvent_SpringBlossom;
    static const TimedChallengeTypeStringEnum SeasonalEvent_SummerSolstice;
    static const TimedChallengeTypeStringEnum SeasonalEvent_FishingTrip;
    static const TimedChallengeTypeStringEnum SeasonalEvent_BeachVacation;
    static const TimedChallengeTypeStringEnum SeasonalEvent_HarvestFestival;
    static const TimedChallengeTypeStringEnum SeasonalEvent_Halloween;
    static const TimedChallengeTypeStringEnum SeasonalEvent_Thanksgiving;
    static const TimedChallengeTypeStringEnum SeasonalEvent_Xmas;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Azure;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Peacock;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Monarch;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Brimstone;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Ulysses;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Emerald;
    static const TimedChallengeTypeStringEnum ButterflyEvent_Emperor;
    static const TimedChallengeTypeStringEnum ButterflyEvent_EasternTiger;
    static const TimedChallengeTypeStringEnum TreasureQuest;
    static const TimedChallengeTypeStringEnum StarRace;

    // Every member, in declaration order.
    static std::span<const TimedChallengeTypeStringEnum* const> Members();
};
