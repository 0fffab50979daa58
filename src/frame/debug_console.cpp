/*
 * Claims the single console, feeds its log and refreshes its text lines frame by frame. The static
 * log calls write to the engine log first and then pass through WriteToConsole to the claimed
 * instance, whose AppendLine stamps and trims consoleText; LateUpdate later copies that text to
 * the label. Awake has to claim the instance before it logs, or its own first line would not reach
 * the screen. Update keeps a running frame count and elapsed time for the rate line.
 */
#include "frame/debug_console.h"

#include <fmt/format.h>

#include <algorithm>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"
#include "frame/utf16.h"

namespace {

constexpr int kFramesPerRateSample = 60;

}  // namespace

DebugConsole::~DebugConsole() {
    // A console that never got the claim must not clear the pointer to the one that did.
    if (instance == this) instance = nullptr;
}

bool DebugConsole::IsShownInBuild(bool debugMode, bool developmentBuild) {
    return debugMode && developmentBuild;
}

void DebugConsole::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
    // Stays inactive when the check below fails; the static log calls still fill consoleText then,
    // as long as debug mode is on.
    gameObject()->SetActive(false);
    if (!IsShownInBuild(isDebugModeOn, BuildSettings::kDevelopmentBuild)) return;

    BuildPanel();
    gameObject()->SetActive(true);
    if (engine::Transform* panel = console.Get()) panel->gameObject()->SetActive(false);
    if (engine::Transform* toggle = button.Get()) {
        toggle->gameObject()->SetActive(false);
        toggle->gameObject()->SetActive(true);
    }
    consoleText.clear();
    if (engine::Text* line = fpsText.Get()) line->SetText("...");
    Log("Instantiating debug console...");
}

void DebugConsole::OnDestroy() { ReleaseInstance(instance, this); }

void DebugConsole::Update() {
    if (!isDebugModeOn) return;
    ++frameCount;
    dt += engine::Time::unscaledDeltaTime();
    if (frameCount % kFramesPerRateSample == 0) {
        // Sixty frames that took 1.2 s give 50.0 fps; until the first sixty have passed the line
        // keeps its dots.
        fps = static_cast<float>(kFramesPerRateSample) / dt;
        dt = 0;
        UpdateFrameRateLine();
    }
    UpdateClockLine();
}

void DebugConsole::LateUpdate() {
    // One layout per frame however many lines were logged in it.
    engine::Text* label = logText.Get();
    // The label exists once BuildPanel has run. shownText_ holds the unescaped text, so it
    // compares directly with consoleText.
    if (label == nullptr || shownText_ == consoleText) return;
    shownText_ = consoleText;
    label->SetText(engine::EscapeRichText(consoleText));
}

void DebugConsole::UpdateFrameRateLine() {
    engine::Text* line = fpsText.Get();
    if (line == nullptr) return;
    line->SetText(fmt::format("{:.1f} fps<size=75%>\n{}Hz/{}/{}</size>", fps, engine::Display::RefreshRate(),
                              engine::Time::targetFrameRate(), Helper::GetDeviceTargetFrameRate()));
}

void DebugConsole::UpdateClockLine() {
    engine::Text* line = timeText.Get();
    if (line == nullptr) return;
    const DateTime now = Helper::getLocalTime();
    // The game's own date form stands for the user's; the invariant form is
    // month/day/year.
    line->SetText(fmt::format("Local time: {} (Invariant: {:02}/{:02}/{:04} {:02}:{:02}:{:02})", now.ToString(),
                              now.Month(), now.Day(), now.Year(), now.Hour(), now.Minute(), now.Second()));
}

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
    // LogWarning("x") at 09:05:07 appends "[09:05:07] WARNING: x"; the marker brings the closing
    // bracket.
    std::string text = fmt::format("{}[{:02}:{:02}:{:02}{}{}\n", consoleText, now.Hour(), now.Minute(),
                                   now.Second(), marker, message);
    // A negative limit counts as 0 and empties the log; cast unclamped, it would become a huge
    // size and trim nothing.
    const auto cap = static_cast<std::size_t>(std::max<std::int32_t>(maxLogCharacters, 0));
    // Cut by length, not by line, so the oldest kept line may start in its middle.
    consoleText = std::string(Utf16::LastUnits(text, cap));
}
