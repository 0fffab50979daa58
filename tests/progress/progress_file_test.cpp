/*
 * Pins down the JSON of the progress file: its keys and their order, the values of a fresh start,
 * and what survives loading and writing back. The tests write or read data.json directly and
 * compare its keys with the list below, which has to change together with the stored record. The
 * last tests check the lookup of challenge types and the table of star borders, mostly without a
 * store.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

using engine::Json;

// The keys of the progress file, in the order players' files carry them.
const std::vector<std::string> kProgressKeys = {
    "progressId",
    "giftWheelLastUsed",
    "activeLevel",
    "isMuted",
    "isColorBlind",
    "isLongAimlineDisabled",
    "isHapticsMuted",
    "isBuyer",
    "laserCount",
    "spinCount",
    "meteorCount",
    "reviewAsked",
    "reviewAskedTime",
    "levels",
    "highestLevelStarted",
    "cumulativeRevenueUSDCents",
    "freeSuperSpinUsed",
    "boostersused",
    "previousFail",
    "removeadsalreadypurchased",
    "hasSentNotificationsBefore",
    "Infinity",
    "Infinity2",
    "Infinity_hiscore",
    "Infinity2_hiscore",
    "previousDailyGiftWasSpin",
    "bubblePassPurchaseTimestamp",
    "bubblePassValidUntilTimestamp",
    "hasUserBeenAskedToPullFromCloud",
    "dailyPuzzleProgress",
    "timedChallengeProgresses",
    "hasUserPlayedDailyPuzzle",
    "hasUserPlayedChampionsLeague",
    "betaTestingPopupLastShownTimestamp",
    "maxPublishedWorlds",
    "lastRetrievedServerUnixTimestamp",
    "lastRetrievedLocalTimeDifferenceSeconds",
    "starPowerLevel",
    "hasUserSeenStarPower",
    "shouldStartNextLevelWithLaser",
    "pregameBoosterData",
    "infiniteLaserUntilTimestamp",
    "infiniteLaserFromTimestamp",
    "starterPackPurchased",
    "starterPackFirstShowedTimestamp",
    "freeMeteorPurchased",
    "championsLeagueHighScore",
    "purchaseTransactionIds",
};

// Returns the keys in the order in which the object gives them. The order checks below therefore
// need a Json type that keeps the order of the file instead of sorting.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

using ProgressFileTest = ProgressStoreTest;

TEST_F(ProgressFileTest, FreshStartIsWrittenWithEveryFieldInOrder) {
    Store();
    const std::string text = folder.ReadRaw("data.json");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "the file is written compactly";
    const Json file = FileJson();
    ASSERT_EQ(KeysOf(file), kProgressKeys);

    // Everything not listed here starts at zero or false.
    const Json fresh = {
        {"giftWheelLastUsed", 1488897410}, {"activeLevel", 1}, {"laserCount", 2}, {"spinCount", 2}};
    for (const auto& [key, value] : file.items()) {
        // Listed keys are compared with their own value, other numbers with 0 and other flags with
        // false. Lists and the nested object match no branch and are checked after the loop.
        if (fresh.contains(key)) {
            EXPECT_EQ(value, fresh[key]) << key;
        } else if (value.is_number()) {
            EXPECT_EQ(value, 0) << key;
        } else if (value.is_boolean()) {
            EXPECT_EQ(value, false) << key;
        }
    }
    EXPECT_EQ(file["levels"], Json::array());
    EXPECT_EQ(file["timedChallengeProgresses"], Json::array());
    EXPECT_EQ(file["pregameBoosterData"], Json::array());
    EXPECT_EQ(KeysOf(file["dailyPuzzleProgress"]),
              (std::vector<std::string>{"year", "month", "lastPlayedDay", "giftsOpenedThisMonth",
                                        "surplusStarsThisMonth", "totalStarsThisMonth"}));
    for (const auto& [key, value] : file["dailyPuzzleProgress"].items()) EXPECT_EQ(value, 0) << key;
}

// Equal inode and equal bytes together show that the load neither replaced the file nor altered
// it. The last check adds that the loaded state serializes to exactly the same text.
TEST_F(ProgressFileTest, SecondRunLoadsTheFileWithoutWritingIt) {
    Store().AddToMeteorCount(5);
    const std::string written = folder.ReadRaw("data.json");
    const ino_t identity = FileIdentity();

    ProgressManager& store = RestartedStore();
    EXPECT_EQ(store.GetMeteorCount(), 5);
    EXPECT_TRUE(Logged("Successfully read progress file"));
    EXPECT_EQ(FileIdentity(), identity);
    EXPECT_EQ(folder.ReadRaw("data.json"), written);
    EXPECT_EQ(store.GetDataAsJson(), written);
}

TEST_F(ProgressFileTest, NestedRecordsKeepTheirFieldsInOrder) {
    ProgressManager& store = Store();
    store.UpdateStarProgress(1, 3);
    // Called for its side effect: a fresh record has no boosters, and asking for a count adds the
    // entry and gets it into the file.
    store.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb);
    const Json file = FileJson();
    EXPECT_EQ(KeysOf(file["levels"][0]), (std::vector<std::string>{"name", "stars", "highScore"}));
    EXPECT_EQ(KeysOf(file["pregameBoosterData"][0]),
              (std::vector<std::string>{"referenceName", "count", "hasBeenEnabledBefore",
                                        "infiniteUntilTimestamp", "infiniteFromTimestamp"}));
}

// The text of a file and four values it must load as. A key missing from the text gives 0, not the
// value of a fresh start: with only activeLevel present, 0 lasers are expected and not 2.
struct RoundTripCase {
    const char* name;
    const char* fileText;
    std::int64_t progressId;
    std::int64_t championsLeagueHighScore;
    int maxPublishedWorlds;
    int laserCount;
};

class ProgressFileRoundTripTest : public ProgressStoreTest,
                                  public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(ProgressFileRoundTripTest, LoadsAndWritesBackOnlyKnownFields) {
    const RoundTripCase& c = GetParam();
    folder.WriteRaw("data.json", c.fileText);
    ProgressManager& store = Store();
    EXPECT_EQ(store.progress.progressId, c.progressId);
    EXPECT_EQ(store.GetChampionsLeagueHighScore(), c.championsLeagueHighScore);
    EXPECT_EQ(store.GetCurrentMaxPublishedWorlds(), c.maxPublishedWorlds);
    EXPECT_EQ(store.GetLaserCount(), c.laserCount);

    // A loaded file is not written back by itself, so a change is needed to force a write. The
    // mute flag is none of the values compared here.
    store.SetMute(true);
    const Json file = FileJson();
    // After the write, unknown keys are gone and missing ones are filled in, whatever the file
    // held before.
    EXPECT_EQ(KeysOf(file), kProgressKeys);
    EXPECT_EQ(file["progressId"].get<std::int64_t>(), c.progressId);
    EXPECT_EQ(file["championsLeagueHighScore"].get<std::int64_t>(), c.championsLeagueHighScore);
    // Closes the circle: a new store must read the same number from the text that the first one
    // wrote.
    EXPECT_EQ(RestartedStore().progress.progressId, c.progressId);
}

// The largest 64-bit number cannot be held exactly by a double, so any detour through floating
// point would show. The negative case lies below the 32-bit range and catches a narrowed or
// unsigned field.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressFileRoundTripTest,
    ::testing::Values(
        RoundTripCase{"UnknownKeyIsDropped",
                      R"({"laserCount":4,"notAField":{"x":1},"maxPublishedWorlds":93})", 0, 0, 93, 4},
        RoundTripCase{"MissingKeysKeepZero", R"({"activeLevel":3})", 0, 0, 0, 0},
        RoundTripCase{"SixtyFourBitValues",
                      R"({"progressId":9223372036854775807,"championsLeagueHighScore":9007199254740992})",
                      std::numeric_limits<std::int64_t>::max(), 9007199254740992, 0, 0},
        RoundTripCase{"NegativeSixtyFourBit", R"({"progressId":-5000000000})", -5000000000LL, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimedChallengeProgressTest, TypeTextGivesItsMember) {
    ProgressManager::TimedChallengeProgress record;
    record.type = "starRace";
    // Compares addresses, not texts: each type is one shared object, and the lookup returns a
    // pointer to it.
    EXPECT_EQ(record.GetStringEnumType(), &TimedChallengeTypeStringEnum::StarRace);
    record.type = "seasonalEvent_xmas";
    EXPECT_EQ(record.GetStringEnumType(), &TimedChallengeTypeStringEnum::SeasonalEvent_Xmas);
}

TEST_F(ProgressFileTest, UnknownTypeTextIsRefusedWithItsText) {
    ProgressManager::TimedChallengeProgress record;
    // Only the ending of the known text seasonalEvent_xmas. The lookup wants the whole text,
    // returns null otherwise and logs what it was given.
    record.type = "xmas";
    EXPECT_EQ(record.GetStringEnumType(), nullptr);
    EXPECT_EQ(LinesAt(engine::LogLevel::Error),
              std::vector<std::string>{"No such TimedChallengeTypeStringEnum: xmas"});
}

TEST(StarBordersTest, TableHasItsFixedEntries) {
    const auto& borders = ProgressManager::starBorders;
    ASSERT_EQ(borders.size(), 158u);
    EXPECT_EQ(borders[0], 23);
    EXPECT_EQ(borders[1], 50);
    // Entry i belongs to world i + 1, so this is the border of world 12.
    EXPECT_EQ(borders[11], 360);
    EXPECT_EQ(borders[12], 373);
    EXPECT_EQ(borders[13], 416);
    EXPECT_EQ(borders[14], 450);
    EXPECT_EQ(borders[157], 4883);
}

TEST(StarBordersTest, EveryWorldCanBeCompleted) {
    // Three stars on each of 11 levels per world; the tightest world leaves 10 to spare.
    const auto& borders = ProgressManager::starBorders;
    int tightest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < borders.size(); ++i) {
        // 3 stars on 11 levels make 33 per world, added up over all worlds so far: 33 after the
        // first, 66 after the second.
        const int reachable = 33 * static_cast<int>(i + 1);
        EXPECT_LE(borders[i], reachable) << "world " << i + 1;
        if (i > 0) {
            // Borders must rise strictly, so that the first one above a star count is also the
            // nearest.
            EXPECT_GT(borders[i], borders[i - 1]) << "world " << i + 1;
        }
        tightest = std::min(tightest, reachable - borders[i]);
    }
    // World 1 already leaves just 33 - 23 = 10, so no later world may leave less.
    EXPECT_EQ(tightest, 10);
}

}  // namespace
}  // namespace progress_testing
