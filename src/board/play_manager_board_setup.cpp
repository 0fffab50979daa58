/*
 * Builds the bubble board for a level, either new or resumed from a save. createGrid resets the
 * per-slot state and makes the group that spins the board, then fills the cells from the save,
 * from the level's layout or, without either, as a hexagon of random kinds. The centre and its
 * jewel ring are placed after the fill, and the extras of a new game follow. GS->currentLevel must
 * be set beforehand, and a resumed game also needs GS->savedGame.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "board/board_records.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/in_game_save_records.h"
#include "board/level_catalogue.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "frame/debug_console.h"
#include "frame/scene_transition_manager.h"
#include "progress/progress_manager.h"

namespace {

constexpr engine::Vec3 kBoardPosition{0, 2.0479999f, 0};
// A layout without an Origin is centred here.
constexpr int kDefaultOriginRowColumn = 10;
constexpr int kCellLimit = 20;
constexpr float kBlockerProbability = 0.15f;
constexpr int kStarPowerUnlockLevel = 28;
constexpr float kIntroStartScale = 0.01f;
constexpr float kIntroSpin = -20;
constexpr float kIntroSeconds = 4;
constexpr float kIntroDelaySeconds = 0.25f;
// The jewel ring around the centre, in placing order.
constexpr std::array<std::array<int, 2>, 6> kRing{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}}};

// A colour the level does not have in play shows as colour 1.
int PlayableColour(int kind, int numColors) {
    return PlayManager::IsColour(kind) && kind > numColors ? PlayManager::Bubble1 : kind;
}

// Kinds a layout entry places as they stand.
bool PlacesAsWritten(int v) {
    return (v >= PlayManager::Bubble1 && v <= PlayManager::Skull) || v == PlayManager::Zombie ||
           v == PlayManager::Bomb || v == PlayManager::DoubleIce || v == PlayManager::RainbowIce ||
           v == PlayManager::Cloud || v >= PlayManager::Honey;
}

}  // namespace

int PlayManager::randomCellKind() const {
    const mylevel& level = *GS->currentLevel;
    // Each test draws only when its chance is above 0; the first that passes decides.
    const auto passes = [](float probability) {
        return probability > 0 && engine::Random::Range(0.0f, 1.0f) < probability;
    };
    // Each chance applies only to what the tests above it let through: with rock at 0.1 and ice at
    // 0.5, ice comes out at 0.9 * 0.5 = 0.45. Reordering these lines changes the mix.
    if (passes(level.rockProbability)) return Rock;
    if (passes(level.iceProbability)) return Ice;
    if (passes(level.skullProbability)) return Skull;
    if (passes(level.zombieProbability)) return Zombie;
    if (passes(level.spreadingIceProbability)) return GreenIce;
    if (passes(level.holeProbability)) return Empty;
    return engine::Random::Range(1, level.numColors + 1);
}

void PlayManager::fillGridFromCurrentLevel() {
    const mylevel& level = *GS->currentLevel;
    const int side = LevelCatalogue::LayoutSide(level);
    if (side < 1) return;
    const std::vector<int>& layout = *level.layout;
    // A layout with fewer than side * side entries places nothing, which keeps entry() within its
    // bounds.
    if (static_cast<std::size_t>(side) * static_cast<std::size_t>(side) > layout.size()) return;
    const auto entry = [&](int r, int c) { return layout[static_cast<std::size_t>(r * side + c)]; };

    int r0 = kDefaultOriginRowColumn;
    int c0 = kDefaultOriginRowColumn;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            // If several entries are Origin, the last in row order wins. Cells are placed relative
            // to it: with Origin at (7, 7), entry (5, 8) goes to cell (-2, 1).
            if (entry(r, c) == Origin) {
                r0 = r;
                c0 = c;
            }
        }
    }
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const int v = PlayableColour(entry(r, c), level.numColors);
            int kind = Empty;
            if (PlacesAsWritten(v)) {
                kind = v;
            } else if (v == RandomBubble) {
                kind = randomCellKind();
            } else if (v == GreenIce) {
                kind = GreenIce;
            }
            if (kind == Empty) continue;
            // Green ice draws its inner colour when it is built.
            setGrid(r - r0, c - c0, kind);
        }
    }
}

void PlayManager::createGrid() {
    countBubblesPerColour();
    const bool special = isDailyPuzzle() || isChampionsLeague();
    const bool resuming = GS->shouldLoadInSaveGame;
    ProgressManager& progress = *ProgressManager::Instance();
    GS->gameLevel = special ? std::nullopt : std::optional<int>(progress.GetActiveLevel());
    const mylevel& level = *GS->currentLevel;
    GS->numPunishmentBubbles = level.numPunishmentBubbles;
    // Both values start from the level's upper limit: a limit of 5 gives phase 4 and counter 5. A
    // resumed game keeps the values it already holds.
    if (!resuming) {
        GS->punishmentphase = level.punishmentUpperLimit - 1;
        GS->punishmentcounter = level.punishmentUpperLimit;
    }

    GS->grid.assign(gameState::kSlotCount, {});
    engine::GameObject* group = engine::GameObject::Create("gridGroup");
    auto* spin = group->AddComponent<gridGroupComponent>();
    if (resuming) {
        spin->rotationSpeed = GS->savedGame->gridGroup->rotationSpeed;
        group->transform()->SetLocalEulerZ(GS->savedGame->gridGroup->rotation);
    }
    group->transform()->SetPosition(kBoardPosition);
    GS->gridGroup = group->handle();
    GS->check_for_collision.assign(gameState::kSlotCount, {});
    GS->glowEffects.assign(gameState::kSlotCount, {});

    if (resuming) {
        for (serializeableBubble& saved : GS->savedGame->grid->bubbles) {
            // The mapped colour is also written back to the save record: colour 6 in a level with
            // 4 colours becomes 1. In the record an inner colour of -1 and a phase of 0 mean
            // "none", and both are passed on as absent values.
            saved.num = PlayableColour(saved.num, level.numColors);
            std::optional<int> inner;
            if (saved.innernum != -1) inner = PlayableColour(saved.innernum, level.numColors);
            const std::optional<int> phase =
                saved.phase == 0 ? std::nullopt : std::optional<int>(saved.phase);
            setGrid(saved.i, saved.j, saved.num, nullptr, inner, phase, saved.hasSeasonalStamp, nullptr,
                    saved.hasButterfly);
        }
    } else if (level.layout && level.layout->size() > 1) {
        fillGridFromCurrentLevel();
    } else {
        const int r = std::clamp(level.numLayers, 0, kCellLimit);
        for (int i = -r; i <= r; ++i) {
            // The bounds keep i + j between -r and r, which gives a hexagon: r = 2 makes rows of
            // 3, 4, 5, 4 and 3 cells, 19 in all.
            for (int j = -r - std::min(i, 0); j <= r - std::max(i, 0); ++j) {
                const int kind = randomCellKind();
                if (kind != Empty) setGrid(i, j, kind);
            }
        }
    }

    // Done after the fill, for new and resumed boards alike, so the centre and ring do not depend
    // on what the layout or save had there.
    setGrid(0, 0, Empty);
    for (const auto& [i, j] : kRing) setGrid(i, j, JewelColour);

    if (!resuming && isDailyPuzzle()) SpawnBlockers(Bomb, kBlockerProbability, false);
    if (!resuming && isChampionsLeague()) {
        SpawnBlockers(Gold, kBlockerProbability, true);
        GS->championsLeagueHighScoreAtLevelStart = progress.GetChampionsLeagueHighScore();
    }
    // Stamps and butterflies of a resumed board came back with its saved cells, so spawning them
    // again would add more.
    if (!resuming) {
        if (SeasonalStickersEnabled()) SpawnSeasonalStickers();
        if (ButterfliesEnabled()) SpawnButterflies();
        ExecutePregameBoosters();
    }
    if (!resuming && !special && progress.GetHighestCompletedLevel() >= kStarPowerUnlockLevel)
        SpawnStarPowerBombs(GS->starPowerAtBeginningOfLevel);
    if (!resuming) GS->starLimits = countTotalBubbles();

    if (!resuming) {
        // A new board grows from almost nothing to full size over 4 seconds, after a
        // quarter-second delay. A resumed one skips this and keeps its saved spin.
        group->transform()->SetLocalScale({kIntroStartScale, kIntroStartScale, kIntroStartScale});
        spin->rotationSpeed = kIntroSpin;
        engine::TweenScale(group->transform(), 1, kIntroSeconds)
            .SetEase(engine::Ease::OutExpo)
            .SetDelay(kIntroDelaySeconds)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }
}
