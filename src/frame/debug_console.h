#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "frame/text_form.h"

// The persistent developer console. Here: the game's log facility and the
// debug mode switch. Every message goes to the engine log; while debug mode is
// on it is also appended, time-stamped, to the on-screen log, which keeps only
// its newest maxLogCharacters UTF-16 units.
class DebugConsole : public engine::Component {
  public:
    // The one console; null until a loader creates it. Logging works without it
    // (engine log only).
    static inline DebugConsole* instance = nullptr;
    // What a new console starts with: off unless start-up turns it on
    // (development builds with --debug). Nothing changes it during a run.
    static inline bool debugModeSetting = false;

    DebugConsole() = default;
    ~DebugConsole() override;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Any other value is logged in its TextForm.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void Log(const T& message) {
        Log(std::string_view(TextForm(message)));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void LogWarning(const T& message) {
        LogWarning(std::string_view(TextForm(message)));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void LogError(const T& message) {
        LogError(std::string_view(TextForm(message)));
    }

    // False while there is no console.
    static bool IsDebugModeOn();

    bool isDebugModeOn = debugModeSetting;
    // The on-screen log.
    std::string consoleText;
    std::int32_t maxLogCharacters = 10000;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void WriteToConsole(std::string_view marker, std::string_view message);
    void AppendLine(std::string_view marker, std::string_view message);
};
