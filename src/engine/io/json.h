#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/result.h"

namespace engine {

// Objects keep their keys in insertion order, so records write their fields in
// declaration order.
using Json = nlohmann::ordered_json;

// Rules of a record declared with POMBERLY_JSON_RECORD:
// - writing emits every field, in declaration order; an empty std::optional is
//   left out;
// - reading ignores keys that match no field and leaves a field whose key is
//   missing at its default; null reads as an empty std::optional;
// - a present key whose value does not fit the field (a string for an int, a
//   fraction for an int, a non-object for a record) fails the whole read with a
//   message naming the key, such as "levels[2].stars: expected an integer, got
//   string";
// - a number wider than its field is clamped to the field's range and logged:
//   one wide number must not cost the player the rest of the record;
// - 64-bit integers are read and written exactly.
namespace json_detail {

// Carries a mismatch up through nested fields, gaining the key path on the
// way. It never leaves FromJson.
class FieldError : public std::runtime_error {
  public:
    FieldError(std::string path, const std::string& reason)
        : std::runtime_error(reason), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

[[noreturn]] void ThrowMismatch(const Json& value, std::string_view expected);
// Logs a number brought into its field's range: what was read and what is kept.
void LogClamped(const Json& value, const std::string& kept);
void RequireObject(const Json& value);
// "levels" + "[2].stars" -> "levels[2].stars"; "outer" + "inner" -> "outer.inner".
std::string JoinPath(std::string_view head, const std::string& tail);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
void Write(Json& out, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) {
            Write(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& item : value) {
            Json element;
            Write(element, item);
            out.push_back(std::move(element));
        }
    } else {
        out = value;
    }
}

// The number, or the nearer end of T's range when it lies outside.
template <typename T, typename Number>
void SaturateInto(const Json& in, Number number, T& value) {
    if (std::in_range<T>(number)) {
        value = static_cast<T>(number);
        return;
    }
    value = std::cmp_less(number, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    LogClamped(in, std::to_string(value));
}

template <typename T>
void ReadInteger(const Json& in, T& value) {
    if (!in.is_number_integer()) ThrowMismatch(in, "an integer");
    // The parser keeps non-negative numbers unsigned, so all 64 bits survive.
    if (in.is_number_unsigned()) {
        SaturateInto(in, in.get<std::uint64_t>(), value);
    } else {
        SaturateInto(in, in.get<std::int64_t>(), value);
    }
}

template <typename T>
void Read(const Json& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) ThrowMismatch(in, "a boolean");
        value = in.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) ThrowMismatch(in, "a number");
        const double number = in.get<double>();
        const double widest = static_cast<double>(std::numeric_limits<T>::max());
        if (std::abs(number) > widest) {
            value = static_cast<T>(std::copysign(widest, number));
            LogClamped(in, std::to_string(value));
            return;
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) ThrowMismatch(in, "a string");
        value = in.get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        Read(in, inner);
        value = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) ThrowMismatch(in, "an array");
        T items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type item{};
            try {
                Read(in[i], item);
            } catch (const FieldError& error) {
                throw FieldError(JoinPath("[" + std::to_string(i) + "]", error.path()), error.what());
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else {
        // Records (through their from_json), enums, Json itself.
        try {
            in.get_to(value);
        } catch (const nlohmann::json::exception& error) {
            throw FieldError({}, error.what());
        }
    }
}

template <typename T>
void WriteField(Json& object, const char* key, const T& field) {
    if constexpr (IsOptional<T>::value) {
        if (!field) return;
    }
    Write(object[key], field);
}

template <typename T>
void ReadField(const Json& object, const char* key, T& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    try {
        Read(*found, field);
    } catch (const FieldError& error) {
        throw FieldError(JoinPath(key, error.path()), error.what());
    }
}

}  // namespace json_detail

template <typename T>
Json ToJson(const T& value) {
    Json out;
    json_detail::Write(out, value);
    return out;
}

// Compact text; invalid UTF-8 in strings is replaced rather than thrown.
template <typename T>
std::string ToJsonText(const T& value) {
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// No record of the game nests more than a few levels; a deeper document is
// refused before copying or printing it could exhaust the stack.
constexpr int kMaxJsonDepth = 64;
// The widest object the game reads has about a thousand keys (the older
// version's progress file). Objects keep their keys in order, so each key
// read is checked against all before it: a wider object would cost time
// quadratic in its width.
constexpr std::size_t kMaxJsonObjectMembers = 4096;

// Never throws: parse errors carry the parser's message (ErrorKind::Parse),
// as does a document nested deeper than maxDepth arrays and objects or with
// an object of more than kMaxJsonObjectMembers keys.
Result<Json> ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// Starts from a default-constructed T, so missing keys keep their defaults.
// A value that does not fit its field fails with ErrorKind::Type.
template <typename T>
Result<T> FromJson(const Json& json) {
    T value{};
    try {
        json_detail::Read(json, value);
    } catch (const json_detail::FieldError& error) {
        const std::string& path = error.path();
        return Result<T>::Failure(ErrorKind::Type,
                                  path.empty() ? std::string(error.what()) : path + ": " + error.what());
    } catch (const std::exception& error) {
        return Result<T>::Failure(ErrorKind::Type, error.what());
    }
    return Result<T>::Success(std::move(value));
}

template <typename T>
Result<T> FromJsonText(std::string_view text) {
    auto parsed = ParseJson(text);
    if (!parsed.ok()) return Result<T>::Failure(parsed.kind(), parsed.error());
    return FromJson<T>(parsed.value());
}

}  // namespace engine

#define POMBERLY_JSON_WRITE_FIELD(field) \
    ::engine::json_detail::WriteField(pomberly_json, #field, pomberly_record.field);
#define POMBERLY_JSON_READ_FIELD(field) \
    ::engine::json_detail::ReadField(pomberly_json, #field, pomberly_record.field);

// Declares a record's JSON fields once, after the struct, at namespace scope in
// the namespace that encloses it (for a nested struct, the outer class's
// namespace), so lookup finds it: POMBERLY_JSON_RECORD(Outer::Level, name, stars).
// Up to 63 fields; wider records write their own to_json/from_json. A record
// kept in an unnamed namespace may be only read or only written.
#define POMBERLY_JSON_RECORD(Type, ...)                                                                  \
    [[maybe_unused]] inline void to_json(::engine::Json& pomberly_json, const Type& pomberly_record) {   \
        pomberly_json = ::engine::Json::object();                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(POMBERLY_JSON_WRITE_FIELD, __VA_ARGS__))                \
    }                                                                                                    \
    [[maybe_unused]] inline void from_json(const ::engine::Json& pomberly_json, Type& pomberly_record) { \
        ::engine::json_detail::RequireObject(pomberly_json);                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(POMBERLY_JSON_READ_FIELD, __VA_ARGS__))                 \
    }
