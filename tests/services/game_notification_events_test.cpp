/*
 * Checks which timed-event notices GameNotificationsSchedule plans at a given local time and level
 * count, and how many seconds ahead each is due. A test completes levels, sets the local clock and
 * then picks a planned notice by the end of its text. Expected delays are counted from the clock
 * set just before, so moving the clock means changing them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/timed_event_fixture.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "services/game_notifications_schedule.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

class GameNotificationEventsTest : public timed_event_testing::TimedEventTest {
  protected:
    GameNotificationEventsTest() { SetSwitchesOn(true); }

    // The local wall clock reads that minute.
    void SetLocalMinute(int year, unsigned month, unsigned day, int hour, int minute) {
        // SetLocal gets the whole hour and the minutes are added by advancing from there, so it
        // has to run first.
        SetLocal(year, month, day, hour);
        game.clock().Advance(std::chrono::minutes(minute));
    }

    // The planned notice with that body ending; none when there is none.
    std::optional<PlannedNotification> Notice(const std::string& bodyEnd) {
        for (const PlannedNotification& planned : GameNotificationsSchedule::TimedEvents()) {
            // Only the first candidate is read, and front() needs the list to be non-empty.
            const std::string& body = planned.candidates.front().body;
            // The size check guards the unsigned subtraction, which would wrap round for a body
            // shorter than the ending.
            if (body.size() >= bodyEnd.size() && body.compare(body.size() - bodyEnd.size(), bodyEnd.size(), bodyEnd) == 0) {
                return planned;
            }
        }
        return std::nullopt;
    }
};

TEST_F(GameNotificationEventsTest, NothingBeforeTimedEventsUnlock) {
    CompleteLevels(23);
    SetLocal(2026, 1, 5);
    EXPECT_TRUE(GameNotificationsSchedule::TimedEvents().empty());
}

TEST_F(GameNotificationEventsTest, SeasonEndNoticeOnlyBeforeNoonOfTheLastDay) {
    CompleteLevels(24);
    const std::string ending = "is ending soon! Collect stickers to win amazing rewards! 🎁";
    // The New Year season runs to 2026-01-09.
    SetLocalMinute(2026, 1, 9, 11, 59);
    const auto notice = Notice(ending);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->deliveryAfterSeconds, 16 * 60);  // 12:15
    const TimedChallengeDefinition& season = Definition(Type::SeasonalEvent_NewYear);
    EXPECT_EQ(notice->candidates.front().title, season.GetTitle() + " Season " + season.emoji);
    EXPECT_EQ(notice->candidates.front().body,
              "The " + season.GetTitle() + " " + season.subtitle.value_or("") + " " + ending);
    // At 12:00 the delivery at 12:15 would still lie ahead, yet the notice is gone: noon decides,
    // not the delivery time.
    SetLocalMinute(2026, 1, 9, 12, 0);
    EXPECT_FALSE(Notice(ending).has_value());
}

TEST_F(GameNotificationEventsTest, QuestEndBeforeNineAndTheRaceStartNotice) {
    CompleteLevels(45);
    const std::string questEnding = "is ending today! Last chance to claim your treasure! 🗺️";
    // The quest of 2026-06-01 to 06-03; the star race follows from 06-04.
    SetLocalMinute(2026, 6, 3, 8, 59);
    const auto quest = Notice(questEnding);
    ASSERT_TRUE(quest.has_value());
    EXPECT_EQ(quest->deliveryAfterSeconds, 6 * 60);  // 09:05
    const auto race = Notice("is on! Compete to collect stars and earn incredible prizes! 🌟");
    ASSERT_TRUE(race.has_value());
    EXPECT_EQ(race->deliveryAfterSeconds, 24 * 3600 + 6 * 60);  // 09:05 the next day
    const TimedChallengeDefinition& definition = Definition(Type::StarRace);
    EXPECT_EQ(race->candidates.front().title, definition.GetTitle() + " " + definition.emoji);

    SetLocalMinute(2026, 6, 3, 9, 0);
    EXPECT_FALSE(Notice(questEnding).has_value());
}

TEST_F(GameNotificationEventsTest, ClaimedEventHasNoEndNotice) {
    CompleteLevels(24);
    SetLocalMinute(2026, 1, 9, 10, 0);
    // At 10:00 on the last day the notice would still be due, as 11:59 above shows, so its absence
    // comes from the claim alone.
    manager->GetCurrentSeasonalEventProgress()->isClaimed = true;
    EXPECT_FALSE(Notice("is ending soon! Collect stickers to win amazing rewards! 🎁").has_value());
}

}  // namespace
