/*
 * Compares the one-pass catalogue reader with the engine's general record reader by giving both
 * the same text and demanding the same outcome. No expected values are written down: the record
 * reader is the reference, so a change to the level fields or to the engine's messages must show
 * in both. The texts go from valid catalogues over values of the wrong type and broken syntax to
 * the engine's size limits and the built-in catalogue.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "board/level_catalogue.h"
#include "board/level_catalogue_reader.h"
#include "board/play_manager.h"
#include "engine/io/json.h"

namespace {

using World = PlayManager::myworld;

// The one-pass reader must answer exactly what the engine's record reader
// answers for the same text: values, failure kind and message.
void ExpectSameAsRecordReader(std::string_view text) {
    const auto expected = engine::FromJsonText<World>(text);
    const auto actual = LevelCatalogueReader::Read(text);
    // The message shows the error of whichever reader failed. It is evaluated only when the
    // assertion fails, and then just one of the two results holds an error.
    ASSERT_EQ(actual.ok(), expected.ok()) << text << "\n"
                                          << (actual.ok() ? expected.error() : actual.error());
    if (expected.ok()) {
        // Both worlds are written back to JSON and compared as text, which covers their written
        // fields without a comparison operator on the types.
        EXPECT_EQ(engine::ToJsonText(actual.value()), engine::ToJsonText(expected.value())) << text;
    } else {
        EXPECT_EQ(actual.kind(), expected.kind()) << text;
        EXPECT_EQ(actual.error(), expected.error()) << text;
    }
}

// Puts the brackets under an unknown key, so the limit must hold even for content that is skipped.
// The outer object adds one level: Nested(d) is d + 1 deep.
std::string Nested(int depth) {
    return R"({"levels":[],"x":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// Makes one level with the given number of distinct unknown keys, k0, k1 and so on, to hit the
// member limit without touching a real field.
std::string WideLevel(std::size_t keys) {
    std::string text = R"({"levels":[{)";
    for (std::size_t k = 0; k < keys; ++k)
        text += (k ? "," : "") + std::string("\"k") + std::to_string(k) + "\":0";
    return text + "}]}";
}

// The hard part for a single pass is the repeated key. A bad first value must be forgotten when a
// good one follows, as in "level":"bad","level":2, while the reverse order must fail.
TEST(LevelCatalogueReaderTest, ReadsEveryFieldAsTheRecordReaderDoes) {
    const char* texts[] = {
        // every field, and kinds of numbers each field takes
        R"({"levels":[{"level":3,"numLayers":4,"numColors":5,"skullProbability":0.25,"iceProbability":1,
            "rockProbability":-0.5,"zombieProbability":1e-3,"spreadingIceProbability":0,"holeProbability":0.1,
            "numPunishmentBubbles":6,"startingNewBubbles":[1,-1,2],"friction":0.9,"lowFriction":true,
            "punishmentUpperLimit":8,"infinite":false,"name":"n\u00e9","layout":[0,13,-4,2147483647]}]})",
        R"({"levels":[]})",
        R"({})",
        R"({"levels":null})",
        R"({"levels":[{},{}]})",
        // nulls of optional fields, unknown keys of every shape, nested and beside
        R"({"levels":[{"name":null,"layout":null,"startingNewBubbles":null,"extra":{"levels":[{"a":[1,{}]}]}}],
            "other":[1,"x",null,true,{"levels":5}]})",
        // a repeated key counts by its last value, in the world and in a level
        R"({"levels":[{"numColors":2,"numColors":3,"layout":[1,2],"layout":[4]}]})",
        R"({"levels":"bad","levels":[{"level":1}]})",
        R"({"levels":[{"level":"bad"}],"levels":[{"level":2}]})",
        R"({"levels":[{"level":"bad","level":2}]})",
        R"({"levels":[{"layout":[1,"x"],"layout":[1,2]}]})",
        R"({"levels":[{"level":2,"level":"bad"}]})",
    };
    for (const char* text : texts) ExpectSameAsRecordReader(text);
}

// A single pass meets errors in text order but must report them in another. For
// {"name":5,"level":"x"} the fault named is level, because it is declared before name. It also
// cannot report a misfit until the rest of the text has proved to be valid JSON. The numbers
// 2147483648 and -2147483649 lie just outside a 32-bit int, and 1e300 outside a float.
TEST(LevelCatalogueReaderTest, NamesTheSameFieldThatDoesNotFit) {
    const char* texts[] = {
        "[]",
        "5",
        "null",
        R"("text")",
        R"({"levels":{}})",
        R"({"levels":7})",
        R"({"levels":[3]})",
        R"({"levels":[{}, [1], {}]})",
        R"({"levels":[{"level":1.5}]})",
        R"({"levels":[{"level":2147483648}]})",
        R"({"levels":[{"level":-2147483649}]})",
        R"({"levels":[{"numColors":"2"}]})",
        R"({"levels":[{"numLayers":[2]}]})",
        R"({"levels":[{"skullProbability":"x"}]})",
        R"({"levels":[{"friction":1e300}]})",
        R"({"levels":[{"lowFriction":1}]})",
        R"({"levels":[{"infinite":null}]})",
        R"({"levels":[{"name":5}]})",
        R"({"levels":[{"name":{}}]})",
        R"({"levels":[{"layout":{}}]})",
        R"({"levels":[{"layout":[0,1,null]}]})",
        R"({"levels":[{"layout":[0,[1],2.5]}]})",
        R"({"startingNewBubbles":1,"levels":[{"startingNewBubbles":[true]}]})",
        R"({"levels":[{"level":0},{"level":1},{"level":"x"}]})",
        // of two that do not fit, the first level, and in it the first field as declared
        R"({"levels":[{"name":5,"level":"x"}]})",
        R"({"levels":[{"layout":[true],"numColors":null}]})",
        R"({"levels":[{"level":1},{"name":5},{"level":"x"}]})",
        // a syntax error anywhere outweighs a value that does not fit
        R"({"levels":[{"level":"x"}],)",
        R"({"levels":[{"level":"x"}]} tail)",
        "",
        "{",
        R"({"levels":[1,]})",
        "{\"levels\":[{\"name\":\"\xff\"}]}",
    };
    for (const char* text : texts) ExpectSameAsRecordReader(text);
}

TEST(LevelCatalogueReaderTest, RefusesWhatTheEngineReaderRefuses) {
    // With the outer object counted, these are one level below the limit, exactly at it, and well
    // beyond.
    for (int depth : {engine::kMaxJsonDepth - 2, engine::kMaxJsonDepth - 1, engine::kMaxJsonDepth + 5}) {
        ExpectSameAsRecordReader(Nested(depth));
    }
    // Exactly the permitted number of members, then one more.
    for (std::size_t keys : {engine::kMaxJsonObjectMembers, engine::kMaxJsonObjectMembers + 1}) {
        ExpectSameAsRecordReader(WideLevel(keys));
    }
}

TEST(LevelCatalogueReaderTest, ReadsTheShippedCatalogueAsTheRecordReaderDoes) {
    const std::optional<std::string> text = LevelCatalogue::LoadBuiltInText();
    ASSERT_TRUE(text.has_value());
    ExpectSameAsRecordReader(*text);
}

}  // namespace
