/*
 * Builds the leaderboard popup from the shared screen pieces and then lets go of it. An overlay
 * carries one panel, and everything else is placed on that panel by offsets from its centre, with
 * y growing upwards. The standing is read only while the screen is built, so a score reported
 * later shows up the next time it is opened. Closing destroys the overlay's root, which the whole
 * screen hangs from.
 */
#include "platform/game_services/local_leaderboard_screen.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "platform/local_screen_parts.h"

namespace platform {
namespace {

using namespace LocalScreenParts;

constexpr const char* kObjectName = "LocalLeaderboardScreen";
constexpr engine::Vec2 kPanelSize{1000, 1400};
constexpr float kRowWidth = 880;

// One row of the board on the game's row plate: rank, player, score.
void Row(engine::Transform* panel, float y, int rank, const std::string& player, std::int64_t score) {
    // The row is centred on the panel, so its columns use the same x offsets as the headings
    // (-360, -60, 290); move both together or they no longer line up.
    engine::RectTransform* row = Box("Row" + std::to_string(rank), panel, {kRowWidth, kRowWidth / 6}, {0, y});
    Picture(row, "ui_row_button");
    engine::Transform* inside = row->transform();
    Label(Box("Rank", inside, {110, 100}, {-360, 6}), std::to_string(rank), 56, kInk, true);
    Label(Box("Player", inside, {420, 100}, {-60, 6}), player, 50, kInk, true, engine::Alignment::MiddleLeft);
    Label(Box("Score", inside, {260, 100}, {290, 6}), fmt::format("{}", score), 56, kInk, true,
          engine::Alignment::MiddleRight);
}

}  // namespace

std::string LocalLeaderboardTitle(std::string_view leaderboardId) {
    if (leaderboardId == BuildSettings::kStarsLeaderboardId) return "Total Stars";
    if (leaderboardId == BuildSettings::kChampionsLeagueLeaderboardId) return "Champions League";
    return "Leaderboard";
}

void ShowLocalLeaderboardScreen(std::string_view leaderboardId,
                                const std::optional<LocalLeaderboards::Standing>& standing) {
    engine::GameObject* root = Overlay(kObjectName);
    engine::RectTransform* panel = Box("Panel", root->transform(), kPanelSize);
    Picture(panel, "platform_board_panel");
    engine::Transform* inside = panel->transform();
    Ribbon(inside, kPanelSize.y, LocalLeaderboardTitle(leaderboardId));
    Picture(Box("Trophy", inside, {220, 220}, {0, 420}), "ui_trophy");

    Label(Box("RankHeading", inside, {160, 60}, {-360, 250}), "Rank", 38, kSoftInk, true);
    Label(Box("PlayerHeading", inside, {420, 60}, {-60, 250}), "Player", 38, kSoftInk, true,
          engine::Alignment::MiddleLeft);
    Label(Box("ScoreHeading", inside, {260, 60}, {290, 250}), "Score", 38, kSoftInk, true,
          engine::Alignment::MiddleRight);
    // An empty standing means the board has no entry; a stored score of 0 still gets a row. The
    // rank is 1 because no other player is listed.
    if (standing) {
        Row(inside, 150, 1, "You", standing->bestScore);
    } else {
        Label(Box("NoScores", inside, {860, 90}, {0, 150}), "No scores yet", 52, kInk, true);
    }
    Label(Box("Footnote", inside, {860, 60}, {0, -440}), "Scores of this device", 38, kSoftInk);

    // The button keeps a handle instead of the raw pointer, so a click after the screen is already
    // gone finds nothing to destroy.
    const engine::Handle<engine::GameObject> screen = engine::HandleOf(root);
    Button("CloseButton", inside, 420, {0, -570}, "ui_button_green", "Close", [screen] {
        if (engine::GameObject* open = screen.Get()) engine::Object::Destroy(open);
    });
}

}  // namespace platform
