/*
 * Runs tables of inputs through the text and number helpers: times, scores, ordinals, month names,
 * capped strings, rounding and weapon ids. The helpers are called directly, without a game or
 * fixture, and most results depend on the arguments alone. The locale test is the exception: it
 * changes an environment variable of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/digit_grouping.h"
#include "frame/helper.h"

namespace {

TEST(FormattedTimeRemainingTest, ChoosesUnitsByTheLargestPresent) {
    struct Case {
        int seconds;
        bool showSecondary;
        std::string expected;
    };
    // At most two units are shown, the largest and the next one down: 90000 s is 86400 + 3600, so
    // "1 d 1 h". When the second unit is zero, the first is written in its longer form, as in "2
    // days", unless showSecondary asks for the zero, as in "1 d 0 h". Seconds have no smaller
    // unit, so the flag changes nothing for 59.
    const std::vector<Case> cases{
        {90'000, false, "1 d 1 h"}, {86'400, false, "1 day"},  {86'400, true, "1 d 0 h"},
        {172'800, false, "2 days"}, {7'200, false, "2 hours"}, {3'600, false, "1 hour"},
        {3'600, true, "1 h 0 m"},   {3'660, false, "1 h 1 m"}, {7'260, false, "2 h 1 m"},
        {120, false, "2 min"},      {120, true, "2 m 0 s"},    {61, false, "1 m 1 s"},
        {59, true, "59 sec"},       {45, false, "45 sec"},     {1, false, "1 sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Helper::GetFormattedTimeRemaining(c.seconds, "Done", c.showSecondary),
                  "<smallcaps>" + c.expected + "</smallcaps>");
    }
}

TEST(FormattedTimeRemainingTest, FinishedTextComesBackUnchanged) {
    // Zero already counts as finished. The finished text is returned without the smallcaps tags
    // that surround a running time.
    EXPECT_EQ(Helper::GetFormattedTimeRemaining(0, "Finished!", true), "Finished!");
    EXPECT_EQ(Helper::GetFormattedTimeRemaining(-5, "Finished!", false), "Finished!");
    EXPECT_EQ(Helper::GetFormattedTimeRemaining(-5, "", false), "");
}

TEST(ShortTimeRemainingTest, PlainAndSizedUnits) {
    struct Case {
        int seconds;
        const char* negativeText;
        int fontSize;
        std::string expected;
    };
    // Leftover seconds are dropped, never rounded up: 86399 gives "23 h 59 min", 59 gives "0 min"
    // and -90 gives "-1 min". A second unit of zero is left out, so 3600 is just "1 h". A font
    // size above zero wraps each unit, but not its number, in a size tag.
    const std::vector<Case> cases{
        {86'399, "", 0, "23 h 59 min"},
        {86'400, "", 0, "1 d"},
        {93'600, "", 0, "1 d 2 h"},
        {3'600, "", 0, "1 h"},
        {3'660, "", 0, "1 h 1 min"},
        {59, "", 0, "0 min"},
        {-90, "", 0, "-1 min"},
        {-90, "Expired", 0, "Expired"},
        {93'600, "", 40, "1 <size=40>d</size> 2 <size=40>h</size>"},
        {86'400, "", 40, "1 <size=40>d</size>"},
        {3'660, "", 1, "1 <size=1>h</size> 1 <size=1>min</size>"},
        {600, "", 40, "10 <size=40>min</size>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " size " << c.fontSize);
        EXPECT_EQ(Helper::timeRemainingShort(c.seconds, c.negativeText, c.fontSize), c.expected);
    }
}

TEST(DigitalTimeRemainingTest, TwoDigitFieldsAndUnlimitedHours) {
    struct Case {
        int seconds;
        const char* negativeText;
        std::string expected;
    };
    // Hours are not carried over into days: 360000 / 3600 = 100. For -5 the sign stays with the
    // seconds field and is written in front of its two digits.
    const std::vector<Case> cases{
        {0, "", "00:00:00"},  {3'725, "", "01:02:05"}, {360'000, "", "100:00:00"},
        {59, "", "00:00:59"}, {-5, "", "00:00:-05"},   {-5, "--:--", "--:--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Helper::digitalTimeRemainingFormatter(c.seconds, c.negativeText), c.expected);
    }
}

TEST(ScoreTextTest, GroupsThousands) {
    struct Case {
        std::int64_t value;
        const char* separator;
        std::string expected;
    };
    // The separator is a string because it can be longer than one byte. Its expected text is split
    // into several literals since a hex escape takes in all hex digits that follow, and would
    // swallow "234". The smallest 64-bit value is included because its positive counterpart does
    // not fit in the type, so simply negating it would overflow.
    const std::vector<Case> cases{
        {0, ",", "0"},
        {999, ",", "999"},
        {1'000, ",", "1,000"},
        {1'234'567, ",", "1,234,567"},
        {-1'234'567, ",", "-1,234,567"},
        {1'234'567, ".", "1.234.567"},
        {1'234'567, "\xE2\x80\xAF",
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567"},
        {std::numeric_limits<std::int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GroupThousands(c.value, c.separator), c.expected);
    }
}

TEST(ScoreTextTest, LocaleWithoutGroupingUsesComma) {
    const char* saved = std::getenv("LC_ALL");
    // Copied, because the pointer from getenv may no longer be valid after setenv. The optional
    // keeps "not set" apart from "set to an empty text" for the restore at the end.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LocaleDigitGroupSeparator(), ",");
    EXPECT_EQ(Helper::GetFormattedScoreString(1'234'567), "1,234,567");
    // A locale name the system does not know must end in the comma as well, not in an exception.
    setenv("LC_ALL", "no_such_locale.UTF-8", 1);
    EXPECT_EQ(LocaleDigitGroupSeparator(), ",");
    if (previous) {
        setenv("LC_ALL", previous->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST(OrdinalSuffixTest, LooksAtTheEndOfTheNumber) {
    // The last two digits decide first: 111 ends in 11 and takes "th", while 101 ends in 01 and
    // takes "st". Negative numbers go by their magnitude, which needs care as the remainder of -1
    // by 10 is -1 in C++.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "th"},   {1, "st"},   {2, "nd"},    {3, "rd"},  {4, "th"},   {11, "th"},
        {12, "th"},  {13, "th"},  {21, "st"},   {22, "nd"}, {23, "rd"},  {101, "st"},
        {111, "th"}, {112, "th"}, {1001, "st"}, {-1, "st"}, {-12, "th"},
    };
    for (const auto& [number, suffix] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Helper::GetOrdinalSuffix(number), suffix);
    }
}

TEST(MonthNameTest, EnglishNamesWithJanuaryForAnythingElse) {
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {1, "Jan", "January"},   {2, "Feb", "February"}, {5, "May", "May"},      {9, "Sep", "September"},
        {12, "Dec", "December"}, {0, "Jan", "January"},  {13, "Jan", "January"}, {-4, "Jan", "January"},
    };
    for (const auto& [month, shortName, longName] : cases) {
        SCOPED_TRACE(month);
        EXPECT_EQ(Helper::MonthToShortString(month), shortName);
        EXPECT_EQ(Helper::MonthToLongString(month), longName);
    }
}

TEST(CapStringTest, CutsInUtf16UnitsWithoutSplittingCharacters) {
    struct Case {
        std::string text;
        int maxLength;
        std::string expected;
    };
    const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // The length counts UTF-16 units, although the text is UTF-8. An accented letter is two bytes
    // but one unit. With a limit of 3, only half of the smile would fit after "ab", so it is
    // dropped whole and the result is shorter than allowed. A negative limit acts like 0.
    const std::vector<Case> cases{
        {"hello", 5, "hello"},
        {"hello", 3, "hel"},
        {"hello", 0, ""},
        {"", 4, ""},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
        {"ab" + smile + "c", 4, "ab" + smile},
        {"ab" + smile + "c", 3, "ab"},
        {"hello", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " to " << c.maxLength);
        EXPECT_EQ(Helper::CapStringToLength(c.text, c.maxLength), c.expected);
    }
}

TEST(NiceRounderDownTest, RoundsDownToTheBandsStep) {
    struct Case {
        int value;
        int expected;
    };
    // With the arguments used below, values under 100 stay as they are, those from 100 go down to
    // a multiple of 10 (157 to 150) and those from 1000 to a multiple of 100 (1570 to 1500).
    const std::vector<Case> cases{{57, 57},   {99, 99},       {100, 100},    {157, 150},
                                  {999, 990}, {1'000, 1'000}, {1'570, 1'500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Helper::NiceRounderDown(c.value, 100, 10, 1'000, 100), c.expected);
    }
    // A step of zero would divide by zero: the value comes back unchanged.
    EXPECT_EQ(Helper::NiceRounderDown(157, 100, 0, 1'000, 100), 157);
}

TEST(LegacyTextNumberTest, SumsUtf16Units) {
    // 97 + 98 + 99 = 294. A character outside the basic plane adds both of its surrogates, as the
    // last check shows.
    EXPECT_EQ(Helper::MapStringToNumberLegacy("abc"), 294);
    EXPECT_EQ(Helper::MapStringToNumberLegacy(""), 0);
    EXPECT_EQ(Helper::MapStringToNumberLegacy("\xF0\x9F\x98\x80"), 0xD83D + 0xDE00);
}

TEST(WeaponIdTest, RoundTripsAndRefusesBadNumbers) {
    EXPECT_EQ(Helper::WeaponIdToString({"cannon", 3}), "cannon/3");
    EXPECT_EQ(Helper::WeaponIdToString({"", -1}), "/-1");

    using Pair = std::pair<std::string, int>;
    // The number is the part after the first slash; blanks around it are accepted and anything
    // after a second slash is ignored. Two kinds of bad input are kept apart: a text without a
    // slash gives the pair of an empty name and -1, while a number that is missing, not numeric or
    // too large for an int gives no value at all.
    const std::vector<std::pair<std::string, std::optional<Pair>>> cases{
        {"cannon/3", Pair{"cannon", 3}},
        {"cannon/3/extra", Pair{"cannon", 3}},
        {"cannon/ -12 ", Pair{"cannon", -12}},
        {"cannon", Pair{"", -1}},
        {"", Pair{"", -1}},
        {"cannon/x", std::nullopt},
        {"cannon/", std::nullopt},
        {"cannon/99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Helper::WeaponStringToTupleId(text), expected);
    }
}

}  // namespace
