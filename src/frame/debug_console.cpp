#include "frame/debug_console.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/helper.h"
#include "frame/utf16.h"
#include "frame/persistent_singleton.h"

DebugConsole::~DebugConsole() {
    if (instance == this) instance = nullptr;
}

void DebugConsole::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
}

void DebugConsole::OnDestroy() { ReleaseInstance(instance, this); }

void DebugConsole::Log(std::string_view message) {
    engine::Log::Info(message);
    WriteToConsole("] ", message);
}

void DebugConsole::LogWarning(std::string_view message) {
    engine::Log::Warning(message);
    WriteToConsole("] WARNING: ", message);
}

void DebugConsole::LogError(std::string_view message) {
    engine::Log::Error(message);
    WriteToConsole("] ERROR: ", message);
}

bool DebugConsole::IsDebugModeOn() {
    return instance != nullptr && instance->isDebugModeOn;
}

void DebugConsole::WriteToConsole(std::string_view marker, std::string_view message) {
    if (instance == nullptr || !instance->isDebugModeOn) return;
    instance->AppendLine(marker, message);
}

void DebugConsole::AppendLine(std::string_view marker, std::string_view message) {
    const DateTime now = Helper::getLocalTime();
    std::string text = fmt::format("{}[{:02}:{:02}:{:02}{}{}\n", consoleText, now.Hour(), now.Minute(),
                                   now.Second(), marker, message);
    const auto cap = static_cast<std::size_t>(std::max<std::int32_t>(maxLogCharacters, 0));
    consoleText = std::string(Utf16::LastUnits(text, cap));
}
