// The champions league's stage clear: once the board holds no counted bubble
// and is quiet, it shrinks away, comes back as another random map level and
// grows in again, and the stage counts for the league's score.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/special_fx_manager.h"
#include "progress/progress_manager.h"

namespace {

// Shared by the kill and the new sequence in refillGrid, so that at most one stage sequence runs.
constexpr char kSequenceId[] = "ChampionsLeagueStageClearTweenSequence";
constexpr float kShrinkSeconds = 0.5f;
constexpr float kGrowSeconds = 1;
constexpr int kWarningHaptic = 5;
constexpr int kLowestStageLevel = 4;
constexpr float kGoldProbability = 0.15f;

// The next stage, built while the board is shrunk to nothing: another map
// level on a fresh board, gold blockers, an emptied queue that the board
// refills, and the stage counted in the league's score.
void RefillStage(PlayManager& play) {
    // Needs a live game state; the sequence callback checks for it before calling.
    PlayManager::gameState& gs = *play.GS;
    engine::GameObject* group = gs.gridGroup.Get();
    ProgressManager* progress = ProgressManager::Instance();
    if (group == nullptr || progress == nullptr) return;
    BoardFeedback::Haptic(kWarningHaptic);
    // The board is rebuilt at full scale, because positions cannot be worked out sensibly under a
    // parent scaled to 0. It is shrunk again below, before the next frame of the sequence grows
    // it.
    group->transform()->SetLocalScale({1, 1, 1});
    play.deleteAllBubbles();

    gs.championsLeagueIndex = engine::Random::Range(kLowestStageLevel, progress->GetHighestCompletedLevel());
    if (const PlayManager::mylevel* level = play.findLevelWithName(std::to_string(gs.championsLeagueIndex)))
        gs.currentLevel = *level;
    else
        DebugConsole::LogError("Champions league stage level " + std::to_string(gs.championsLeagueIndex) +
                               " is not in the catalogue; the stage repeats the last one");
    if (!gs.currentLevel) return;
    const PlayManager::mylevel& level = *gs.currentLevel;
    gs.numPunishmentBubbles = level.numPunishmentBubbles;
    // Both punishment values start over from the new level's limit: a limit of 5 gives counter 5
    // and phase 4.
    gs.punishmentcounter = level.punishmentUpperLimit;
    gs.punishmentphase = level.punishmentUpperLimit - 1;
    play.fillGridFromCurrentLevel();
    // Laid after the level's own bubbles, so the empty centre and the jewel ring around it replace
    // whatever the level put in those cells.
    play.setGrid(0, 0, PlayManager::Empty);
    for (const auto& [i, j] : PlayManager::kNeighbourOffsets) play.setGrid(i, j, PlayManager::JewelColour);
    play.SpawnBlockers(PlayManager::Gold, kGoldProbability, true);
    // The stage sequence grows the board back in.
    group->transform()->SetLocalScale({0, 0, 0});
    // Counted only now, so that the total covers the finished board with its blockers.
    gs.starLimits = play.countTotalBubbles();
    while (gs.newbubbles && !gs.newbubbles->table.empty()) play.rotateNewBubbles(false, true);

    // Raised before the score is read, so that the score, the high score and the title below
    // include the stage just cleared.
    gs.championsLeagueStageClears += 1;
    const std::int64_t score = play.GetChampionsLeagueScore();
    progress->UpdateChampionsLeagueHighScore(score, false);
    // Measured against the high score at level start and never negative: 5000 against 4200 leaves
    // 800 to animate, 4000 against 4200 leaves 0.
    if (GameManager::instance != nullptr)
        GameManager::instance->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate =
            std::max<std::int64_t>(score - gs.championsLeagueHighScoreAtLevelStart, 0);
    play.refreshChampionsLeagueTitle();
}

}  // namespace

void PlayManager::refillGrid() {
    // The board still counts no bubbles while it shrinks, so without the isRefilling test a second
    // call would count the same stage again. GS must be set, as it is used here without a check.
    if (countTotalBubbles() != 0 || !CanSerialize() || GS->isRefilling) return;
    engine::GameObject* group = GS->gridGroup.Get();
    if (group == nullptr) return;

    GS->isRefilling = true;
    // The stored state describes a board that is about to be replaced.
    removeSerializedGameState();
    // Logged before RefillStage changes the level and the stage count, so the event describes the
    // cleared stage; the started event further down describes the new one.
    FirebaseHelper::Log("ChampionsLeagueStageClear", getChampionsLeagueLevelEventParameters());
    BoardFeedback::Play("stageClearClip");
    if (SpecialFXManager* fx = SpecialFXManager::instance)
        fx->ShowComplimentString("Stage Clear!\n<size=70%>+" +
                                     Helper::GetFormattedScoreString(GetChampionsLeaguePointsPerStageClear()) +
                                     " points</size>",
                                 0, false);

    engine::TweenManager& tweens = engine::TweenManager::Instance();
    tweens.Kill(kSequenceId);
    engine::Transform* board = group->transform();
    engine::Sequence sequence = tweens.CreateSequence();
    // The order matters: shrink for 0.5 s, rebuild while nothing can be seen, grow for 1 s, then
    // release the board. RefillStage must leave the scale at 0, or the new stage would appear at
    // full size.
    sequence.Append(engine::TweenScale(board, 0, kShrinkSeconds).SetEase(engine::Ease::OutExpo))
        .AppendCallback([this] {
            if (GS != nullptr) RefillStage(*this);
        })
        .Append(engine::TweenScale(board, 1, kGrowSeconds).SetEase(engine::Ease::OutExpo))
        .AppendCallback([this] {
            // The game state is checked again in each callback, since the level may have ended
            // while the sequence was running.
            if (GS == nullptr) return;
            FirebaseHelper::Log("ChampionsLeagueStageStarted", getChampionsLeagueLevelEventParameters());
            // Cleared only after the board has grown back, which holds off the next stage clear
            // for the whole sequence.
            GS->isRefilling = false;
        })
        .SetId(kSequenceId)
        .SetLink(group->handle());
}
