/*
 * Runs events through a two-step gate before they reach the log file: InitSdk sets a flag that
 * StartSdk requires, and StartSdk sets the one that SendEvent requires. GetDeviceId and Log work
 * without either step. Storage failures end up as warnings in the engine log and are not reported
 * to the caller.
 */
#include "platform/attribution/local_attribution.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/utc_now.h"

namespace platform {

void LocalAttribution::InitSdk(std::string_view devKey, std::string_view appId) {
    // Only whether they are set is told, never their values.
    if (devKey.empty() || appId.empty()) {
        engine::Log::Info("[Attribution] developer key or app id not set in this build");
    }
    // Set even when the key or id is empty, so a build without them can still start and write
    // events.
    initialized_ = true;
}

void LocalAttribution::StartSdk() {
    if (!initialized_) {
        engine::Log::Warning("[Attribution] start before initialisation ignored");
        return;
    }
    started_ = true;
}

void LocalAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
    if (!started_) {
        engine::Log::Warning(fmt::format("[Attribution] event {} dropped: the client has not started", name));
        return;
    }
    // Starts as an object because a default-constructed Json is null, and an event without values
    // would then be written as null instead of {}.
    engine::Json valueJson = engine::Json::object();
    for (const auto& [key, value] : values) valueJson[key] = value;
    const engine::Json line = {{"event", name},
                               {"timestampMillis", UnixMillisNow()},
                               {"anonymized", anonymized_},
                               {"values", valueJson}};
    // The indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped, so
    // one line stays one event. The replace handler turns invalid UTF-8 into the replacement
    // character; the default handler would throw.
    const auto written = engine::Storage::AppendText(
        kEventsFile, line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + "\n");
    if (!written.ok()) engine::Log::Warning("Could not append to the attribution log: " + written.error());
    if (debug_) engine::Log::Debug(fmt::format("[Attribution] sent {}", name));
}

void LocalAttribution::Log(std::string_view method, std::string_view text) {
    engine::Log::Debug(fmt::format("[Attribution] {}: {}", method, text));
}

std::string LocalAttribution::GetDeviceId() {
    const auto kept = engine::Storage::ReadTextResult(kDeviceIdFile, kMaxDeviceIdBytes);
    if (kept.ok() && !kept.value().empty()) return kept.value();
    if (kept.kind() == engine::ErrorKind::Refused) {
        // This move has to come before the WriteText below, which uses the same name and would
        // replace the refused content.
        const auto moved = engine::Storage::KeepDamaged(kDeviceIdFile);
        engine::Log::Warning("[Attribution] device id file is no id (" + kept.error() + "), kept as " +
                             moved.value_or("(nothing)"));
    }
    // Seeded from the install time, so a replayed headless run draws the same id.
    const std::int64_t millis = UnixMillisNow();
    std::mt19937_64 generator(static_cast<std::uint64_t>(millis));
    // The bounds are the smallest and largest 19-digit numbers, and both fit in 64 unsigned bits,
    // so no padding is needed. With 13 digits of milliseconds and the dash, the id has 13 + 1 + 19
    // = 33 characters.
    std::uniform_int_distribution<std::uint64_t> digits(1'000'000'000'000'000'000ULL, 9'999'999'999'999'999'999ULL);
    const std::string id = fmt::format("{}-{}", millis, digits(generator));
    const auto written = engine::Storage::WriteText(kDeviceIdFile, id);
    if (!written.ok()) engine::Log::Warning("Could not keep the attribution device id: " + written.error());
    return id;
}

}  // namespace platform
