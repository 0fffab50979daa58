/*
 * Checks the attribution client against the files it leaves: attribution.jsonl for sent events and
 * attribution_id.txt for the device id. The event test sets the client up, starts it and then
 * sends, since an event counts only after the start. The device id tests build separate
 * LocalAttribution objects over one data folder, so an id passes from one object to the next
 * through its file.
 */
#include "platform/attribution/local_attribution.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"

namespace {

using platform::Attribution;

class LocalAttributionTest : public ::testing::Test {
  protected:
    LocalAttributionTest() { engine::Log::SetStderrEnabled(false); }

    std::vector<engine::Json> Lines() {
        std::vector<engine::Json> lines;
        std::istringstream text(game.dataFolder().ReadRaw("attribution.jsonl"));
        for (std::string line; std::getline(text, line);) lines.push_back(engine::Json::parse(line));
        return lines;
    }

    engine::testing::HeadlessGame game;
    // Holds what is logged during a test, so a string can be looked for in the log as well as in
    // the written file.
    engine::testing::LogCapture log;
};

TEST_F(LocalAttributionTest, EventsAreWrittenOnceStartedWithTheirValuesInOrder) {
    Attribution& attribution = Attribution::Current();
    attribution.SendEvent("early", {});
    attribution.SetIsDebug(true);
    // Both strings come back at the end of the test, where neither the event file nor the log may
    // hold them.
    attribution.InitSdk("SECRETKEY0123456789abcd", "987654321");
    attribution.StartSdk();
    attribution.SendEvent("af_level_achieved",
                          {{"af_level", "12"}, {"highest_level_completed", "11"}, {"af_score", "0"}});
    attribution.AnonymizeUser(true);
    attribution.SendEvent("af_first_purchase", {{"highest_level_completed", "11"}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << "the event before the start is dropped";
    EXPECT_EQ(lines[0]["event"], "af_level_achieved");
    EXPECT_EQ(lines[0]["anonymized"], false);
    EXPECT_EQ(lines[0]["values"],
              engine::Json::parse(R"({"af_level":"12","highest_level_completed":"11","af_score":"0"})"));
    EXPECT_EQ(lines[1]["anonymized"], true);

    const std::string written = game.dataFolder().ReadRaw("attribution.jsonl");
    EXPECT_EQ(written.find("SECRETKEY"), std::string::npos);
    EXPECT_EQ(written.find("987654321"), std::string::npos);
    EXPECT_FALSE(log.Contains("SECRETKEY"));
    EXPECT_FALSE(log.Contains("987654321"));
}

}  // namespace

namespace {

TEST(LocalAttributionDeviceIdTest, TheIdIsMadeOnceAndKeptInItsFileAcrossClients) {
    engine::testing::HeadlessGame game;
    const std::string id = platform::LocalAttribution().GetDeviceId();
    const auto dash = id.find('-');
    ASSERT_NE(dash, std::string::npos) << id;
    // Counts the characters after the dash: with the dash at index 13 of a 33-character id, 33 -
    // 13 - 1 gives 19.
    EXPECT_EQ(id.size() - dash - 1, 19u) << id;
    EXPECT_EQ(game.dataFolder().ReadRaw("attribution_id.txt"), id);
    // A later run reads the kept id, also when a tester has edited it.
    EXPECT_EQ(platform::LocalAttribution().GetDeviceId(), id);
    // This id has two digits after the dash instead of 19, so a kept id is not held to the length
    // of a newly made one.
    game.dataFolder().WriteRaw("attribution_id.txt", "1650000000000-42");
    EXPECT_EQ(platform::LocalAttribution().GetDeviceId(), "1650000000000-42");
}

// A megabyte of bytes that are no text is no id: it is kept aside and a new
// id of the usual length takes its place, so nothing shows the megabyte.
TEST(LocalAttributionDeviceIdTest, AFileFarLongerThanAnyIdIsKeptAsideForANewId) {
    engine::testing::HeadlessGame game;
    // The shift is done in size_t and gives 1,048,576 bytes. 0xff occurs nowhere in valid UTF-8,
    // so length and content both rule the file out.
    const std::string junk(std::size_t{1} << 20, '\xff');
    game.dataFolder().WriteRaw("attribution_id.txt", junk);
    const std::string id = platform::LocalAttribution().GetDeviceId();
    EXPECT_LE(id.size(), platform::LocalAttribution::kMaxDeviceIdBytes);
    EXPECT_NE(id.find('-'), std::string::npos) << id;
    EXPECT_EQ(game.dataFolder().ReadRaw("attribution_id.txt"), id);
    // The old bytes sit unchanged under the .corrupt name, while the usual name already holds the
    // new id.
    EXPECT_EQ(game.dataFolder().ReadRaw("attribution_id.txt.corrupt"), junk);
}

}  // namespace
