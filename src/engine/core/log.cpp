/*
 * Filters messages by level for stderr and passes them, unfiltered, to the registered sinks. The
 * four level methods go through Write, which reads the same function-local state that the setters
 * and the sink list change. Sinks run inside the Write call, in ascending id order.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextSinkId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.stderrEnabled && level >= state.stderrLevel) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // Copy first: a sink may add or remove sinks while it runs.
    std::vector<Sink> sinks;
    sinks.reserve(state.sinks.size());
    for (const auto& [id, sink] : state.sinks) sinks.push_back(sink);
    // A sink removed by an earlier one in this loop still gets this message; a sink added here
    // starts with the next.
    for (const Sink& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const int id = state.nextSinkId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

// nextSinkId keeps counting, so an id from before the reset cannot remove a sink added after it.
void Log::Reset() {
    LogState& state = State();
    state.sinks.clear();
    state.stderrLevel = LogLevel::Info;
    state.stderrEnabled = true;
}

}  // namespace engine
