#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "build_settings.h"
#include "frame/text_form.h"

namespace engine {
class Canvas;
class InputField;
class ScrollRect;
class Text;
class Toggle;
class Transform;
}  // namespace engine
class PlayManager;

// The persistent developer console. It is the game's log facility and the
// debug mode switch in every build: every message goes to the engine log;
// while debug mode is on it is also appended, time-stamped, to the on-screen
// log, which keeps only its newest maxLogCharacters UTF-16 units.
//
// Only with debug mode on in a development build does it show itself: a
// toggle button and a panel with the log, the frame-rate and clock lines and
// the developer tools. Elsewhere its object stays inactive all run.
//
// Implemented by topic: debug_console.cpp (logging, creation, the frame),
// debug_console_panel.cpp (the panel's objects), debug_console_tools.cpp
// (the code field and the tools), debug_console_download.cpp (the level
// download), debug_console_folders.cpp (the storage listing).
class DebugConsole : public engine::Component {
  public:
    // The one console; null until a loader creates it. Logging works without it
    // (engine log only).
    static inline DebugConsole* instance = nullptr;
    // What a new console starts with: off unless start-up turns it on
    // (development builds with --debug). Nothing changes it during a run.
    static inline bool debugModeSetting = false;

    // Data-folder files the tools write.
    static constexpr const char* bigDummyFileName = "bigDummyFile.json";
    static constexpr const char* downloadedLevelsFileName = "downloadedLevels.json";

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
    // Whether the panel, its tools and debug mode's overlay may show.
    static bool IsShownInBuild(bool debugMode, bool developmentBuild);

    // ---- The panel ---------------------------------------------------------
    // Shows or hides the panel and scrolls the log to its end.
    void ToggleMenu();
    bool IsMenuShown() const;
    // In debug mode: switch the console's canvas off or on.
    void Hide();
    void Show();
    // In debug mode with the canvas on: off for two frames (clean screenshots).
    void HideForOneFrame();

    // ---- Tools -------------------------------------------------------------
    // Acts on the code field: test progress up to a level, or a developer code.
    void SetProgress();
    // Deletes progress and consent and starts again from the first scene.
    void ResetProgress();
    // 1 or 2: win now with at least that many stars; 3: clear the board.
    void WinLevel(int stars);
    void ClearLevel();
    void ApplyToSkipInSeconds(std::int32_t secs);
    // Level-editor builds only: downloads the level file the level-editor
    // settings name.
    void LoadLevels();
    engine::Routine DownloadLevels(std::string levelFileIdentifier);
    // Logs the storage folders and tries the older version's progress file.
    void CheckCoronaProgress();
    // The level-editor address for "S", "T" or "KR" (empty when the build sets
    // none); none for any other identifier, which means the built-in levels.
    static std::optional<std::string> LevelEditorEndpoint(std::string_view levelFileIdentifier, bool tiled);

    // The level-editor addresses by identifier, for the whole file and for
    // its single tiled test level. The build's settings; empty turns a
    // download off.
    struct LevelEditorAddresses {
        std::string file;
        std::string tiledLevel;
    };
    using LevelEditorEndpoints = std::map<std::string, LevelEditorAddresses, std::less<>>;
    static LevelEditorEndpoints BuildLevelEditorEndpoints() {
        return {
            {"S", {BuildSettings::kBubbleEditUrlS, BuildSettings::kBubbleEditUrlSTiled}},
            {"T", {BuildSettings::kBubbleEditUrlT, BuildSettings::kBubbleEditUrlTTiled}},
            {"KR", {BuildSettings::kBubbleEditUrlKR, BuildSettings::kBubbleEditUrlKRTiled}},
        };
    }
    static inline LevelEditorEndpoints levelEditorEndpoints = BuildLevelEditorEndpoints();
    // Back to the build's settings (tests change them).
    static void ResetLevelEditorEndpoints() { levelEditorEndpoints = BuildLevelEditorEndpoints(); }

    bool isDebugModeOn = debugModeSetting;
    // The on-screen log.
    std::string consoleText;
    std::int32_t maxLogCharacters = 10000;

    engine::Handle<engine::Transform> console;
    engine::Handle<engine::Transform> button;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::InputField> enterLevel;
    engine::Handle<engine::Toggle> resetProgressToggle;
    engine::Handle<engine::Text> fpsText;
    engine::Handle<engine::Text> timeText;
    // Shows consoleText.
    engine::Handle<engine::Text> logText;
    engine::Handle<engine::Canvas> canvas;
    std::int32_t frameCount = 0;
    float dt = 0;
    float fps = 0;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

  private:
    static void WriteToConsole(std::string_view marker, std::string_view message);
    void AppendLine(std::string_view marker, std::string_view message);
    void BuildPanel();
    void UpdateFrameRateLine();
    void UpdateClockLine();
    void RunCode(std::string_view typed, bool resetStyle);
    // Logs one warning and gives null unless a level is being played.
    PlayManager* LiveLevel() const;
    void LeaveForMenu();
    static void GrantTesterBalances();
    static void ReloadAfterLevelChange(bool tiled, int rememberedActiveLevel);
    engine::Routine ShowCanvasAfterTwoFrames();

    // The consoleText last given to logText.
    std::string shownText_;
};
