#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// Records every engine log message while it lives. Create it after the
// HeadlessGame: the game's reset clears the log's sinks.
class LogCapture {
  public:
    struct Entry {
        LogLevel level;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // The texts logged at exactly this level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    // True when some message contains the text.
    bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
    int sink_;
};

}  // namespace engine::testing
