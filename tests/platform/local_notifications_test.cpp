/*
 * Exercises the notification service against its one state file, notifications.json, on a clock
 * set to a fixed time. Channels, pending notifications and the permission are written there as
 * they change, and a newly built service starts from that file, which is how a restart is played
 * here. A permission request is answered some frames later, as services.json says. Files edited or
 * damaged by hand show what the service accepts, clamps or sets aside.
 */
#include "platform/notifications/local_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/testing/headless_game.h"

namespace {

using platform::LocalNotification;
using platform::LocalNotifications;
using platform::NotificationPermissionStatus;
using std::chrono::seconds;
using std::chrono::system_clock;

class LocalNotificationsTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the clock can be set here, and the services made
    // later inside the tests see it. 7200 seconds put local time two hours ahead of UTC.
    LocalNotificationsTest() {
        engine::Log::SetStderrEnabled(false);
        game.clock().SetUnixSeconds(kNow);
        game.clock().SetLocalOffset(seconds{7200});
    }

    // Reads the disk on each call, so a check made after a change sees that change only if the
    // service has already saved it.
    engine::Json StateFile() { return engine::Json::parse(game.dataFolder().ReadRaw("notifications.json")); }

    // Everything but title and delivery time is fixed, so a test can build the same reminder twice
    // and compare the two as wholes. The 1 is the badge number.
    static LocalNotification Reminder(std::string title, long long deliveryUnix) {
        return {"pb-notifications", std::move(title), "Come and play!", "icon_small", "icon_large", 1,
                system_clock::time_point{seconds{deliveryUnix}}};
    }

    // 2025-06-15 10:00:00 UTC.
    static constexpr long long kNow = 1'749'981'600;
    engine::testing::HeadlessGame game;
};

TEST_F(LocalNotificationsTest, EveryChangeIsInTheFileAndANewRunReadsItBack) {
    {
        // The inner block destroys this service before nextRun is built, so what nextRun lists
        // must have come from the file.
        LocalNotifications service;
        service.RegisterChannel({"pb-notifications", "Pomberly Notifications", "Notifications for Pomberly game"});
        service.Schedule(Reminder("Bubble Time!", kNow + 60));
        service.Schedule(Reminder("Stars!", kNow + 86'400));
        const engine::Json file = StateFile();
        EXPECT_EQ(file["permission"], "NotRequested");
        EXPECT_EQ(file["channels"][0]["name"], "Pomberly Notifications");
        ASSERT_EQ(file["pending"].size(), 2u);
        EXPECT_EQ(file["pending"][0]["title"], "Bubble Time!");
        // 60 seconds after 10:00:00 UTC is 10:01:00Z. The local form adds the two-hour offset,
        // 12:01:00, and carries no Z.
        EXPECT_EQ(file["pending"][0]["deliveryTimeUtc"], "2025-06-15T10:01:00Z");
        EXPECT_EQ(file["pending"][0]["deliveryTimeLocal"], "2025-06-15T12:01:00");
        EXPECT_EQ(file["pending"][1]["badgeNumber"], 1);
    }
    LocalNotifications nextRun;
    ASSERT_EQ(nextRun.Pending().size(), 2u);
    EXPECT_EQ(nextRun.Pending()[1].notification, Reminder("Stars!", kNow + 86'400));
    nextRun.CancelAll();
    EXPECT_TRUE(StateFile()["pending"].empty());
    // A third service reads the file again, so the cancelling is known to be saved and not just
    // done in memory.
    EXPECT_TRUE(LocalNotifications().Pending().empty());
}

TEST_F(LocalNotificationsTest, PermissionAnswerComesOnALaterFrameAsServicesFileSays) {
    struct Case {
        const char* services;
        int frames;
        NotificationPermissionStatus answer;
    };
    // The case without a services.json has to come first, because later rounds leave theirs in the
    // folder. An unknown answer and a file that does not parse both act like no file: Allowed
    // after one frame.
    const Case cases[] = {
        {nullptr, 1, NotificationPermissionStatus::Allowed},
        {R"({"notifications": {"permissionAnswer": "Denied", "answerAfterFrames": 3}})", 3,
         NotificationPermissionStatus::Denied},
        {R"({"notifications": {"permissionAnswer": "DeniedDontAskAgain"}})", 1,
         NotificationPermissionStatus::DeniedDontAskAgain},
        {R"({"notifications": {"permissionAnswer": "Maybe"}})", 1, NotificationPermissionStatus::Allowed},
        {"not json", 1, NotificationPermissionStatus::Allowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.services != nullptr ? c.services : "no services.json");
        // Each round puts the permission back to NotRequested, since the previous round's answer
        // is still in the file.
        game.dataFolder().WriteRaw("notifications.json", R"({"permission": "NotRequested"})");
        if (c.services != nullptr) game.dataFolder().WriteRaw("services.json", c.services);
        LocalNotifications service;
        service.RequestPermission();
        EXPECT_EQ(service.PermissionStatus(), NotificationPermissionStatus::RequestPending);
        EXPECT_EQ(StateFile()["permission"], "RequestPending");
        // Stops one frame short of the answer: with 3 frames, two steps must leave the request
        // pending and the third ends it. With 1 frame this steps zero frames.
        game.Step(c.frames - 1);
        EXPECT_EQ(service.PermissionStatus(), NotificationPermissionStatus::RequestPending);
        game.Step();
        EXPECT_EQ(service.PermissionStatus(), c.answer);
        EXPECT_EQ(StateFile()["permission"], platform::NotificationPermissionStatusName(c.answer));
    }
}

TEST_F(LocalNotificationsTest, RequestOpenWhenTheGameEndedCountsAsNeverAsked) {
    game.dataFolder().WriteRaw("notifications.json", R"({"permission": "RequestPending"})");
    // The answer belonged to the run that ended, so the stored state is read as NotRequested and
    // the game is free to ask again.
    EXPECT_EQ(LocalNotifications().PermissionStatus(), NotificationPermissionStatus::NotRequested);
}

TEST_F(LocalNotificationsTest, SettingsReadTheEditedPermissionAndKeepThePendingList) {
    LocalNotifications service;
    service.Schedule(Reminder("Stars!", kNow + 60));
    engine::Json edited = StateFile();
    edited["permission"] = "Allowed";
    // The permission and the list are both edited, but OpenSettings() takes over the permission
    // alone. The service's own list keeps its one entry although the file's array is empty.
    edited["pending"] = engine::Json::array();
    game.dataFolder().WriteRaw("notifications.json", edited.dump());
    service.OpenSettings();
    EXPECT_EQ(service.PermissionStatus(), NotificationPermissionStatus::Allowed);
    EXPECT_EQ(service.Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, DamagedFileIsKeptAsideAndTheServiceStartsAfresh) {
    game.dataFolder().WriteRaw("notifications.json", "{\"pending\": [");
    LocalNotifications service;
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(game.dataFolder().ReadRaw("notifications.json.corrupt"), "{\"pending\": [");
}

// Seconds since 1970 the clock cannot hold are brought to the nearer end of
// its range as the file is read, and the entry is kept.
TEST_F(LocalNotificationsTest, DeliveryTimesOutsideTheClocksRangeAreClampedAsTheyAreRead) {
    using Range = engine::ClockRange;
    struct Case {
        const char* seconds;
        std::int64_t kept;
    };
    // Ten million million seconds fit in 64 bits, but on a clock that counts nanoseconds they
    // become 10^22, above the 64-bit limit of about 9.2 * 10^18. Clamping has to come before that
    // conversion. The last case lies in range and passes unchanged.
    const Case cases[] = {
        {"9223372036854775807", Range::kLatestUnixSeconds},
        {"-9223372036854775808", Range::kEarliestUnixSeconds},
        {"10000000000000", Range::kLatestUnixSeconds},
        {"-10000000000000", Range::kEarliestUnixSeconds},
        {"1749981660", 1749981660},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The entry gives just a title and a time. The missing fields do not cost it its place in
        // the list.
        game.dataFolder().WriteRaw("notifications.json",
                                   std::string(R"({"pending":[{"title":"Far","deliveryUnixSeconds":)") + c.seconds + "}]}");
        LocalNotifications service;
        ASSERT_EQ(service.Pending().size(), 1u);
        EXPECT_EQ(service.Pending()[0].notification.deliveryTime, system_clock::time_point{seconds{c.kept}});
        service.CancelAll();
    }
}

}  // namespace
