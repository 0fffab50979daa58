/*
 * Checks the text-carrying enumerations, the hard level list and the season record. An enumeration
 * member is one particular object: lookup by text returns its address, and the tests compare
 * addresses to tell a member from another object with the same text. The member lists keep
 * declaration order, which is checked through their first and last entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "frame/date_time.h"
#include "frame/level_constants.h"
#include "frame/pregame_booster_string_enum.h"
#include "frame/reward_string_enum.h"
#include "frame/season_information.h"
#include "frame/timed_challenge_type_string_enum.h"

namespace {

// The set drops repeats, so three members of which two share a text would give 2 against 3 and
// fail. A shared text would make lookup by text ambiguous.
template <class Enum>
void ExpectDistinctTexts() {
    std::set<std::string> texts;
    for (const Enum* member : Enum::Members()) texts.insert(member->StringValue);
    EXPECT_EQ(texts.size(), Enum::Members().size());
}

TEST(StringEnumTest, MembersCarryTheirTextsInDeclarationOrder) {
    EXPECT_EQ(RewardStringEnum::InfiniteColorBomb.ToString(), "infiniteColorBomb");
    EXPECT_EQ(RewardStringEnum::Members().front(), &RewardStringEnum::Spin);
    EXPECT_EQ(RewardStringEnum::Members().back(), &RewardStringEnum::Chest);
    EXPECT_EQ(PregameBoosterStringEnum::Members().back()->ToString(), "colorBomb");
    EXPECT_EQ(TimedChallengeTypeStringEnum::Members().front(),
              &TimedChallengeTypeStringEnum::WeeklyChallenge_ThreeStarChallenge);
    EXPECT_EQ(TimedChallengeTypeStringEnum::Members().back(), &TimedChallengeTypeStringEnum::StarRace);
    // Pins the number of members, so adding or removing one means changing this figure too.
    EXPECT_EQ(TimedChallengeTypeStringEnum::Members().size(), 26u);
    ExpectDistinctTexts<RewardStringEnum>();
    ExpectDistinctTexts<PregameBoosterStringEnum>();
    ExpectDistinctTexts<TimedChallengeTypeStringEnum>();
}

TEST(StringEnumTest, SameTextInTwoEnumerationsStaysTwoMembers) {
    EXPECT_EQ(PregameBoosterStringEnum::Bomb.StringValue, RewardStringEnum::Bomb.StringValue);
    // The two addresses have unrelated types and cannot be compared directly, hence the casts to
    // void pointers.
    EXPECT_NE(static_cast<const void*>(&PregameBoosterStringEnum::Bomb),
              static_cast<const void*>(&RewardStringEnum::Bomb));
    EXPECT_EQ(RewardStringEnum::FromStringValue("bomb"), &RewardStringEnum::Bomb);
    EXPECT_EQ(PregameBoosterStringEnum::FromStringValue("bomb"), &PregameBoosterStringEnum::Bomb);
}

TEST(StringEnumTest, LookupByTextFindsTheMemberOrNothing) {
    EXPECT_EQ(TimedChallengeTypeStringEnum::FromStringValue("seasonalEvent_xmas"),
              &TimedChallengeTypeStringEnum::SeasonalEvent_Xmas);
    EXPECT_EQ(TimedChallengeTypeStringEnum::FromStringValue("butterflyEvent_easternTiger"),
              &TimedChallengeTypeStringEnum::ButterflyEvent_EasternTiger);
    // Lookup needs the exact text: neither the part after the underscore nor the capitalised
    // member name finds anything.
    EXPECT_EQ(TimedChallengeTypeStringEnum::FromStringValue("xmas"), nullptr);
    EXPECT_EQ(TimedChallengeTypeStringEnum::FromStringValue("SeasonalEvent_Xmas"), nullptr);
    EXPECT_EQ(RewardStringEnum::FromStringValue(""), nullptr);
}

TEST(StringEnumTest, ConstructedInstanceIsNotAMember) {
    const RewardStringEnum custom("spin");
    EXPECT_EQ(custom.ToString(), RewardStringEnum::Spin.ToString());
    // Equal text does not make equal members. Code that compares addresses will not recognise a
    // constructed copy, but looking up its text leads back to the real member.
    EXPECT_NE(&custom, &RewardStringEnum::Spin);
    EXPECT_EQ(RewardStringEnum::FromStringValue(custom.StringValue), &RewardStringEnum::Spin);
}

TEST(LevelConstantsTest, HardLevelList) {
    const auto& hard = LevelConstants::hardLevelsOneIndexed;
    // Binary search gives right answers only on a sorted list, which is why the order is checked
    // as well.
    const auto contains = [&](int level) { return std::binary_search(hard.begin(), hard.end(), level); };
    EXPECT_TRUE(std::is_sorted(hard.begin(), hard.end()));
    // In a sorted list equal values are neighbours, so finding no equal pair rules out duplicates
    // altogether.
    EXPECT_EQ(std::adjacent_find(hard.begin(), hard.end()), hard.end());
    EXPECT_TRUE(contains(30));
    EXPECT_FALSE(contains(31));
    EXPECT_EQ(hard.back(), 1351);
}

// The time of day is dropped, so 13:45 on 1 December becomes "2024-12-01", and single digits are
// padded, so 6 January ends in "01-06".
TEST(SeasonInformationTest, KeepsTheDaysAsTenCharacterTexts) {
    const SeasonInformation season(TimedChallengeTypeStringEnum::SeasonalEvent_Xmas,
                                   *DateTime::FromCalendar(2024, 12, 1, 13, 45, 0),
                                   *DateTime::FromCalendar(2025, 1, 6));
    EXPECT_EQ(season.type, &TimedChallengeTypeStringEnum::SeasonalEvent_Xmas);
    EXPECT_EQ(season.seasonStart, "2024-12-01");
    EXPECT_EQ(season.seasonEnd, "2025-01-06");
}

}  // namespace
