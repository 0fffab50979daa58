/*
 * Collects log messages through a sink that holds this object's address, so the destructor must
 * remove it before the entries go.
 */
#include "engine/testing/log_capture.h"

namespace engine::testing {

LogCapture::LogCapture()
    : sink_(Log::AddSink([this](LogLevel level, std::string_view text) {
          entries_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Entry& e : entries_) {
        if (e.level == level) texts.push_back(e.text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    // Searches all levels; an empty text matches as soon as one entry exists.
    for (const Entry& e : entries_) {
        if (e.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::testing
