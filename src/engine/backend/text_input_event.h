#pragma once

#include <string>

namespace engine {

// One edit from the keyboard: text typed (UTF-8, as the system composed it),
// or the backspace or return key. The window backend and the input replay
// both produce these, like pointer events.
struct TextInputEvent {
    enum class Kind { Text, Backspace, Return };

    Kind kind = Kind::Text;
    std::string text;  // only for Text

    bool operator==(const TextInputEvent&) const = default;
};

}  // namespace engine
