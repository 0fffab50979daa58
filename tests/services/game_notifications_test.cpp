/*
 * Checks the reminders that depend on progress rather than on events, first as plans read straight
 * from GameNotificationsSchedule, then as the set that GameNotificationsScript hands to the
 * platform. The fixture swaps in a fake notification service, launches the game to the menu and
 * puts the clock at 2026-06-10 20:00, from which the expected delays are counted. Scheduling
 * cancels the old set, adds the new one and asks for permission only while that is undecided;
 * pausing the application takes the same path.
 */
#include "services/game_notifications_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/frame_runner.h"
#include "engine/testing/scripted_random.h"
#include "game_testing/game_run.h"
#include "platform/notifications/fake_notifications.h"
#include "progress/progress_manager.h"
#include "services/game_notifications_schedule.h"

namespace {

using platform::NotificationPermissionStatus;

// Counts whole days since the epoch and adds the time of day, with no time-zone shift. From
// 2026-06-10 20:00 to 2026-07-01 00:20 the difference is 20 days, 4 hours and 20 minutes, or
// 1,743,600 seconds.
long long Unix(int year, int month, int day, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600LL + minute * 60LL;
}

class GameNotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fake goes in before the launch, so that calls made during start-up already reach it.
        platform::Notifications::Install(&notifications);
        game.WritePlayedProgress();
        game.Launch();
        // gtest skips the test body after a fatal failure here, so no test runs with progress
        // still null.
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
        ASSERT_NE(GameNotificationsScript::instance, nullptr);
        // Set after loading, so that the tests start at exactly 20:00 however many frames the
        // launch took.
        game.clock().SetUnixSeconds(Unix(2026, 6, 10, 20, 0));
        progress = ProgressManager::Instance();
    }
    // The fake is a member and is destroyed before game is, so it is uninstalled while both are
    // still alive.
    void TearDown() override { platform::Notifications::Install(nullptr); }

    void Complete(int levels, int highestStarted) {
        // The tests go down as well as up, from 20 levels to 11 for instance, so an earlier call
        // must leave nothing behind.
        progress->ConstructDummyProgress(levels, true);
        progress->UpdateHighestLevelStarted(highestStarted);
    }

    static bool HasTitle(const std::vector<GameNotificationDefinition>& list, const std::string& title) {
        return std::any_of(list.begin(), list.end(), [&](const auto& d) { return d.title == title; });
    }

    game_testing::GameRun game;
    platform::FakeNotifications notifications;
    ProgressManager* progress = nullptr;
};

TEST_F(GameNotificationsTest, DailyGiftReminderFollowsTheWheel) {
    Complete(20, 21);
    // An unspun wheel: a reminder a minute later.
    PlannedNotification reminder = GameNotificationsSchedule::DailyGiftReminder();
    ASSERT_EQ(reminder.candidates.size(), 1u);
    EXPECT_EQ(reminder.candidates[0].title, "Oops... 🎁");
    EXPECT_EQ(reminder.deliveryAfterSeconds, 60);

    // Spun at 20:00: five texts for 09:05 the next morning.
    progress->SetGiftWheelLastUsedTimestamp();
    reminder = GameNotificationsSchedule::DailyGiftReminder();
    EXPECT_EQ(reminder.candidates.size(), 5u);
    EXPECT_EQ(reminder.deliveryAfterSeconds, 13 * 3600 + 5 * 60);

    Complete(11, 12);
    reminder = GameNotificationsSchedule::DailyGiftReminder();
    EXPECT_EQ(reminder.candidates[0].title, "Unlock Daily Gift 🔓🎁");
    // 82,800 seconds are 23 hours, so this one arrives at 19:00 the next day.
    EXPECT_EQ(reminder.deliveryAfterSeconds, 82'800);
}

TEST_F(GameNotificationsTest, ComeBackTextsDependOnProgress) {
    struct Case {
        int completed;
        int started;
        std::size_t count;
        bool stuck;
        bool dailyPuzzleTexts;
    };
    const Case cases[] = {
        {11, 12, 7, false, false},   // wheel locked: neither the stuck text nor the wheel text
        {12, 13, 9, true, false},    // stuck on level 13
        {12, 12, 8, false, false},   // nothing started beyond the last win
        {33, 34, 9, true, false},    // the daily puzzle texts need 34 and more
        {34, 40, 11, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        Complete(c.completed, c.started);
        const auto list = GameNotificationsSchedule::ComeBackCandidates();
        EXPECT_EQ(list.size(), c.count);
        // The title is built from the started level, so a false in the table rules out the stuck
        // text for that one level number only.
        EXPECT_EQ(HasTitle(list, "Stuck on Level " + std::to_string(c.started) + "? 😭"), c.stuck);
        EXPECT_EQ(HasTitle(list, "Daily Puzzle 🧩"), c.dailyPuzzleTexts);
    }
    const auto reminders = GameNotificationsSchedule::ComeBackReminders();
    std::vector<int> days;
    // A delay is an hour short of whole days: 255,600 seconds plus 3600 make 259,200, which is day
    // 3.
    for (const auto& r : reminders) days.push_back((r.deliveryAfterSeconds + 3600) / 86'400);
    EXPECT_EQ(days, (std::vector<int>{3, 6, 10, 15, 21, 28, 36, 45, 55}));
    // The division above rounds down, so this checks that the first reminder is exactly one hour
    // short.
    EXPECT_EQ(reminders[0].deliveryAfterSeconds % 86'400, 86'400 - 3600);
}

TEST_F(GameNotificationsTest, DailyPuzzleNoticeOpensNextMonthFromLevel33) {
    Complete(32, 33);
    EXPECT_TRUE(GameNotificationsSchedule::DailyPuzzles().empty());
    Complete(33, 34);
    const auto notices = GameNotificationsSchedule::DailyPuzzles();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].candidates[0].body, "This month's daily puzzles are now available!");
    // 2026-06-10 20:00 to 2026-07-01 00:20.
    EXPECT_EQ(notices[0].deliveryAfterSeconds, Unix(2026, 7, 1, 0, 20) - Unix(2026, 6, 10, 20, 0));
}

TEST_F(GameNotificationsTest, ReschedulingReplacesTheSetAndAsksOnce) {
    Complete(20, 21);
    engine::testing::ScriptedRandom random;
    // The daily gift reminder has one text; the nine come-back picks follow.
    random.QueueInts({0, 3, 0, 0, 0, 0, 0, 0, 0, 8});
    GameNotificationsScript::instance->ScheduleNotifications();
    EXPECT_TRUE(progress->GetHasSentNotificationsBefore());
    ASSERT_EQ(notifications.pending.size(), 10u);
    // The scripted 3 picks this text and the final 8 the one at pending[9], so the draws follow
    // the order of the set.
    EXPECT_EQ(notifications.pending[1].notification.title, "Three Stars ⭐️⭐️⭐️");
    EXPECT_EQ(notifications.pending[9].notification.title, "Spin or Laser? 🌀 🎯");
    const platform::LocalNotification& first = notifications.pending[0].notification;
    EXPECT_EQ(first.channelId, "pb-notifications");
    EXPECT_EQ(first.smallIcon, "icon_small");
    EXPECT_EQ(first.largeIcon, "icon_large");
    EXPECT_EQ(first.badgeNumber, 1);
    EXPECT_EQ(first.deliveryTime.time_since_epoch(), std::chrono::seconds{Unix(2026, 6, 10, 20, 1)});
    // The set is already pending while the answer is still out: scheduling does not wait for
    // permission.
    EXPECT_EQ(notifications.permission, NotificationPermissionStatus::RequestPending);
    EXPECT_TRUE(GameNotificationsScript::instance->isRequestingAuthorization());

    // A second call while the answer is out does not ask again, and leaves one set.
    random.QueueInts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    GameNotificationsScript::instance->ScheduleNotifications();
    EXPECT_EQ(notifications.pending.size(), 10u);
    EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "RequestPermission"), 1);
    // One cancel per call is what keeps the count at 10 instead of 20.
    EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "CancelAll"), 2);

    game.Step(2);
    EXPECT_FALSE(GameNotificationsScript::instance->isRequestingAuthorization());
    EXPECT_TRUE(GameNotificationsScript::instance->NotificationsAllowed());
    EXPECT_EQ(GameNotificationsScript::instance->GetNotificationAuthorizationStatusDebugString(), "Allowed");
}

TEST_F(GameNotificationsTest, PausePastLevelFourSchedules) {
    notifications.permission = NotificationPermissionStatus::Denied;
    Complete(4, 5);
    engine::FrameRunner::SetApplicationPaused(true);
    EXPECT_TRUE(notifications.pending.empty());
    // Resumed so that the next pause is a change of state again.
    engine::FrameRunner::SetApplicationPaused(false);

    Complete(5, 6);
    engine::FrameRunner::SetApplicationPaused(true);
    // Denied is decided: no request, and the set goes out all the same.
    EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "RequestPermission"), 0);
    EXPECT_EQ(notifications.pending.size(), 10u);
    EXPECT_EQ(notifications.pending[0].notification.title, "Unlock Daily Gift 🔓🎁");
    engine::FrameRunner::SetApplicationPaused(false);
}

}  // namespace
