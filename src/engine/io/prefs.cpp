/*
 * Serves typed preferences from one in-memory JSON object backed by a file in the data folder.
 * Getters go through Lookup and setters through Store, and both run a small action inside
 * WithValues, which takes the lock and loads the object when needed. A change reaches memory first
 * and then the disk, still under the lock. The lock is not recursive, so an action must not call
 * back into Prefs.
 */
#include "engine/io/prefs.h"

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"

namespace engine {

namespace {

// The values of one data folder; reloaded when the folder changes, so tests
// and --data-dir never see another folder's preferences.
struct Cache {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path folder;
    Json values = Json::object();
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

Json LoadFile() {
    const auto text = Storage::ReadTextResult(Prefs::kFileName);
    // A missing file is normal on a first start, and Storage has already logged other read
    // failures, so nothing is logged here.
    if (!text.ok()) return Json::object();
    auto parsed = ParseJson(text.value());
    // Store later indexes this value by a string key, which throws on an array or a number, so
    // only an object may pass.
    if (!parsed.ok() || !parsed.value().is_object()) {
        Log::Warning("prefs: ignoring a broken " + std::string(Prefs::kFileName) + ": " +
                     (parsed.ok() ? std::string("not an object") : parsed.error()));
        return Json::object();
    }
    return std::move(parsed).value();
}

// Runs the action on the current folder's values, loading them first.
template <typename Action>
auto WithValues(Action&& action) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const std::filesystem::path folder = Storage::DataFolder();
    if (!cache.loaded || cache.folder != folder) {
        cache.values = LoadFile();
        cache.folder = folder;
        cache.loaded = true;
    }
    return action(cache.values);
}

// The value stays in memory when the write fails, so the run sees what it set;
// the next successful write carries it to the file.
WriteResult Save(const Json& values) {
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw instead.
    return Storage::WriteText(Prefs::kFileName, values.dump(-1, ' ', false, Json::error_handler_t::replace));
}

WriteResult Store(std::string_view key, Json value) {
    return WithValues([&](Json& values) {
        const std::string name(key);
        const auto found = values.find(name);
        // Numbers compare equal across types, so 1 equals 1.0. Without the type check,
        // SetFloat(1.0f) over a stored integer 1 would be skipped, and GetFloat would go on giving
        // the fallback.
        if (found != values.end() && *found == value && found->type() == value.type()) {
            return WriteResult::Success();
        }
        values[name] = std::move(value);
        return Save(values);
    });
}

template <typename Accept, typename Convert, typename T>
T Lookup(std::string_view key, Accept accept, Convert convert, T fallback) {
    return WithValues([&](Json& values) {
        const auto found = values.find(std::string(key));
        if (found == values.end() || !accept(*found)) return fallback;
        return convert(*found);
    });
}

}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Lookup(
        key, [](const Json& value) { return value.is_string(); },
        [](const Json& value) { return value.get<std::string>(); }, std::string(fallback));
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Lookup(
        key,
        [](const Json& value) {
            // Unsigned values are checked as unsigned: 18446744073709551615 read as int64 would
            // become -1 and pass the range check.
            return value.is_number_integer() &&
                   (value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                               : std::in_range<int>(value.get<std::int64_t>()));
        },
        [](const Json& value) { return value.get<int>(); }, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Lookup(
        key, [](const Json& value) { return value.is_number_float(); },
        [](const Json& value) { return static_cast<float>(value.get<double>()); }, fallback);
}

WriteResult Prefs::SetString(std::string_view key, std::string_view value) {
    return Store(key, Json(std::string(value)));
}

WriteResult Prefs::SetInt(std::string_view key, int value) {
    return Store(key, Json(value));
}

WriteResult Prefs::SetFloat(std::string_view key, float value) {
    // A whole float is dumped with a decimal point, as 1.0, so it is still a float after a reload.
    return Store(key, Json(static_cast<double>(value)));
}

bool Prefs::HasKey(std::string_view key) {
    return WithValues([&](Json& values) { return values.contains(std::string(key)); });
}

WriteResult Prefs::DeleteKey(std::string_view key) {
    return WithValues([&](Json& values) {
        if (values.erase(std::string(key)) == 0) return WriteResult::Success();
        return Save(values);
    });
}

WriteResult Prefs::DeleteAll() {
    return WithValues([](Json& values) {
        // The cache stays marked as loaded, so later reads find the empty object without going
        // back to disk.
        values = Json::object();
        return Storage::Delete(kFileName);
    });
}

void Prefs::Reset() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.loaded = false;
    cache.folder.clear();
    cache.values = Json::object();
}

}  // namespace engine
