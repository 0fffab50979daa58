#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>

#include "frame/date_time.h"

// The one text form of a value wherever the game turns it into text for logs
// and messages, whatever the machine's locale: "True"/"False", integers in
// plain decimal, floating point in the shortest form that reads back exactly,
// date-times as "yyyy-MM-dd HH:mm:ss".
std::string TextForm(bool value);
std::string TextForm(double value);
std::string TextForm(float value);
std::string TextForm(const DateTime& value);
inline std::string TextForm(std::string_view value) {
    return std::string(value);
}
inline std::string TextForm(const char* value) {
    return value == nullptr ? std::string() : std::string(value);
}

template <std::integral T>
requires(!std::same_as<T, bool>) std::string TextForm(T value) {
    return fmt::format("{}", value);
}
