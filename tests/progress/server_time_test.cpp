/*
 * Tests how the store takes in a server timestamp and how it raises the number of published
 * worlds. For a valid timestamp it writes the time and the device clock's lead over it, and passes
 * the old and new times to the map's welcome-back check, which a recording map catches here. The
 * device time is the fixture's clock, so each test sets that before the update. The world cases
 * start from a written file and compare its inode to tell whether the store wrote again.
 */
#include <string>
#include <utility>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

// Records what the store hands to the welcome-back check.
class RecordingMapManager : public MapManager {
  public:
    // Takes the place of the gift check and keeps each pair of old and new time in call order.
    void CheckIfWelcomeBackGiftShouldBeGranted(int oldTimestamp, int newTimestamp) override {
        calls.emplace_back(oldTimestamp, newTimestamp);
    }
    std::vector<std::pair<int, int>> calls;
};

class ServerTimeTest : public ProgressStoreTest {
  protected:
    void SetUp() override {
        // Must come first, as it resets the run state in which the map is then created.
        ProgressStoreTest::SetUp();
        map = engine::GameObject::Create("GameManager")->AddComponent<RecordingMapManager>();
    }
    RecordingMapManager* map = nullptr;
};

TEST_F(ServerTimeTest, FirstCheckStoresTheServerTimeAndTheClockDifference) {
    ProgressManager& store = Store();
    // The device runs 30 seconds ahead of the server. The difference is device minus server, so it
    // is stored as +30.
    SetUtc(1'700'000'030);
    store.UpdateServerTimeCheckData(1'700'000'000);
    // The old time is 0 because no server time has been stored yet.
    EXPECT_EQ(map->calls, (std::vector<std::pair<int, int>>{{0, 1'700'000'000}}));
    const auto file = FileRecord();
    EXPECT_EQ(file.lastRetrievedServerUnixTimestamp, 1'700'000'000);
    EXPECT_EQ(file.lastRetrievedLocalTimeDifferenceSeconds, 30);
    EXPECT_TRUE(store.WasUserDeviceClockAtRightTimeAtLastCheck());
    EXPECT_TRUE(
        Logged("Updated last retrieved server unix timestamp = 1700000000 (2023-11-14 22:13:20 UTC)"));
    EXPECT_TRUE(Logged("Updated last retrieved local unix timestamp = 1700000030 (2023-11-14 22:13:50 UTC)"));
    EXPECT_TRUE(Logged("Updated last local time difference = 30 seconds"));

    SetUtc(1'700'090'000);
    store.UpdateServerTimeCheckData(1'700'090'000);
    EXPECT_EQ(map->calls.back(), std::make_pair(1'700'000'000, 1'700'090'000))
        << "the old value is the stored one";
}

TEST_F(ServerTimeTest, ClockCountsAsRightWithinAMinute) {
    ProgressManager& store = Store();
    EXPECT_TRUE(store.WasUserDeviceClockAtRightTimeAtLastCheck()) << "before any check";
    // The limit is strict and the same on both sides: 59 seconds off still counts as right, 60
    // does not, whether the device is ahead or behind.
    for (const auto& [deviceAhead, right] :
         std::vector<std::pair<int, bool>>{{59, true}, {60, false}, {-59, true}, {-60, false}, {0, true}}) {
        SetUtc(1'700'000'000 + deviceAhead);
        store.UpdateServerTimeCheckData(1'700'000'000);
        EXPECT_EQ(store.progress.lastRetrievedLocalTimeDifferenceSeconds, deviceAhead);
        EXPECT_EQ(store.WasUserDeviceClockAtRightTimeAtLastCheck(), right) << deviceAhead;
    }
}

TEST_F(ServerTimeTest, InvalidServerTimeIsRefused) {
    ProgressManager& store = Store();
    const ino_t identity = FileIdentity();
    for (const int server : {-5, 0}) {
        store.UpdateServerTimeCheckData(server);
        EXPECT_TRUE(Logged("Server return invalid timestamp. Did not write it to progress."));
    }
    // A refused time must leave no trace: no call to the map, no stored value and no file write.
    EXPECT_TRUE(map->calls.empty());
    EXPECT_EQ(store.GetLastRetrievedServerUnixTimestamp(), 0);
    EXPECT_EQ(FileIdentity(), identity);
}

// One start state and the world count it must lead to. Levels 1 to highestCompleted get one star
// each, and stored is the count already in the file.
struct PublishedWorldsCase {
    const char* name;
    int stored;
    int highestCompleted;
    int expected;
};

class PublishedWorldsTest : public ProgressStoreTest,
                            public ::testing::WithParamInterface<PublishedWorldsCase> {};

TEST_P(PublishedWorldsTest, ReleasedWorldsNeverFall) {
    const PublishedWorldsCase& c = GetParam();
    ProgressManager::ProgressData record;
    record.maxPublishedWorlds = c.stored;
    for (int level = 1; level <= c.highestCompleted; ++level) {
        record.levels.emplace_back("Level" + std::to_string(level), 1, 0);
    }
    // Written before the first call to Store, so that the store starts from this record.
    folder.WriteRaw("data.json", engine::ToJsonText(record));
    ProgressManager& store = Store();
    const ino_t identity = FileIdentity();
    lines.clear();

    store.CheckAndUpdateMaxPublishedWorlds();
    EXPECT_EQ(store.GetCurrentMaxPublishedWorlds(), c.expected);
    EXPECT_TRUE(Logged("World publish schedule was empty")) << "no schedule has been fetched";
    if (c.expected > c.stored) {
        EXPECT_TRUE(Logged("Increased number of published worlds from " + std::to_string(c.stored) + " to " +
                           std::to_string(c.expected) + " according to schedule."));
        EXPECT_EQ(FileRecord().maxPublishedWorlds, c.expected);
    } else {
        EXPECT_TRUE(Logged("No changes in the number of published worlds = " + std::to_string(c.stored)));
        // With nothing to raise, the file must not be written at all.
        EXPECT_EQ(FileIdentity(), identity);
    }
}

// The result is the largest of the stored count, a floor of 92 and the worlds the player has
// reached, at 11 levels a world with a started one counted whole. 1012 levels are exactly 92
// worlds, 1013 begin the 93rd, and 1024 = 93 x 11 + 1 begin the 94th.
INSTANTIATE_TEST_SUITE_P(Worlds, PublishedWorldsTest,
                         ::testing::Values(PublishedWorldsCase{"FloorOnFirstMap", 0, 0, 92},
                                           PublishedWorldsCase{"StoredStays", 100, 0, 100},
                                           PublishedWorldsCase{"OwnProgressReleasesWorlds", 92, 1024, 94},
                                           PublishedWorldsCase{"PartWorldCountsWhole", 92, 1013, 93},
                                           PublishedWorldsCase{"FullWorldsOnly", 92, 1012, 92}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace progress_testing
