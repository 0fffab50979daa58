/*
 * Checks how records declared with POMBERLY_JSON_RECORD are written and read, and what ParseJson
 * accepts. Save is the main sample and nests Level in a list and Daily in an optional. Reading has
 * two stages with separate failures: text that is not acceptable JSON gives ErrorKind::Parse, and
 * a value of the wrong type gives ErrorKind::Type with the path to it. A number that is merely too
 * large for its field is clamped and reading goes on.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine::json_test {

struct Level {
    std::string name;
    int stars = 0;
    int highScore = 0;
};
// C++ cannot find a struct's fields by itself, so a field missing from this list would be neither
// written nor read.
POMBERLY_JSON_RECORD(Level, name, stars, highScore)

struct Daily {
    int year = 0;
    int month = 1;
};
POMBERLY_JSON_RECORD(Daily, year, month)

// Field order is deliberately not alphabetical.
struct Save {
    std::int64_t zetaId = 0;
    // Defaults other than zero, here and in volume and alphaName, let the tests tell a kept
    // default from a field that was zeroed.
    int activeLevel = 1;
    bool isMuted = false;
    std::vector<Level> levels;
    std::optional<Daily> daily;
    // An optional number can show that a stored 0 differs from no value.
    std::optional<int> bonus;
    float volume = 0.5f;
    std::uint64_t counter = 0;
    std::string alphaName = "fresh";
};
POMBERLY_JSON_RECORD(Save, zetaId, activeLevel, isMuted, levels, daily, bonus, volume, counter, alphaName)

TEST(JsonRecord, WritesEveryFieldCompactInDeclarationOrder) {
    // bonus stays empty and must therefore be absent from the expected text. The volume 0.25 is
    // exact in binary, so its decimal form is short.
    Save save;
    save.zetaId = 42;
    save.levels = {{"Level1", 3, 5000}, {"Level2", 2, 300}};
    save.daily = Daily{2024, 2};
    save.volume = 0.25f;
    EXPECT_EQ(
        ToJsonText(save),
        R"({"zetaId":42,"activeLevel":1,"isMuted":false,"levels":[{"name":"Level1","stars":3,"highScore":5000},)"
        R"({"name":"Level2","stars":2,"highScore":300}],"daily":{"year":2024,"month":2},"volume":0.25,)"
        R"("counter":0,"alphaName":"fresh"})");

    const auto back = FromJsonText<Save>(ToJsonText(save));
    ASSERT_TRUE(back.ok()) << back.error();
    // Save has no equality operator, so the round trip is compared as text.
    EXPECT_EQ(ToJsonText(back.value()), ToJsonText(save));
}

TEST(JsonRecord, IgnoresUnknownKeysAndKeepsDefaultsOfMissingOnes) {
    // One unknown key stands at the top and one inside a list element, because nested records must
    // follow the same rule. The element also lacks highScore, which keeps its default.
    const auto save = FromJsonText<Save>(
        R"({"unknown":{"deep":[1,2]},"zetaId":7,"levels":[{"name":"Level1","extra":true,"stars":2}]})");
    ASSERT_TRUE(save.ok()) << save.error();
    EXPECT_EQ(save.value().zetaId, 7);
    EXPECT_EQ(save.value().activeLevel, 1) << "a missing key keeps the field's default, not zero";
    EXPECT_EQ(save.value().alphaName, "fresh");
    ASSERT_EQ(save.value().levels.size(), 1u);
    EXPECT_EQ(save.value().levels[0].stars, 2);
    EXPECT_EQ(save.value().levels[0].highScore, 0);
    EXPECT_FALSE(save.value().daily.has_value());
    // The unknown keys are gone at the next write.
    EXPECT_EQ(ToJsonText(save.value()).find("unknown"), std::string::npos);
    EXPECT_EQ(ToJsonText(save.value()).find("extra"), std::string::npos);
}

TEST(JsonRecord, OptionalIsOmittedWhenEmptyAndNullReadsAsEmpty) {
    Save save;
    EXPECT_EQ(ToJsonText(save).find("daily"), std::string::npos);
    EXPECT_EQ(ToJsonText(save).find("bonus"), std::string::npos);

    // Null reads as empty, whereas 0 is a value and must arrive as one.
    const auto read = FromJsonText<Save>(R"({"daily":null,"bonus":0})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_FALSE(read.value().daily.has_value());
    ASSERT_TRUE(read.value().bonus.has_value());
    EXPECT_EQ(*read.value().bonus, 0);
}

TEST(JsonRecord, SixtyFourBitIntegersAreExact) {
    // A double holds whole numbers exactly up to 2^53. The first case, 9007199254740993, would
    // come back as 9007199254740992 if it passed through one, and the negative case mirrors it.
    const std::int64_t signedCases[] = {
        (std::int64_t{1} << 53) + 1,
        -(std::int64_t{1} << 53) - 1,
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
    };
    for (const std::int64_t value : signedCases) {
        SCOPED_TRACE(value);
        Save save;
        save.zetaId = value;
        const std::string text = ToJsonText(save);
        // The comma belongs to the search, so a number with extra digits at its end would not
        // match.
        EXPECT_NE(text.find("\"zetaId\":" + std::to_string(value) + ","), std::string::npos) << text;
        const auto back = FromJsonText<Save>(text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value().zetaId, value);
    }
    Save save;
    // This value is above the signed maximum and so needs a true unsigned path in both directions.
    save.counter = std::numeric_limits<std::uint64_t>::max();
    const auto back = FromJsonText<Save>(ToJsonText(save));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value().counter, std::numeric_limits<std::uint64_t>::max());
}

TEST(JsonRecord, ValueThatDoesNotFitItsFieldFailsWithThePath) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    // The path joins members with dots and gives list positions from zero, so a bad second level
    // is levels[1].stars. At the root there is no path and the message stands alone. Nothing is
    // converted: 2.5 is not cut to 2, 1 is not true, and null suits an optional but not a string.
    const Case cases[] = {
        {R"({"activeLevel":"3"})", "activeLevel: expected an integer, got string"},
        {R"({"activeLevel":2.5})", "activeLevel: expected an integer, got number"},
        {R"({"isMuted":1})", "isMuted: expected a boolean, got number"},
        {R"({"alphaName":null})", "alphaName: expected a string, got null"},
        {R"({"levels":{}})", "levels: expected an array, got object"},
        {R"({"levels":[{"stars":1},{"stars":"x"}]})", "levels[1].stars: expected an integer"},
        {R"({"levels":[3]})", "levels[0]: expected an object, got number"},
        {R"({"daily":{"month":true}})", "daily.month: expected an integer, got boolean"},
        {R"([1,2])", "expected an object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = FromJsonText<Save>(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.kind(), ErrorKind::Type);
        EXPECT_NE(result.error().find(c.expected), std::string::npos) << result.error();
    }
}

TEST(JsonRecord, NumberWiderThanItsFieldIsClampedAndTheRestIsRead) {
    struct Case {
        const char* text;
        std::int64_t zetaId;
        int activeLevel;
        std::uint64_t counter;
        float volume;
    };
    constexpr auto kIntMax = std::numeric_limits<int>::max();
    constexpr auto kIntMin = std::numeric_limits<int>::min();
    constexpr auto kFloatMax = std::numeric_limits<float>::max();
    // Each row gives the expected value of four fields, with the default where the text has no
    // key. 5000000000 becomes the int maximum 2147483647, -1 becomes 0 in an unsigned field, and
    // 9223372036854775808, one above the signed maximum, drops by one. 1e300 becomes the largest
    // float and not infinity. The extra keys in the first and third rows show that the fields
    // beside a clamped one are still read.
    const Case cases[] = {
        {R"({"activeLevel":5000000000,"zetaId":3})", 3, kIntMax, 0, 0.5f},
        {R"({"activeLevel":-5000000000})", 0, kIntMin, 0, 0.5f},
        {R"({"counter":-1,"activeLevel":4})", 0, 4, 0, 0.5f},
        {R"({"zetaId":9223372036854775808})", std::numeric_limits<std::int64_t>::max(), 1, 0, 0.5f},
        {R"({"volume":1e300})", 0, 1, 0, kFloatMax},
        {R"({"volume":-1e300})", 0, 1, 0, -kFloatMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = FromJsonText<Save>(c.text);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result.value().zetaId, c.zetaId);
        EXPECT_EQ(result.value().activeLevel, c.activeLevel);
        EXPECT_EQ(result.value().counter, c.counter);
        EXPECT_EQ(result.value().volume, c.volume);
    }
}

TEST(JsonParse, BrokenTextIsAFailureWithTheParserMessage) {
    // Besides empty and cut-off texts these are a stray character after a complete value, bytes
    // that are not UTF-8, and half of a surrogate pair. That last one is a raw string, so the
    // parser itself meets the escape.
    const std::string cases[] = {"",    "   ",         "{",        R"({"a":})",
                                 "nul", R"({"a":1}x)", "\xff\xfe", R"(["\ud800"])"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.kind(), ErrorKind::Parse);
        EXPECT_NE(parsed.error().find("parse_error"), std::string::npos) << parsed.error();
        // Reading into a record must pass the parse failure on and not turn it into a type
        // failure.
        EXPECT_EQ(FromJsonText<Save>(text).kind(), ErrorKind::Parse);
    }
    EXPECT_TRUE(ParseJson(R"({"a":[1,{"b":null}]})").ok());
}

TEST(JsonParse, NestingIsLimited) {
    // A depth of 3 gives [[[]]].
    const auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) +
               std::string(static_cast<std::size_t>(depth), close);
    };
    // A depth of 2 gives {"a":{"a":1}}. The number inside does not count as a level, so exactly
    // kMaxJsonDepth objects still pass.
    const auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"a":)";
        text += "1" + std::string(static_cast<std::size_t>(depth), '}');
        return text;
    };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, '[', ']')).ok());
    EXPECT_TRUE(ParseJson(objects(kMaxJsonDepth)).ok());
    // The last text is never closed, yet must fail for its depth and not for its sudden end. The
    // limit therefore has to act while the text is being read.
    for (const std::string& text : {nested(kMaxJsonDepth + 1, '[', ']'), objects(kMaxJsonDepth + 1),
                                    nested(10000, '[', ']'), std::string(100000, '[')}) {
        const auto parsed = ParseJson(text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.kind(), ErrorKind::Parse);
        EXPECT_NE(parsed.error().find("nested deeper"), std::string::npos) << parsed.error();
    }
}

TEST(JsonParse, ObjectWidthIsLimited) {
    // Two keys give {"0":[{}],"1":[{}]}. Every value holds an object of its own, so the count must
    // be kept per object and go on correctly after an inner one ends.
    const auto object = [](std::size_t keys) {
        std::string text = "{";
        for (std::size_t i = 0; i < keys; ++i) text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":[{}]";
        return text + "}";
    };
    EXPECT_TRUE(ParseJson(object(kMaxJsonObjectMembers)).ok());
    // Long lists and many objects are no wide object.
    EXPECT_TRUE(
        ParseJson("[" + object(kMaxJsonObjectMembers) + "," + object(kMaxJsonObjectMembers) + "]").ok());
    // The wide object sits below the root, because the limit applies at any level and not just to
    // the outermost object.
    const auto wide = ParseJson(R"({"inner":)" + object(kMaxJsonObjectMembers + 1) + "}");
    ASSERT_FALSE(wide.ok());
    EXPECT_NE(wide.error().find("more than 4096 keys"), std::string::npos) << wide.error();
}

TEST(JsonText, InvalidUtf8IsReplacedInsteadOfThrown) {
    // The byte FF cannot occur in UTF-8. Writing replaces it with U+FFFD, whose three bytes EF BF
    // BD are expected below, so such a name does not survive a round trip unchanged.
    Level level{"bad\xff name", 1, 2};
    const std::string text = ToJsonText(level);
    const auto back = FromJsonText<Level>(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value().name, "bad\xEF\xBF\xBD name");
}

}  // namespace engine::json_test
