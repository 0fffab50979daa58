#include "frame/firebase_helper.h"

#include <array>
#include <utility>

#include "engine/io/json.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"

namespace {

// The compiled-in defaults of the keys read so far.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStringDefaults{{
    {"world_publish_schedule", "{}"},
    {"world_publish_schedule_DEBUG", "{}"},
}};
constexpr std::array<std::pair<std::string_view, bool>, 1> kBoolDefaults{{
    {"spread_out_daily_puzzle_rewards", false},
}};

template <class T, std::size_t N>
T DefaultOf(const std::array<std::pair<std::string_view, T>, N>& defaults, std::string_view key) {
    for (const auto& [name, value] : defaults) {
        if (name == key) return value;
    }
    DebugConsole::LogError("No default value for remote config parameter " + std::string(key));
    return T{};
}

void WarnDefault(std::string_view kind, std::string_view key, std::string_view defaultText) {
    DebugConsole::LogWarning(
        "Trying to read " + std::string(kind) + " parameter " + std::string(key) +
        " but IsSafeToCallFirebase() is false. Returning default value = " + std::string(defaultText));
}

// The first rule an entry breaks, as its log line; none when it keeps all.
std::optional<std::string> ScheduleEntryError(const WorldPublishData& entry,
                                              const WorldPublishData* previous) {
    if (entry.totalWorldsPublished < 1 || !entry.publishDate ||
        !Helper::IsDateStringValidFormat(*entry.publishDate)) {
        return "Invalid data found in world publish schedule at date " + entry.publishDate.value_or("");
    }
    if (previous == nullptr) return std::nullopt;
    if (!Helper::IsDateGreaterThan(*entry.publishDate, *previous->publishDate).value_or(false)) {
        return "Non-monotonic publishing dates found in world publishing schedule: " + *entry.publishDate;
    }
    if (entry.totalWorldsPublished <= previous->totalWorldsPublished) {
        return "Non-monotonic number of worlds found in world publishing schedule: " +
               TextForm(entry.totalWorldsPublished);
    }
    return std::nullopt;
}

}  // namespace

bool FirebaseHelper::IsSafeToCallFirebase() {
    return false;
}

bool FirebaseHelper::GetActiveBoolParameterValue(std::string_view key) {
    const bool value = DefaultOf(kBoolDefaults, key);
    WarnDefault("bool", key, TextForm(value));
    return value;
}

std::string FirebaseHelper::GetActiveStringParameterValue(std::string_view key) {
    const std::string value(DefaultOf(kStringDefaults, key));
    WarnDefault("string", key, value);
    return value;
}

bool FirebaseHelper::SpreadOutDailyPuzzleRewards() {
    if (DebugConsole::IsDebugModeOn()) return true;
    return GetActiveBoolParameterValue("spread_out_daily_puzzle_rewards");
}

std::optional<WorldPublishSchedule> FirebaseHelper::GetSanityCheckedWorldPublishSchedule() {
    const std::string text = GetActiveStringParameterValue(
        DebugConsole::IsDebugModeOn() ? "world_publish_schedule_DEBUG" : "world_publish_schedule");
    auto parsed = engine::FromJsonText<WorldPublishSchedule>(text);
    if (!parsed.ok()) {
        DebugConsole::Log("ERROR: worldPublishSchedule json-data could not be parsed: " + parsed.error());
        return std::nullopt;
    }
    const auto& entries = parsed.value().worldPublishSchedule;
    if (!entries || entries->empty()) {
        DebugConsole::Log("World publish schedule was empty");
        return std::nullopt;
    }
    const WorldPublishData* previous = nullptr;
    for (const WorldPublishData& entry : *entries) {
        if (auto error = ScheduleEntryError(entry, previous)) {
            DebugConsole::LogError(*error);
            return std::nullopt;
        }
        previous = &entry;
    }
    return std::move(parsed).value();
}

int FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck() {
    const auto schedule = GetSanityCheckedWorldPublishSchedule();
    if (!schedule) return 0;
    ProgressManager* progress = ProgressManager::Instance();
    const int serverTimestamp = progress != nullptr ? progress->GetLastRetrievedServerUnixTimestamp() : 0;
    const std::string serverDay =
        Helper::DateTimeToDateString(Helper::UnixTimestampToDateTimeUTC(serverTimestamp));
    int published = 0;
    for (const WorldPublishData& entry : *schedule->worldPublishSchedule) {
        if (Helper::IsDateGreaterThan(*entry.publishDate, serverDay).value_or(true)) break;
        published = std::max(published, entry.totalWorldsPublished);
    }
    return published;
}
