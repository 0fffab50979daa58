/*
 * Plans the local notifications as candidate texts with a delay in seconds from now, taken from
 * the player's progress, the published worlds and the calendar. All joins the daily gift reminder
 * with four groups, of which only the come-back reminders are sure to hold something. Nothing is
 * scheduled here and no state is kept, so a plan fits the moment it was made and has to be built
 * anew when progress or time moves on.
 */
#include "services/game_notifications_schedule.h"

#include <array>

#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "map/map_manager.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"

namespace {

constexpr std::int32_t kForgotGiftDelay = 60;
// From the end of the day of the last spin to 09:05 the next morning.
constexpr std::int32_t kNextGiftAfterEndOfDay = 32'700;
constexpr std::int32_t kLockedWheelDelay = 82'800;
// 3, 6, 10, 15, 21, 28, 36, 45 and 55 days, less one hour each.
constexpr std::array<std::int32_t, 9> kComeBackDelays{255'600,   514'800,   860'400,   1'292'400, 1'810'800,
                                                      2'415'600, 3'106'800, 3'884'400, 4'748'400};
constexpr std::int32_t kNewLevelsAfterPublish = 60;
// 00:20 local on the first of the month.
constexpr std::int32_t kDailyPuzzleAfterMonthStart = 1'200;

PlannedNotification One(std::string title, std::string body, std::int32_t delay) {
    return {{{std::move(title), std::move(body)}}, delay};
}

}  // namespace

// The gift reminder is always there, so the result is never empty; the groups follow in the order
// of the list.
std::vector<PlannedNotification> GameNotificationsSchedule::All() {
    std::vector<PlannedNotification> all{DailyGiftReminder()};
    for (auto group : {ComeBackReminders(), NewLevels(), DailyPuzzles(), TimedEvents()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

PlannedNotification GameNotificationsSchedule::DailyGiftReminder() {
    ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr || !progress->IsGiftWheelUnlocked()) {
        return One("Unlock Daily Gift 🔓🎁",
                   "Only few more levels to unlock the daily gift wheel. Come back and pop those bubbles! ✨",
                   kLockedWheelDelay);
    }
    const int secondsToSpin = progress->GetSecondsToNextAvailableGiftWheelSpin();
    // Below one second the spin is already waiting, so the reminder comes after a minute.
    if (secondsToSpin < 1) return One("Oops... 🎁", "You forgot to claim your daily gift! ✨", kForgotGiftDelay);
    // Several texts for one notice, of which one is picked later. At 20:00, with 14'400 seconds to
    // midnight, the delay is 14'400 + 32'700 = 47'100 seconds, which is 09:05 the next morning.
    return {{
                {"Daily Gift is Now Available! 🎁", "Come back and collect your free prize! ✨"},
                {"Gift Wheel is Ready! 🎁", "Come back to claim your free reward! ✨"},
                {"Claim Your Daily Gift Now! 🎁", "Come back and spin the wheel for the free prize! ✨"},
                {"It's Time to Spin the Wheel! 🎁", "A free Daily Gift is waiting for you! ✨"},
                {"Collect Your Daily Gift Now! 🎁", "Come back and spin the wheel! ✨"},
            },
            secondsToSpin + kNextGiftAfterEndOfDay};
}

// Starts from seven texts that fit anyone, so the list is never empty even without progress, and
// adds those whose promise holds for this player.
std::vector<GameNotificationDefinition> GameNotificationsSchedule::ComeBackCandidates() {
    std::vector<GameNotificationDefinition> list{
        {"Time to Spin Some Bubbles! 🌀🫧 ", "It's a great day to relax and spin some bubbles! ☀️"},
        {"Bubble Time! 🫧", "How about taking a break and spinning some bubbles?🌀"},
        {"Stars! ⭐️", "There are so many stars waiting for you to find them! Come back and let's play! 🎖"},
        {"Three Stars ⭐️⭐️⭐️", "Let's beat a level with three stars today! 🚀"},
        {"It's Time for a Bubble Break! ☕️🍰", "Come and play!"},
        {"Challenge Yourself! 🧠 ", "It's a great day to tackle a difficult level! Let's play! ☀️"},
        {"Up for a Challenge? 🧠", "Let's tackle that difficult level today! You can do it! 💪"},
    };
    ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr) return list;
    const int completed = progress->GetHighestCompletedLevel();
    const int started = progress->GetHighestLevelStarted();
    const bool wheelUnlocked = progress->IsGiftWheelUnlocked();
    // The next level was started but not beaten: with 41 completed and 42 started the text asks
    // about level 42. The wheel must be unlocked too, since the text offers the daily gift.
    if (started == completed + 1 && wheelUnlocked) {
        list.push_back({"Stuck on Level " + std::to_string(started) + "? 😭",
                        "Come back to claim the daily gift and let's beat this level! 💪"});
    }
    if (wheelUnlocked) {
        list.push_back({"Spin or Laser? 🌀 🎯", "There's a free daily gift waiting for you! Come and play! 🎁"});
    }
    if (completed > DailyPuzzleHelper::unlockAfterLevel) {
        list.push_back({"Daily Challenge 🗓", "Come back and let's beat today's daily puzzle!  🚀"});
        list.push_back({"Bomb Bubble 💣", "Did you know daily puzzles have bombs that help you beat them? 🎖"});
        list.push_back({"Daily Puzzle 🧩", "Can you beat today's daily puzzle?"});
    }
    return list;
}

// The candidates are gathered once and copied into all nine reminders. The first delay, 3 * 86'400
// - 3'600 = 255'600 seconds, falls an hour earlier in the day than the moment of planning.
std::vector<PlannedNotification> GameNotificationsSchedule::ComeBackReminders() {
    const std::vector<GameNotificationDefinition> candidates = ComeBackCandidates();
    std::vector<PlannedNotification> reminders;
    for (const std::int32_t delay : kComeBackDelays) reminders.push_back({candidates, delay});
    return reminders;
}

std::vector<PlannedNotification> GameNotificationsSchedule::NewLevels() {
    const MapManager* map = MapManager::instance;
    if (map == nullptr) return {};
    const int published = map->GetTotalNumWorldsCurrentlyPublished();
    // Goes on only when the highest available world is the last one published and the build holds
    // more. With 40 published, 40 available and 42 in the binary a notice is possible; with 42
    // published there is nothing left to announce.
    if (map->GetHighestAvailableWorld() != published || published >= map->GetTotalNumWorldsInBinary()) {
        return {};
    }
    const std::int32_t seconds = FirebaseHelper::GetSecondsToNextWorldPublish();
    if (seconds <= 0) return {};
    return {One("New Levels", "New levels are now available!", seconds + kNewLevelsAfterPublish)};
}

std::vector<PlannedNotification> GameNotificationsSchedule::DailyPuzzles() {
    ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr || progress->GetHighestCompletedLevel() < DailyPuzzleHelper::unlockAfterLevel) return {};
    // At 23:00 on the last day of a month the delay is 3'600 + 1'200 = 4'800 seconds.
    return {One("Daily Puzzle", "This month's daily puzzles are now available!",
                Helper::GetSecondsToNextMonth() + kDailyPuzzleAfterMonthStart)};
}
