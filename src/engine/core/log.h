#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine log. Messages go to stderr and to every registered sink, so the
// game's console and the tests can read them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Messages below this level are not printed to stderr (sinks still get them).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);

    // Back to the start-of-run state: no sinks, stderr on at Info.
    static void Reset();
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
