/*
 * Registers a log sink for the lifetime of an object and stores each level and text in order, so
 * tests can inspect or count them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Collects what is logged while it lives, and keeps stderr quiet.
class LogCapture {
  public:
    LogCapture() {
        Log::SetStderrEnabled(false);
        sink_ =
            Log::AddSink([this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
    }
    ~LogCapture() {
        // The sink holds this object's address, so it must be gone before the object is.
        Log::RemoveSink(sink_);
        Log::SetStderrEnabled(true);
    }
    // A copy would remove the same sink a second time, while the sink kept writing to the
    // original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int CountAt(LogLevel level) const {
        int count = 0;
        for (const auto& line : lines) count += line.first == level ? 1 : 0;
        return count;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;

  private:
    int sink_ = 0;
};

}  // namespace engine
