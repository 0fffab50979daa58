#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "engine/core/vector.h"
#include "frame/date_time.h"
#include "frame/season_information.h"
#include "frame/xx_hash_rng.h"

namespace engine {
class GameObject;
}

// The game's shared static functions: clocks and calendar days, the texts of
// countdowns and scores, seeded and engine random draws, delayed and
// throttled calls, facts about the device and a few geometry helpers.
// Implemented by topic in helper_time.cpp, helper_format.cpp,
// helper_random.cpp, helper_delay.cpp, helper_device.cpp and helper_geometry.cpp.
class Helper {
  public:
    Helper() = delete;

    // ---- Clocks and calendar days ----------------------------------------

    // Added to both clocks while debug mode is on; moved by the developer
    // console's time skip. Never stored.
    static inline std::int32_t debugTimeOffsetSeconds = 0;

    // Every "now" of the game comes from these two.
    static DateTime getLocalTime();
    static DateTime getUTCTime();
    // Whole seconds since 1970-01-01 00:00 of each clock, saturated to 32 bits.
    static std::int32_t getUTCTimeStamp();
    static std::int32_t getLocalTimeStamp();
    static double getUTCTimeStampMilliseconds();

    static int GetCurrentYear();
    static int GetCurrentMonth();
    static int GetCurrentDay();
    static std::string GetCurrentDateString();
    // The year whose 1 January lies nearest to the local now.
    static int GetClosestNewYear();
    static std::int32_t GetSecondsToNextMonth();
    // Seconds to the end of that local day: 86400 at its start, 1 in its last
    // second, negative once it has passed. None when the day does not exist.
    static std::optional<std::int32_t> GetSecondsToTheEndOfDate(int year, int month, int day);
    static std::optional<std::int32_t> GetSecondsToTheEndOfDate(std::string_view dateString);
    static std::int32_t GetSecondsToNextDay();

    // The debug offset is not applied.
    static DateTime UnixTimestampToDateTimeUTC(std::int32_t unixTimestamp);
    // "yyyy-MM-dd".
    static std::string DateTimeToDateString(const DateTime& dt);
    // 00:00 of the day named by the first three '-'-separated integers (blanks
    // and a sign allowed, so "2024-3-1" reads). None when they name no day.
    static std::optional<DateTime> DateStringToDateTime(std::string_view date);
    // Seconds from 1970-01-01 00:00 to the start of the day after date.
    static std::optional<std::int32_t> GetTimestampAtEOD(std::string_view date);
    // Strict: exactly "yyyy-MM-dd" and a real day.
    static bool IsDateStringValidFormat(std::string_view date);
    // None when either text names no day.
    static std::optional<bool> IsDateGreaterThan(std::string_view date1, std::string_view date2);
    static bool IsDateGreaterThan(int year1, int month1, int day1, int year2, int month2, int day2);
    static bool IsDateEqualTo(int year1, int month1, int day1, int year2, int month2, int day2);
    // Ordinal text equality: "2024-1-1" is not "2024-01-01".
    static bool IsDateEqualTo(std::string_view date1, std::string_view date2);
    // b when a is earlier, else a.
    static DateTime MaxDate(const DateTime& a, const DateTime& b);
    // Whole weeks since Monday 1970-01-05 00:00 of dt's own clock.
    static std::int32_t GetRunningWeekIndex(const DateTime& dt);
    // dayOfWeek: Sunday 0 ... Saturday 6; none outside that.
    static std::optional<std::string> GetNextDayOfWeekAsDateString(const DateTime& dt, int dayOfWeek);
    static std::optional<std::string> GetPreviousDayOfWeekAsDateString(const DateTime& dt, int dayOfWeek);

    // ---- Event calendar (events/helper_event_calendar.cpp) ----------------

    // The seasonal event whose yearly window holds dt's local date, with that
    // occurrence's first and last day; none outside every window.
    static std::optional<SeasonInformation> GetSeasonInformation(const DateTime& dt);
    // 00:00 of the first day of that year's Easter event: Easter Sunday plus
    // (2 - length) days, never before 25 March; 25 March outside 2022-2042.
    static DateTime GetEasterEventStartingDate(int year, int easterEventLengthDays);
    // The butterfly event whose yearly window holds dt's local date; none
    // outside every window.
    static std::optional<SeasonInformation> GetButterflyEventInformation(const DateTime& dt);
    // This week's window of the treasure quest (star race) as the timed event
    // catalogue has it; none while it does not run at that moment.
    static std::optional<SeasonInformation> GetTreasureQuestInformation(const DateTime& currentTime);
    static std::optional<SeasonInformation> GetStarRaceInformation(const DateTime& currentTime);
    // The next occurrence within maxLookUpDays days of what getEventInformation
    // reports, past the one that runs now; none when none is found.
    static std::optional<SeasonInformation> GetNextEventInformation(
        const DateTime& currentTime,
        const std::function<std::optional<SeasonInformation>(const DateTime&)>& getEventInformation,
        int maxLookUpDays);

    // ---- Texts of times, scores and numbers ------------------------------

    // "<smallcaps>1 d 2 h</smallcaps>" and the like; finishedString when s <= 0.
    static std::string GetFormattedTimeRemaining(int secsRemaining, std::string_view finishedString,
                                                 bool showSecondaryUnitEvenIfZero);
    // "1 d 2 h", "3 h 5 min", "0 min"; unit letters in size tags when
    // timeUnitFontSize >= 1. textNegativeValue (when not empty) for s < 0.
    static std::string timeRemainingShort(int seconds, std::string_view textNegativeValue,
                                          int timeUnitFontSize);
    // "HH:MM:SS", hours not limited to 24.
    static std::string digitalTimeRemainingFormatter(int seconds, std::string_view textNegativeValue);
    // Thousands grouped with the user's locale's separator (',' when it has none).
    static std::string GetFormattedScoreString(std::int64_t score);
    static std::string GetOrdinalSuffix(int num);
    // English names; any other number gives January's.
    static std::string MonthToShortString(int monthOneIndexed);
    static std::string MonthToLongString(int monthOneIndexed);
    // At most maxLength UTF-16 units, never cutting a character in two.
    static std::string CapStringToLength(std::string_view str, int maxLength);
    static int NiceRounderDown(int valueToRound, int pivotA, int pivotAAccuracy, int pivotB,
                               int pivotBAccuracy);
    // Sum of the text's UTF-16 units.
    static std::int32_t MapStringToNumberLegacy(std::string_view str);
    // "name/number".
    static std::string WeaponIdToString(const std::pair<std::string, int>& weaponId);
    // ("", -1) without a '/'; none when the number part is not an integer.
    static std::optional<std::pair<std::string, int>> WeaponStringToTupleId(
        std::string_view weaponFullIdAsString);

    // ---- Random draws ----------------------------------------------------

    // A fresh seeded generator; equal seeds give equal sequences.
    static Quillmoor::XXHashRNG GetRNG(std::string_view seed);
    // One raw draw; an index whose weight is positive (the last such index
    // when the draw lands on the very end).
    static int NextRandomIntegerWithWeights(Quillmoor::RNG& rng, std::span<const float> weights);
    static std::vector<int> NextRandomIntegerSequenceWithWeights(Quillmoor::RNG& rng, int length,
                                                                 std::span<const float> weights,
                                                                 bool tryToAvoidRepeats);
    static std::vector<int> RandomSequenceWithSeed(int seed, int length, int minInclusive, int maxExclusive,
                                                   bool avoidTwoSameNumbersInRow);
    // Engine draws in [minValueInclusive, maxValueInclusive].
    static std::vector<int> GetRandomSequence(int length, int minValueInclusive, int maxValueInclusive);
    static std::vector<int> GetAppearingElementSequence(int sequenceLength,
                                                        std::span<const int> elementCounts);
    // The integer part, plus 1 with the probability of the fraction part.
    static int ConvertFractionToIntSample(float fraction);

    template <class T>
    static void Swap(std::vector<T>& list, int i, int j) {
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) Swap(list, i, EngineRandomRange(i, count));
    }

    template <class T>
    static std::vector<T> chooseNUniqueRandomElementsUniformly(const std::vector<T>& list, int n) {
        std::vector<T> pool = list;
        const std::size_t wanted = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), pool.size());
        std::vector<T> chosen;
        chosen.reserve(wanted);
        for (std::size_t slot = 0; slot < wanted; ++slot) {
            const auto k = static_cast<std::size_t>(EngineRandomRange(0, static_cast<int>(pool.size())));
            chosen.push_back(std::move(pool[k]));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return chosen;
    }

    // ---- Delayed and throttled calls -------------------------------------

    // Runs action now when delay is not positive, else after delay seconds of
    // game time. Killing tweens by tweenId before then cancels it.
    static void PerformWithDelay(float delay, std::function<void()> action,
                                 std::optional<std::string> tweenId = std::nullopt);
    // Runs action unless actionId ran within the last timeInterval seconds of
    // real time; an id never run counts as run at start-up.
    static void PerformActionAtMostOncePerTimeInterval(const std::function<void()>& action,
                                                       const std::string& actionId, float timeInterval);

    // ---- Device facts and build switches ---------------------------------

    // 60 on multiples of 60 Hz (and when the display tells no rate), half the
    // rate from 120 Hz up, else the rate itself.
    static int GetDeviceTargetFrameRate();
    // Top margin for screens taller than 9:16, 0 to 150 pixels.
    static float GetSafeMarginHeightInPixels();
    // Logs the screen facts; no device of ours has such a display.
    static bool DoesDeviceHaveIphoneXTypeDisplay();
    // Free megabytes where the game keeps its data; negative when it cannot be told.
    static int GetStorageSpaceMB();
    static bool IsHardLevel(int levelNumberOneIndex);
    // On only in development builds made with POMBERLY_BUBBLE_EDIT.
    static bool GetIsBubbleEditMode() { return BuildSettings::kBubbleEditMode; }
    static std::string GetBubbleEditUrlS(bool isTiledLevel);
    static std::string GetBubbleEditUrlT(bool isTiledLevel);
    static std::string GetBubbleEditUrlKR(bool isTiledLevel);
    static bool IsRewardTestingAutomaticBotOn() { return false; }

    // ---- Geometry ---------------------------------------------------------

    // Quadratic Bezier point; t is not clamped.
    static engine::Vec3 EvaluateBezier(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
    // Degrees counter-clockwise from the x axis, from the first point to the second.
    static float getDirection(float x1, float y1, float x2, float y2);
    // The first active object of that name in the object's hierarchy (itself included).
    static engine::GameObject* FindInChildren(engine::GameObject* object, std::string_view name);
    // A perspective camera's view, given by its vertical field of view in
    // degrees and its aspect (width / height).
    static float GetPerspectiveCameraHalfHeight(float fieldOfView, float distanceFromCamera);
    static float GetPerspectiveCameraHalfWidth(float fieldOfView, float aspect, float distanceFromCamera);
    static float GetDistanceFromCameraThatFitsObjectHorizontally(float fieldOfView, float aspect,
                                                                 float objectWidth);
    static float GetDistanceFromCameraThatFitsObjectVertically(float fieldOfView, float objectHeight);
    static bool FloatIsBelowEpsilon(float f) { return f < 0.000001f; }

    // Start-of-run state: no debug offset, no throttle history.
    static void ResetRunState();

  private:
    // The engine's shared generator: [min, maxExclusive).
    static int EngineRandomRange(int min, int maxExclusive);

    // Real time, in seconds since start-up, at which each throttled action last ran.
    static std::map<std::string, float, std::less<>> previousCallTimes;
};
