// The console's tools: the code field, the level wins, the progress reset,
// the clock shift and the panel's show and hide.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/io/prefs.h"
#include "engine/io/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "frame/debug_console.h"
#include "frame/debug_console_outside_calls.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/consent_manager.h"

namespace {

// Numbers up to this one are levels and the codes lie above it; a code of 1999 or less would never
// reach its case in RunCode.
constexpr int kHighestTestProgressLevel = 1999;
constexpr int kDummyFileAppends = 1000;

// The digits of the text read as one 32-bit number; none when there are no
// digits or the number is too large.
std::optional<std::int32_t> DigitsValue(std::string_view typed) {
    std::string digits;
    // Everything but digits is dropped, signs included: "lv 1-2" reads as 12 and "-5" as 5.
    for (const char c : typed) {
        if (c >= '0' && c <= '9') digits += c;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An overflow such as "9999999999" sets the error; a text without digits is refused too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Whether the text as typed is a 32-bit integer: blanks around it and a sign allowed.
bool ParsesAsInteger(std::string_view typed) {
    // isspace is undefined for negative values, which a plain char can hold, hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    // from_chars takes a minus sign but not a plus.
    if (!typed.empty() && typed.front() == '+') typed.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The number has to use up the whole text, so "12a" is no integer.
    return !typed.empty() && error == std::errc() && end == typed.data() + typed.size();
}

std::string ResolutionText(int width, int height, int hertz) {
    return fmt::format("{}x{} @ {}Hz", width, height, hertz);
}

// Works without a consent manager too, by deleting the file directly.
void ClearConsent() {
    if (ConsentManager* consent = ConsentManager::instance) {
        consent->ClearConsentAndDeleteConsentFile();
    } else {
        engine::Storage::Delete(ConsentManager::consentDataFileName);
    }
    DebugConsole::Log("Cleared and deleted consent file.");
}

// Adds letters * 1000 characters to whatever the file already holds: 100 letters add 100,000. It
// stops at the first append that fails.
void AppendDummyFile(std::size_t letters) {
    const std::string chunk(letters, 'X');
    for (int i = 0; i < kDummyFileAppends; ++i) {
        if (!engine::Storage::AppendText(DebugConsole::bigDummyFileName, chunk)) return;
    }
}

}  // namespace

void DebugConsole::ToggleMenu() {
    engine::Transform* panel = console.Get();
    if (panel == nullptr) return;
    // activeSelf is the panel's own flag, which is what has to be flipped; IsMenuShown asks
    // activeInHierarchy, so an inactive parent also counts as not shown.
    panel->gameObject()->SetActive(!panel->gameObject()->activeSelf());
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

bool DebugConsole::IsMenuShown() const {
    const engine::Transform* panel = console.Get();
    return panel != nullptr && panel->gameObject()->activeInHierarchy();
}

void DebugConsole::Hide() {
    engine::Canvas* own = canvas.Get();
    // Switches off just the canvas component, so the object stays active and keeps logging and
    // counting frames.
    if (isDebugModeOn && own != nullptr && own->enabled()) own->SetEnabled(false);
}

void DebugConsole::Show() {
    engine::Canvas* own = canvas.Get();
    if (isDebugModeOn && own != nullptr && !own->enabled()) own->SetEnabled(true);
}

void DebugConsole::HideForOneFrame() {
    engine::Canvas* own = canvas.Get();
    // A second call during the wait finds the canvas off and starts no second routine, and a
    // console that was already hidden is not brought back.
    if (!isDebugModeOn || own == nullptr || !own->enabled()) return;
    own->SetEnabled(false);
    StartRoutine(ShowCanvasAfterTwoFrames());
}

engine::Routine DebugConsole::ShowCanvasAfterTwoFrames() {
    co_await engine::WaitFrames(2);
    // Looked up again because the canvas may have gone during the wait.
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(true);
}

void DebugConsole::SetProgress() {
    const engine::InputField* field = enterLevel.Get();
    const engine::Toggle* resetStyle = resetProgressToggle.Get();
    // A missing field counts as empty text, which ends in RunCode's error lines, and a missing
    // switch as off.
    RunCode(field != nullptr ? field->text() : std::string(), resetStyle != nullptr && resetStyle->isOn());
}

// Tries the text as a level first, then as a code. Levels 0 to 1999 rebuild the progress and leave
// for the menu; a higher number has to match a case, and the rest ends in the error lines.
void DebugConsole::RunCode(std::string_view typed, bool resetStyle) {
    const std::optional<std::int32_t> value = DigitsValue(typed);
    if (value && *value <= kHighestTestProgressLevel) {
        ProgressManager* progress = ProgressManager::Instance();
        if (resetStyle) {
            progress->ConstructResetProgress(*value);
        } else {
            progress->ConstructDummyProgress(*value, false);
        }
        FirebaseHelper::ServerTimeCheckAsync(false);
        LeaveForMenu();
        return;
    }
    // -1 stands for no digits or an overflow. DigitsValue cannot return it for typed text, since
    // signs are dropped, so it falls to the default.
    switch (value.value_or(-1)) {
        case 40718:
            ClearConsent();
            return;
        case 53062:
            // On null LiveLevel has already logged its warning, so the case just ends.
            if (PlayManager* play = LiveLevel()) DebugConsoleOutsideCalls::WinTheRound1Stars(*play);
            return;
        case 58206:
            if (PlayManager* play = LiveLevel()) DebugConsoleOutsideCalls::WinTheRound2Stars(*play);
            return;
        case 53064:
            if (PlayManager* play = LiveLevel()) DebugConsoleOutsideCalls::WinTheRound(*play);
            return;
        case 64801: {
            const ProgressManager* progress = ProgressManager::Instance();
            Log(fmt::format("boostersused: {} removeadsalreadypurchased: {}", progress->GetBoostersUsedCount(),
                            TextForm(progress->GetRemoveAdsAlreadyPurchased())));
            return;
        }
        case 20537:
            if (PlayManager::instance == nullptr) {
                LogWarning("There is no play controller whose background could be switched.");
            } else {
                PlayManager::instance->SetForcedLightBackground();
            }
            return;
        case 30741:
            AppendDummyFile(1'000'000);
            return;
        case 30742:
            AppendDummyFile(10'000);
            return;
        case 30743:
            AppendDummyFile(100'000);
            return;
        case 30744:
            AppendDummyFile(100);
            return;
        case 41290:
            CloudSaveManager::ClearAllKeys();
            ProgressManager::Instance()->ConstructDummyProgress(0, false);
            LeaveForMenu();
            return;
        case 41291:
            return;
        case 41292:
            Log(CloudSaveManager::GetCloudProgress().value_or(""));
            return;
        case 25864:
            // Goes to the engine log directly and so does not appear in the on-screen log.
            engine::Log::Error("Error message written by by KR");
            return;
        case 25865:
            engine::Log::Warning("Warning message written by by KR");
            return;
        case 537190: {
            // The display reports only the mode it is in.
            const std::string mode = ResolutionText(engine::Display::Width(), engine::Display::Height(),
                                                    engine::Display::RefreshRate());
            Log("All available resolutions:");
            Log("Resolution: " + mode);
            Log("Current resolution: " + mode);
            return;
        }
        default:
            // Also reports whether the text is an integer as typed, which tells an unused number
            // such as 5000 from a slip such as "12345x".
            LogError("Input Error: \"" + std::string(typed) + "\" " + TextForm(ParsesAsInteger(typed)));
            LogError(
                "Please type level # in the field or 40718 to clear consent file or 64801 to output some progress "
                "variables.");
    }
}

void DebugConsole::LeaveForMenu() {
    // This flips the panel, so it closes it on the assumption that it is open, as it is when Go is
    // tapped.
    ToggleMenu();
    if (GameManager* game = GameManager::instance) game->GoToScene(SceneNames::kMenu);
}

void DebugConsole::ResetProgress() {
    ProgressManager::Instance()->ClearProgressAndDeleteProgressFile();
    Log("Cleared and deleted progress file.");
    ClearConsent();
    if (GameManager* game = GameManager::instance) game->GoToScene(SceneNames::kInitialLoader);
    // The preferences include the level-editor choices DownloadLevels reads, so afterwards its
    // defaults apply: "Normal" and not tiled.
    if (Helper::GetIsBubbleEditMode()) engine::Prefs::DeleteAll();
}

PlayManager* DebugConsole::LiveLevel() const {
    PlayManager* play = PlayManager::instance;
    // The order counts: play and play->GS are tested before the flags are read through them.
    const bool live = engine::SceneManager::ActiveSceneName() == SceneNames::kPlay && play != nullptr &&
                      play->GS != nullptr && !play->GS->gameVictory && !play->GS->gameOver;
    if (live) return play;
    LogWarning("No level is being played: winning or clearing needs a level in progress.");
    return nullptr;
}

void DebugConsole::WinLevel(int stars) {
    // Tested before LiveLevel, so a wrong number gives one error and no warning about the level.
    if (stars < 1 || stars > 3) {
        LogError("Invalid star number");
        return;
    }
    PlayManager* play = LiveLevel();
    if (play == nullptr) return;
    if (stars == 1) {
        DebugConsoleOutsideCalls::WinTheRound1Stars(*play);
    } else if (stars == 2) {
        DebugConsoleOutsideCalls::WinTheRound2Stars(*play);
    } else {
        // Three stars pops the bubbles instead of declaring victory, so the win is not immediate.
        DebugConsoleOutsideCalls::WinTheRound(*play);
    }
}

void DebugConsole::ClearLevel() {
    // The same call as WinLevel(3).
    if (PlayManager* play = LiveLevel()) DebugConsoleOutsideCalls::WinTheRound(*play);
}

void DebugConsole::ApplyToSkipInSeconds(std::int32_t secs) {
    // Saturated: a long series of skips must not wrap the clock around.
    const std::int64_t shifted = std::int64_t{Helper::debugTimeOffsetSeconds} + secs;
    Helper::debugTimeOffsetSeconds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(shifted, INT32_MIN, INT32_MAX));
}
