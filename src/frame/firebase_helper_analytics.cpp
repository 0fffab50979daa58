/*
 * Builds analytics events and sends them through platform::Analytics, and turns JSON into readable
 * text for debugging. The FirebaseParameter overloads pair a title with a value and put in
 * placeholder text where a string is absent. Log appends the player state from CommonParameters to
 * what the caller passes, so events sent through it share the same context. The instance id
 * arrives asynchronously in a shared static, so GetFirebaseInstanceId has it only after the
 * callback of CacheFirebaseInstanceId has run.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board/play_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "platform/analytics/analytics.h"
#include "progress/progress_manager.h"

namespace {

using platform::AnalyticsParameter;

const char* TrueOrFalse(bool value) {
    return value ? "true" : "false";
}

// "(type) value" for the plain values a nested value can hold.
std::string TypedText(const engine::Json& value) {
    if (value.is_boolean()) return "(bool) " + TextForm(value.get<bool>());
    // The unsigned test comes before the integer test because is_number_integer is also true for
    // unsigned numbers. Swapped, 18446744073709551615 would be read as a signed 64-bit value and
    // print as -1.
    if (value.is_number_unsigned()) return "(uint64) " + TextForm(value.get<std::uint64_t>());
    if (value.is_number_integer()) return "(int64) " + TextForm(value.get<std::int64_t>());
    if (value.is_number_float()) return "(double) " + TextForm(value.get<double>());
    // DebugString takes out null, strings, objects and arrays before calling here, so only unusual
    // kinds such as binary reach this line. The replace handler keeps dump from throwing on
    // invalid UTF-8.
    return "(" + std::string(value.type_name()) + ") " +
           value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace

AnalyticsParameter FirebaseHelper::FirebaseParameter(std::optional<std::string_view> title,
                                                     std::optional<std::string_view> content) {
    // An absent optional and an empty string differ here: only the absent one is logged as an
    // error. Both give a parameter with empty text, so the event can still go out.
    std::string text(content.value_or(""));
    if (!content) {
        DebugConsole::LogError("Trying to give null content string to Firebase. Title was " +
                               std::string(title.value_or("")));
    }
    std::string name(title.value_or("NullFirebaseTitleForString"));
    if (!title) DebugConsole::LogError("Trying to give null title string to Firebase. Content was " + text);
    return {std::move(name), std::move(text)};
}

AnalyticsParameter FirebaseHelper::FirebaseParameter(std::optional<std::string_view> title,
                                                     std::int64_t longContent) {
    if (!title) {
        DebugConsole::LogError("Trying to give null title string to Firebase. Long int content was " +
                               TextForm(longContent));
    }
    return {std::string(title.value_or("NullFirebaseTitleLong")), longContent};
}

AnalyticsParameter FirebaseHelper::FirebaseParameter(std::optional<std::string_view> title,
                                                     double doubleContent) {
    if (!title) {
        DebugConsole::LogError("Trying to give null title string to Firebase. Double content was " +
                               TextForm(doubleContent));
    }
    return {std::string(title.value_or("NullFirebaseTitleDouble")), doubleContent};
}

std::vector<AnalyticsParameter> FirebaseHelper::CommonParameters() {
    const ProgressManager* progress = ProgressManager::Instance();
    // ProgressManager may not exist when an event is logged. The member-function pointer lets one
    // null check cover the integer statistics: without a manager each reads 0, and isBuyer reads
    // false.
    const auto stat = [progress](int (ProgressManager::*getter)() const) -> std::int64_t {
        return progress != nullptr ? (progress->*getter)() : 0;
    };
    const bool isBuyer = progress != nullptr && progress->GetIsBuyer();
    return {
        {"activeLevel", std::int64_t{PlayManager::GetDPActiveLevel()}},
        {"highestLevelCompleted", stat(&ProgressManager::GetHighestCompletedLevel)},
        {"totalStars", stat(&ProgressManager::GetTotalStarCount)},
        {"boosterBalance_spin", stat(&ProgressManager::GetSpinCount)},
        {"boosterBalance_laser", stat(&ProgressManager::GetLaserCount)},
        {"boosterBalance_meteor", stat(&ProgressManager::GetMeteorCount)},
        {"boostersUsed", stat(&ProgressManager::GetBoostersUsedCount)},
        {"highestLevelStarted", stat(&ProgressManager::GetHighestLevelStarted)},
        {"cumulativeRevenueInUSDCents", stat(&ProgressManager::GetCumulativeRevenueUSDCents)},
        {"isBuyer", std::string(TrueOrFalse(isBuyer))},
    };
}

void FirebaseHelper::Log(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    // The caller's list is const, so it is copied and the common parameters are moved onto the end
    // of the copy, after the caller's own.
    std::vector<AnalyticsParameter> all = parameters;
    std::vector<AnalyticsParameter> common = CommonParameters();
    all.insert(all.end(), std::make_move_iterator(common.begin()), std::make_move_iterator(common.end()));
    platform::Analytics::Current().LogEvent(eventName, all);
}

void FirebaseHelper::SetUserPropertyHasValidBubblePass() {
    const ProgressManager* progress = ProgressManager::Instance();
    const bool valid = progress != nullptr && progress->GetBubblePassIsValid();
    platform::Analytics::Current().SetUserProperty("hasValidBubblePass", TrueOrFalse(valid));
}

void FirebaseHelper::LogAppOpenEvents() {
    const ProgressManager* progress = ProgressManager::Instance();
    const bool aimlineDisabled = progress != nullptr && progress->IsLongAimlineDisabled();
    Log("AppOpen", {FirebaseParameter("freeDiskSpace", Helper::GetStorageSpaceMB()),
                    FirebaseParameter("isLongAimlineDisabled", aimlineDisabled ? 1 : 0)});
}

void FirebaseHelper::CacheFirebaseInstanceId() {
    platform::Analytics::Current().GetAnalyticsInstanceId(
        [](const platform::TaskResult<std::string>& lookup) {
            // A canceled or faulted lookup leaves the earlier id in place.
            if (lookup.status == platform::TaskStatus::Completed) firebaseInstanceId = lookup.value;
        });
}

std::string FirebaseHelper::GetFirebaseInstanceId() {
    return firebaseInstanceId;
}

std::string FirebaseHelper::Quote(std::string_view s) {
    std::string quoted = "\"";
    for (const char c : s) {
        if (c == '"') {
            quoted += "\\\"";
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Recurses with two more spaces of indentation per level. With an empty indent, an object holding
// a = -1 gives an opening brace, an indented line "a": (int64) -1 ending in a comma, and a closing
// brace. The type prefixes and the comma after the last entry make this text for reading, not JSON
// to parse back.
std::string FirebaseHelper::DebugString(const engine::Json& o, std::string_view indent) {
    const std::string inner = std::string(indent) + "  ";
    if (o.is_null()) return "null";
    if (o.is_string()) return Quote(o.get_ref<const std::string&>());
    if (o.is_object()) {
        std::string text = "{\n";
        for (const auto& [key, value] : o.items())
            text += inner + Quote(key) + ": " + DebugString(value, inner) + ",\n";
        return text + "}";
    }
    if (o.is_array()) {
        std::string text = "[\n";
        for (const engine::Json& item : o) text += inner + DebugString(item, inner) + ",\n";
        return text + "]";
    }
    return TypedText(o);
}
