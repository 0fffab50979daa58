/*
 * Plans the start and end notices of the timed events, each with a delay in seconds from now. A
 * table holds one EventNotices per kind of event, naming the calendar lookup, the manager's
 * getter, the times and the wording, and TimedEvents runs the same two steps over each entry.
 * AddStartNotice works from the calendar and AddEndNotice from the player's current record. Either
 * adds one notice or returns early without a word when a condition fails.
 */
#include <functional>
#include <optional>

#include "events/timed_challenge_definition.h"
#include "events/timed_challenge_manager.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"
#include "services/game_notifications_schedule.h"

// The start and end notices of the timed events.

namespace {

constexpr int kNextEventLookUpDays = 30;

using EventInformation = std::function<std::optional<SeasonInformation>(const DateTime&)>;
using CurrentRecord = progress_records::TimedChallengeProgress* (TimedChallengeManager::*)() const;
using TextsOf = std::function<GameNotificationDefinition(const std::string& title, const std::string& subtitle,
                                                       const std::string& emoji)>;

// One kind of event: where the calendar and the manager keep it, and its notices.
struct EventNotices {
    EventInformation information;
    // A pointer to a member function, so the table can name a different getter for each kind; its
    // result may be null.
    CurrentRecord current;
    // How long before the end of its day a notice is delivered, for the start and the end alike.
    std::int32_t beforeEndOfDay;
    // The end notice only goes out while more than this is left of the last day.
    std::int32_t endThreshold;
    TextsOf startTexts;
    TextsOf endTexts;
};

// A definition without GetTitle or subtitle still gives a notice, with an empty string in that
// place.
GameNotificationDefinition NoticeTexts(const TimedChallengeDefinition& definition, const TextsOf& texts) {
    const std::string title = definition.GetTitle ? definition.GetTitle() : std::string();
    return texts(title, definition.subtitle.value_or(""), definition.emoji);
}

// A date that cannot be read, or a definition without IsActiveAt, counts as not active, so no
// notice is planned.
bool IsActiveOnDay(const TimedChallengeDefinition& definition, const std::string& date) {
    const std::optional<DateTime> start = Helper::DateStringToDateTime(date);
    return start.has_value() && definition.IsActiveAt && definition.IsActiveAt(*start);
}

void AddStartNotice(const EventNotices& notices, const TimedChallengeManager& manager, ProgressManager& progress,
                    std::vector<PlannedNotification>& planned) {
    const auto next = Helper::GetNextEventInformation(Helper::getLocalTime(), notices.information, kNextEventLookUpDays);
    if (!next || next->type == nullptr) return;
    const TimedChallengeDefinition* definition = manager.GetTimedChallengeDefinition(*next->type);
    if (definition == nullptr || !IsActiveOnDay(*definition, next->seasonStart)) return;
    const auto* stored = progress.GetStoredTimedChallengeProgress(*next->type);
    // A stored record blocks the notice unless the next event starts after that record ends, so an
    // event the player already has a record of is not announced again. Any result but true counts
    // as no.
    if (stored != nullptr && Helper::IsDateGreaterThan(next->seasonStart, stored->endDate) != true) return;
    const auto secondsToEndOfDay = Helper::GetSecondsToTheEndOfDate(next->seasonStart);
    if (!secondsToEndOfDay) return;
    // For a season, 42'300 seconds before the end of a 24-hour day is about 12:15 on the first
    // day; the 53'700 of the treasure quest gives about 09:05.
    planned.push_back({{NoticeTexts(*definition, notices.startTexts)}, *secondsToEndOfDay - notices.beforeEndOfDay});
}

void AddEndNotice(const EventNotices& notices, const TimedChallengeManager& manager,
                  std::vector<PlannedNotification>& planned) {
    const auto* record = (manager.*notices.current)();
    // Without a record there is nothing to end, and a claimed one needs no reminder.
    if (record == nullptr || record->isClaimed) return;
    const TimedChallengeTypeStringEnum* type = record->GetStringEnumType();
    const TimedChallengeDefinition* definition = type != nullptr ? manager.GetTimedChallengeDefinition(*type) : nullptr;
    if (definition == nullptr || !IsActiveOnDay(*definition, record->endDate)) return;
    const auto secondsToEndOfDay = Helper::GetSecondsToTheEndOfDate(record->endDate);
    // The threshold is larger than beforeEndOfDay in each entry of the table, so the delay below
    // stays positive. For a season the least margin is 43'200 - 42'300, or 900 seconds: planned
    // before noon on the last day the notice goes out about 12:15, planned later it is dropped. A
    // new entry has to keep this order.
    if (!secondsToEndOfDay || *secondsToEndOfDay - notices.endThreshold <= 0) return;
    planned.push_back({{NoticeTexts(*definition, notices.endTexts)}, *secondsToEndOfDay - notices.beforeEndOfDay});
}

std::vector<EventNotices> AllEventNotices() {
    return {
        {Helper::GetSeasonInformation, &TimedChallengeManager::GetCurrentSeasonalEventProgress, 42'300, 43'200,
         [](const std::string& t, const std::string& s, const std::string& m) {
             return GameNotificationDefinition{
                 t + " Season " + m,
                 "New " + t + " " + s + " has just started! Collect stickers to win amazing rewards! 🎁"};
         },
         [](const std::string& t, const std::string& s, const std::string& m) {
             return GameNotificationDefinition{
                 t + " Season " + m, "The " + t + " " + s + " is ending soon! Collect stickers to win amazing rewards! 🎁"};
         }},
        {Helper::GetButterflyEventInformation, &TimedChallengeManager::GetCurrentButterflyEventProgress, 42'600, 43'200,
         [](const std::string& t, const std::string& s, const std::string& m) {
             return GameNotificationDefinition{
                 t + " Butterfly " + m,
                 "New " + t + " " + s + " has just started! Catch butterflies to win amazing rewards! 🎁"};
         },
         [](const std::string& t, const std::string& s, const std::string& m) {
             return GameNotificationDefinition{
                 t + " Butterfly " + m,
                 "The " + t + " " + s + " is ending soon! Catch butterflies to win amazing rewards! 🎁"};
         }},
        {Helper::GetTreasureQuestInformation, &TimedChallengeManager::GetCurrentTreasureQuestProgress, 53'700, 54'000,
         [](const std::string& t, const std::string&, const std::string& m) {
             // The subtitle is left unnamed here because these texts do not use it; the parameter
             // stays, as TextsOf fixes the signature.
             return GameNotificationDefinition{t + " " + m, t + " is live! Jump in now to discover the riches! 🗺️"};
         },
         [](const std::string& t, const std::string&, const std::string& m) {
             return GameNotificationDefinition{t + " " + m,
                                               t + " is ending today! Last chance to claim your treasure! 🗺️"};
         }},
        {Helper::GetStarRaceInformation, &TimedChallengeManager::GetCurrentStarRaceProgress, 53'700, 54'000,
         [](const std::string& t, const std::string&, const std::string& m) {
             return GameNotificationDefinition{
                 t + " " + m, t + " is on! Compete to collect stars and earn incredible prizes! 🌟"};
         },
         [](const std::string& t, const std::string&, const std::string& m) {
             return GameNotificationDefinition{t + " " + m,
                                               t + " is ending today! Final sprint to claim your rewards! 🌟"};
         }},
    };
}

}  // namespace

std::vector<PlannedNotification> GameNotificationsSchedule::TimedEvents() {
    const TimedChallengeManager* manager = TimedChallengeManager::instance;
    ProgressManager* progress = ProgressManager::Instance();
    std::vector<PlannedNotification> planned;
    // Without the manager or the progress, or with the events switched off, the list is empty
    // rather than an error.
    if (manager == nullptr || progress == nullptr || !manager->IsEnabled()) return planned;
    for (const EventNotices& notices : AllEventNotices()) {
        AddStartNotice(notices, *manager, *progress, planned);
        AddEndNotice(notices, *manager, planned);
    }
    return planned;
}
