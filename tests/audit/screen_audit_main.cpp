// The screen audit: opens every screen and popup of the game at one screen
// size and reports what a player would meet there: texts that do not fit
// or are too small to read, taps that land on the wrong element, parts under
// the HUD or off the screen, texts on see-through panels or under another
// popup, and sliced images whose pieces do not meet.
//
//   screens_audit WIDTHxHEIGHT

#include <cstdio>
#include <set>
#include <string>

#include <fmt/format.h>

#include "audit/audited_screens.h"
#include "audit/screen_checks.h"
#include "audit/ui_census.h"
#include "engine/core/log.h"
#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game_testing/game_run.h"
#include "map/cloud_barrier_script.h"
#include "map/map_button_script.h"
#include "map/map_manager.h"
#include "ui/ui_manager.h"

namespace {

// The smallest glyphs a player reads on the 540 x 960 screen (about 12 px);
// other screens scale it as the UI scales.
constexpr float kReadablePixelsAt540x960 = 11.5f;
constexpr engine::Vec2 kReferenceScreen{540, 960};

// What stands at the top of the map and of a level, over everything else.
const std::vector<std::string> kHudNames{"UISettingsButton", "UIStarCounter", "UILaserCounter", "UISpinCounter",
                                         "UIProgressBar", "UILevelNumber",
                                         // the gallery's stand-ins for the map's counters
                                         "GalleryCounter", "GalleryLaserCounter"};

float ReadableMinimum() {
    for (const engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        const auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
        if (scaler == nullptr) continue;
        const engine::Vec2 screen{static_cast<float>(engine::Display::Width()),
                                  static_cast<float>(engine::Display::Height())};
        return kReadablePixelsAt540x960 * scaler->ScaleFactor(screen) / scaler->ScaleFactor(kReferenceScreen);
    }
    return kReadablePixelsAt540x960;
}

// What the map brings into view: the button of the level to play next and
// the callout at the top of the open worlds.
std::vector<const engine::GameObject*> MapFocus() {
    std::vector<const engine::GameObject*> focus;
    const MapManager* map = MapManager::instance;
    if (map == nullptr) return focus;
    if (const MapButtonScript* button = map->activeLevelButton.Get()) focus.push_back(button->gameObject());
    if (const CloudBarrierScript* barrier = map->cloudBarrier.Get()) {
        if (const engine::GameObject* bubble = barrier->speechBubble.Get()) focus.push_back(bubble);
    }
    return focus;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 2 || !ParseSize(argv[1], width, height)) {
        fmt::print(stderr, "usage: screens_audit WIDTHxHEIGHT\n");
        return 2;
    }
    const std::string size = fmt::format("{}x{}", width, height);
    int screens = 0;
    std::size_t elements = 0;
    std::size_t problems = 0;
    for (const screen_audit::Visit& visit : screen_audit::AuditedScreens()) {
        game_testing::GameRun run(engine::testing::HeadlessGame::kDefaultFrameRate, width, height);
        engine::Log::SetStderrEnabled(false);
        // As the game's own start does: wide windows show the game in a column.
        run.application().KeepAspectAtMost(UIManager::kWidestScreenAspect);
        visit.open(run);
        for (const screen_audit::Look& look : visit.looks) {
            look.show(run);
            const std::vector<screen_audit::Element> census = screen_audit::TakeCensus(kHudNames, MapFocus());
            ++screens;
            elements += census.size();
            std::set<std::string> reported;
            for (const screen_audit::Finding& finding : screen_audit::CheckScreen(census, ReadableMinimum())) {
                const std::string line = fmt::format("{} / {} at {}: {}: {}", visit.name, look.name, size,
                                                     finding.element, finding.problem);
                if (reported.insert(line).second) fmt::print("{}\n", line);
            }
            problems += reported.size();
        }
    }
    fmt::print("screen audit at {}: {} screens, {} elements checked, {} problems\n", size, screens, elements,
               problems);
    return problems == 0 ? 0 : 1;
}
