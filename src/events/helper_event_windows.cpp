// The butterfly windows, the weekday events' windows and the search for the
// next occurrence; the seasonal windows are in helper_event_calendar.cpp.

#include <optional>

#include "events/timed_challenge_manager.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

// Both days are inclusive. The type is held by reference, so it must outlive the entry.
struct ButterflyWindow {
    const Type& type;
    int firstMonth;
    int firstDay;
    int lastMonth;
    int lastDay;
};

// The windows do not overlap, so their order does not affect the result. An entry must begin and
// end within one calendar year, since the lookup compares month and day only and gives both ends
// the year of the moment asked about.
const ButterflyWindow kButterflyWindows[] = {
    {Type::ButterflyEvent_Azure, 1, 12, 1, 24},    {Type::ButterflyEvent_Peacock, 2, 17, 3, 1},
    {Type::ButterflyEvent_Monarch, 4, 20, 5, 4},   {Type::ButterflyEvent_Brimstone, 5, 23, 6, 6},
    {Type::ButterflyEvent_Ulysses, 7, 3, 7, 16},   {Type::ButterflyEvent_Emerald, 8, 24, 9, 7},
    {Type::ButterflyEvent_Emperor, 9, 29, 10, 12}, {Type::ButterflyEvent_EasternTiger, 11, 3, 11, 12},
};

// The catalogue entry's occurrence around the moment, as dates.
std::optional<SeasonInformation> WeekdayWindow(const Type& type, const DateTime& currentTime) {
    // Manager, catalogue entry, activity at the moment and both dates are all required; if one is
    // missing, or a date string cannot be converted, there is no window.
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const TimedChallengeDefinition* definition =
        events != nullptr ? events->GetTimedChallengeDefinition(type) : nullptr;
    if (definition == nullptr || !definition->IsActiveAt(currentTime)) return std::nullopt;
    const std::optional<std::string> start = definition->GetStartDate(currentTime);
    const std::optional<std::string> end = definition->GetEndDate(currentTime);
    const std::optional<DateTime> first = start ? Helper::DateStringToDateTime(*start) : std::nullopt;
    const std::optional<DateTime> last = end ? Helper::DateStringToDateTime(*end) : std::nullopt;
    if (!first || !last) return std::nullopt;
    return SeasonInformation(type, *first, *last);
}

}  // namespace

std::optional<SeasonInformation> Helper::GetButterflyEventInformation(const DateTime& dt) {
    // 1 March becomes 301, which is still inside 217 to 301, so the last day counts in full.
    const int date = dt.Month() * 100 + dt.Day();
    for (const ButterflyWindow& w : kButterflyWindows) {
        if (date < w.firstMonth * 100 + w.firstDay || date > w.lastMonth * 100 + w.lastDay) continue;
        const auto day = [&](int month, int dayOfMonth) {
            return DateTime::FromCalendar(dt.Year(), month, dayOfMonth, 0, 0, 0, dt.kind()).value_or(dt);
        };
        return SeasonInformation(w.type, day(w.firstMonth, w.firstDay), day(w.lastMonth, w.lastDay));
    }
    return std::nullopt;
}

std::optional<SeasonInformation> Helper::GetTreasureQuestInformation(const DateTime& currentTime) {
    return WeekdayWindow(Type::TreasureQuest, currentTime);
}

std::optional<SeasonInformation> Helper::GetStarRaceInformation(const DateTime& currentTime) {
    return WeekdayWindow(Type::StarRace, currentTime);
}

// Looks ahead in whole days, at offsets 0 to maxLookUpDays - 1, and keeps the time of day of
// currentTime. If an event runs today and for two more days, the skip stops at offset 3 and the
// search goes on from there.
std::optional<SeasonInformation> Helper::GetNextEventInformation(
    const DateTime& currentTime,
    const std::function<std::optional<SeasonInformation>(const DateTime&)>& getEventInformation,
    int maxLookUpDays) {
    const std::optional<SeasonInformation> current = getEventInformation(currentTime);
    int i = 0;
    if (current) {
        // Skip the rest of the occurrence that runs now.
        while (i < maxLookUpDays) {
            const std::optional<SeasonInformation> later = getEventInformation(currentTime.AddDays(i));
            // Occurrences are told apart by type alone, so two of the same type on adjoining days
            // are skipped as one. A different type that follows without a gap ends the skip and is
            // found at once below.
            if (!later || later->type != current->type) break;
            i += 1;
        }
        // The running event filled the whole look-ahead, so no later one was seen.
        if (i >= maxLookUpDays) return std::nullopt;
    }
    // The offset carries on from the skip; starting again at 0 would return the event that runs
    // now.
    for (; i < maxLookUpDays; ++i) {
        if (std::optional<SeasonInformation> next = getEventInformation(currentTime.AddDays(i))) return next;
    }
    return std::nullopt;
}
