/*
 * Defines the 26 shared instances that name the kinds of timed challenge, and the list that lookup
 * by text walks. FromStringValue in the base class goes through Members() and compares texts, so a
 * member left out of that list would still exist but could not be found by its text. Adding a kind
 * takes a declaration in the header, a definition here and an entry in the list with its size
 * raised.
 */
#include "frame/timed_challenge_type_string_enum.h"

#include <array>

// The weekly texts carry no group prefix, unlike the seasonal and butterfly ones:
// FromStringValue("threeStarChallenge") finds this member, while
// "weeklyChallenge_threeStarChallenge" gives nullptr.
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::WeeklyChallenge_ThreeStarChallenge{
    "threeStarChallenge"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::WeeklyChallenge_LevelChallenge{
    "levelChallenge"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::WeeklyChallenge_StarChallenge{
    "starChallenge"};
// From here the text repeats the group, with a lower-case first letter on both halves. Matching is
// exact, so "seasonalEvent_NewYear" finds nothing.
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_NewYear{
    "seasonalEvent_newYear"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_ValentinesDay{
    "seasonalEvent_valentinesDay"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_StPatricksDay{
    "seasonalEvent_stPatricksDay"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_Anniversary{
    "seasonalEvent_anniversary"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_Easter{"seasonalEvent_easter"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_SpringBlossom{
    "seasonalEvent_springBlossom"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_SummerSolstice{
    "seasonalEvent_summerSolstice"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_FishingTrip{
    "seasonalEvent_fishingTrip"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_BeachVacation{
    "seasonalEvent_beachVacation"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_HarvestFestival{
    "seasonalEvent_harvestFestival"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_Halloween{
    "seasonalEvent_halloween"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_Thanksgiving{
    "seasonalEvent_thanksgiving"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::SeasonalEvent_Xmas{"seasonalEvent_xmas"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Azure{"butterflyEvent_azure"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Peacock{
    "butterflyEvent_peacock"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Monarch{
    "butterflyEvent_monarch"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Brimstone{
    "butterflyEvent_brimstone"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Ulysses{
    "butterflyEvent_ulysses"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Emerald{
    "butterflyEvent_emerald"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_Emperor{
    "butterflyEvent_emperor"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::ButterflyEvent_EasternTiger{
    "butterflyEvent_easternTiger"};
// The last two kinds stand alone, without a group in name or text.
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::TreasureQuest{"treasureQuest"};
const TimedChallengeTypeStringEnum TimedChallengeTypeStringEnum::StarRace{"starRace"};

// The array is built on the first call and lives until the program ends, so the returned span
// stays valid. It holds addresses, which are fixed before any constructor runs; the texts are not,
// so a lookup by text from another source file's static initialiser may come too early.
std::span<const TimedChallengeTypeStringEnum* const> TimedChallengeTypeStringEnum::Members() {
    // The size must match the entries: a larger number would leave null pointers at the end, which
    // FromStringValue would dereference, and a smaller one does not compile.
    static const std::array<const TimedChallengeTypeStringEnum*, 26> members{
        &WeeklyChallenge_ThreeStarChallenge,
        &WeeklyChallenge_LevelChallenge,
        &WeeklyChallenge_StarChallenge,
        &SeasonalEvent_NewYear,
        &SeasonalEvent_ValentinesDay,
        &SeasonalEvent_StPatricksDay,
        &SeasonalEvent_Anniversary,
        &SeasonalEvent_Easter,
        &SeasonalEvent_SpringBlossom,
        &SeasonalEvent_SummerSolstice,
        &SeasonalEvent_FishingTrip,
        &SeasonalEvent_BeachVacation,
        &SeasonalEvent_HarvestFestival,
        &SeasonalEvent_Halloween,
        &SeasonalEvent_Thanksgiving,
        &SeasonalEvent_Xmas,
        &ButterflyEvent_Azure,
        &ButterflyEvent_Peacock,
        &ButterflyEvent_Monarch,
        &ButterflyEvent_Brimstone,
        &ButterflyEvent_Ulysses,
        &ButterflyEvent_Emerald,
        &ButterflyEvent_Emperor,
        &ButterflyEvent_EasternTiger,
        &TreasureQuest,
        &StarRace,
    };
    return members;
}
