#pragma once

#include <string>
#include <string_view>
#include <utility>

// The shape shared by the game's string enumerations: a closed set of static
// members, each one shared instance carrying the text that files, records and
// analytics hold. Members are compared by identity (their address) or by
// text, so instances cannot be copied.
template <class Derived>
class StringEnum {
  public:
    explicit StringEnum(std::string stringValue) : StringValue(std::move(stringValue)) {}
    StringEnum(const StringEnum&) = delete;
    StringEnum& operator=(const StringEnum&) = delete;

    const std::string& ToString() const { return StringValue; }

    // The first member, in declaration order, whose text equals text; nullptr
    // when none does.
    static const Derived* FromStringValue(std::string_view text) {
        for (const Derived* member : Derived::Members()) {
            if (member->StringValue == text) return member;
        }
        return nullptr;
    }

    std::string StringValue;
};
