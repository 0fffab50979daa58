// The level is won: the board is blasted and the glass breaks, the stars,
// high score, star power and level-completion reward are stored at once, and
// two seconds later the victory screen takes over.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "board/board_effect_templates.h"
#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/middle_object_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "events/reward_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/scene_transition_manager.h"
#include "frame/special_fx_manager.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kQueueDrop = 8;
constexpr float kQueueDropSeconds = 0.5f;
// A factor on the current scale, not an absolute size.
constexpr float kMiddleGrowth = 4;
constexpr float kMiddleGrowthSeconds = 2;
constexpr float kWinningStarWidth = 2.4f;
constexpr float kJewelFadeSeconds = 0.1f;
constexpr int kSuccessHaptic = 4;
// Equal to the growth time of the middle object, so the victory screen is due as that growth ends.
constexpr float kOverlayDelaySeconds = 2;
// Above this level every first three-star win brings the reward; up to it the
// chance grows with the level.
constexpr int kRewardCertainAboveLevel = 33;
constexpr const char* kRewardSource = "LevelCompletionReward";

ProgressManager& Progress() {
    return *ProgressManager::Instance();
}

// Selects what a full sweep of the board takes. An inner colour admits a bubble whose own kind is
// not listed, but an empty cell or the jewel is refused even then.
bool Blasted(const bubbleComponent& b) {
    const int k = b.num;
    const bool kind = (k >= PlayManager::Bubble1 && k <= PlayManager::Skull) || k == PlayManager::Zombie ||
                      k == PlayManager::Bomb || k >= PlayManager::RainbowIce;
    return k != PlayManager::Empty && k != PlayManager::JewelColour && (kind || b.innernum.has_value());
}

// A bubble the star count counts: a colour, rainbow ice, or one with an inner colour.
bool Counted(const bubbleComponent& b) {
    if (b.willDie) return false;
    if (b.innernum.has_value()) return true;
    return (b.num >= PlayManager::Bubble1 && b.num <= PlayManager::Bubble6) || b.num == PlayManager::RainbowIce;
}

// The pairs are one flat list of key, value, key, value, so entries must be added two at a time.
void SendAttribution(const std::string& event, const std::vector<std::string>& pairs) {
    if (AppsFlyerObject* attribution = AppsFlyerObject::instance) attribution->LogEvent(event, pairs);
}

// The first wins past 11, 22 and 33 completed levels mark the player's progress.
void SendRegistrationMilestone(int highestCompleted, int level) {
    // Both numbers must match exactly, so the highest completed level has to be the one from
    // before this win is stored.
    if (highestCompleted == 11 && level == 12) SendAttribution("registration", {});
    if (highestCompleted == 22 && level == 23) SendAttribution("registration02", {});
    if (highestCompleted == 33 && level == 34) SendAttribution("registration03", {});
}

// Returns nothing while the reward is locked or when the draw fails. Up to level 33 the chance is
// the threshold times level / 33: with a threshold of 0.6, level 11 gives 0.2 and level 33 the
// full 0.6. Higher levels skip the draw.
std::optional<RewardItem> MakeLevelCompletionReward(int level) {
    const RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr || !rewards->IsUnlocked(&RewardStringEnum::LevelCompletionReward)) return std::nullopt;
    if (level <= kRewardCertainAboveLevel) {
        const float chance = FirebaseHelper::GetLevelCompletionRewardThreshold() * static_cast<float>(level) /
                             static_cast<float>(kRewardCertainAboveLevel);
        // Written as a negated "less than", so a chance that is not a number also ends without a
        // reward.
        if (!(engine::Random::Value() < chance)) return std::nullopt;
    }
    return RewardItem(RewardStringEnum::LevelCompletionReward, 1,
                      "Level_Completion_" + std::to_string(level) + "_" + std::to_string(Progress().GetProgressId()));
}

// Granted now, shown later: a game closed on the victory screen keeps it,
// and the counters on screen keep showing the balance before it.
void GrantHeldBack(const RewardItem& reward) {
    const RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr) return;
    rewards->AddToProgress(reward, kRewardSource);
    rewards->DecreaseCounterDisplayValue(reward);
}

void HideSafeMargins(const engine::Canvas* canvas) {
    if (canvas == nullptr) return;
    if (auto* script = canvas->gameObject()->GetComponent<UICanvasScript>()) script->HideEverythingFromSafeMargins();
}

}  // namespace

// Settles the win in a fixed order: count the bubbles, start the blast, work out stars and score,
// store the progress, then schedule the victory screen. The old stars and the old high score are
// read before they are overwritten, because the differences feed the animations and the screen. A
// second call returns at once, since gameOver is set further down.
void PlayManager::declareVictory() {
    if (GS->gameOver) return;
    const bool special = isDailyPuzzle() || isChampionsLeague();
    ProgressManager& progress = Progress();
    const int level = progress.GetActiveLevel();

    removeSerializedGameState();
    if (GS->newbubbles) {
        if (engine::GameObject* queue = GS->newbubbles->Group.Get()) {
            const engine::Vec3 at = queue->transform()->position();
            engine::TweenMove(queue->transform(), {at.x, at.y - kQueueDrop, at.z}, kQueueDropSeconds)
                .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        }
    }

    // Runs before the counts and before blastAllBubbles files effects of its own, so the number
    // returned concerns only what was waiting when the level was won.
    const int pending = handleDelayedEffects(true);
    countBubblesPerColour();
    int numBubbles = countTotalBubbles();
    GS->victorytime = GS->frameCounter;
    // A winning shot that popped nothing is still on the board but does not
    // count against the player, unless it is no longer a counted bubble (a
    // meteor, or a shot turned into a zombie or honey).
    if (pending == 0) {
        // The cell where the last shot came to rest; it may be empty by now, hence the null tests.
        const engine::GameObject* last = GS->grid[static_cast<std::size_t>(gridName(GS->previousStickI, GS->previousStickJ))].Get();
        const auto* shot = last != nullptr ? last->GetComponent<bubbleComponent>() : nullptr;
        // With one counted bubble left, and that one the winning shot, the count becomes 0, which
        // getNumStars turns into three stars.
        if (shot != nullptr && Counted(*shot)) numBubbles = std::max(0, numBubbles - 1);
    }
    GS->victoryBubbles = numBubbles;

    // The count for the stars is already fixed in numBubbles, so the sweep cannot improve the
    // result.
    blastAllBubbles(true);
    breakGlass();

    // Read before UpdateStarProgress below, as the milestones compare the state before this win
    // with the level just won.
    const int highestBefore = progress.GetHighestCompletedLevel();
    if (!special) SendRegistrationMilestone(highestBefore, level);

    BoardFeedback::PlayLong("winClip");
    if (engine::GameObject* middle = getMiddleObject()) {
        engine::TweenScale(middle->transform(), middle->transform()->localScale().x * kMiddleGrowth,
                           kMiddleGrowthSeconds)
            .SetEase(engine::Ease::InExpo)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }
    // getNumStars returns the settled stars early when the game is over, but only if it is called
    // without a count. The call below passes one, so the stars are still worked out.
    GS->gameOver = true;
    GS->gameVictory = true;

    // Special modes keep no stars or high score under the active level, so they start from 0 and
    // leave that level's records alone.
    const int oldstars = special ? 0 : progress.GetStarCount(level);
    // This can exceed what the final count alone earns, because getNumStars keeps the best value
    // reached during the level.
    const int numStars = getNumStars(numBubbles);
    // In the league getNumStars returns 1 without storing it, so the assignment is needed there.
    // It must also precede calculateScore, which picks its score band from victoryStars.
    GS->victoryStars = numStars;

    const int ohs = special ? 0 : progress.GetHighScore(level);
    if (!special && ohs < calculateScore()) progress.UpdateHighScore(level, calculateScore());

    if (GS->treasureQuestEnabledOnStartup && TreasureQuestEnabled())
        progress.SetTreasureQuestProgress(GetTreasureQuestAtBeginningOfLevel());

    GameManager* root = GameManager::instance;
    std::optional<RewardItem> reward;
    if (numStars > oldstars) {
        // The outer test ensures that fewer than three stars were held before, so replaying a
        // level already at three stars brings no further reward.
        if (numStars == 3 && !special) reward = MakeLevelCompletionReward(level);
        if (!special) progress.UpdateStarProgress(level, numStars);
        if (reward) GrantHeldBack(*reward);
        if (root != nullptr) root->passingVariables.newStarsToAnimate = special ? 0 : numStars - oldstars;
    }

    if (GS->laserMode && !progress.IsInfiniteLaserOn())
        progress.SetShouldStartNextLevelWithLaserDueToPersistentLaser(true);

    if (!special && StarPowerHelper::IsStarPowerEnabled()) {
        const int start = GS->starPowerAtBeginningOfLevel;
        const int gained = numStars - oldstars;
        // Only newly earned stars raise the power, and a replay with fewer stars than before
        // leaves it at its starting value. From power 2, improving from 1 to 3 stars gives 4,
        // which is capped at 3, so the increment handed to the map is 1.
        const int starPower = std::min(gained >= 0 ? start + gained : start, StarPowerHelper::starPowerLevelMax);
        progress.SetStarPowerLevel(starPower);
        if (root != nullptr) root->passingVariables.newStarPowerLevelIncrement = starPower - start;
    }

    if (!special) {
        // The highest completed level is read again here, after the stars were stored, and not
        // taken from highestBefore.
        SendAttribution("af_level_achieved", {"af_level", std::to_string(level), "highest_level_completed",
                                              std::to_string(progress.GetHighestCompletedLevel()), "af_score",
                                              std::to_string(numStars)});
    }

    // Clamped because a replay may end with fewer stars than the record, and the screen must not
    // receive a negative gain.
    const int newstars = std::max(0, numStars - oldstars);
    GS->newStarsCollectedAtVictory = newstars;
    if (root != nullptr) {
        root->passingVariables.levelCompletionReward = reward;
        if (isDailyPuzzle()) root->passingVariables.dailyPuzzleNewStars = newstars;
    }

    // The callback captures plain numbers and looks up the play manager again when it runs,
    // because the manager or its state may be gone after the delay.
    Helper::PerformWithDelay(
        kOverlayDelaySeconds,
        [numBubbles, newstars, ohs, numStars, oldstars] {
            if (PlayManager* play = PlayManager::instance; play != nullptr && play->GS != nullptr)
                play->throwVictoryOverlay(numBubbles, newstars, ohs, numStars, oldstars);
        },
        SceneTransitionManager::kDestroyOnSceneChangeId);

    if (UIManager* ui = UIManager::instance) {
        HideSafeMargins(ui->uiCanvas.Get());
        HideSafeMargins(ui->uiCanvasBackground.Get());
    }
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
    // The level designers read the play time and spins of the level they test.
    if (const auto stats = GetLevelStatsForBubbleEdit(); stats && UIManager::instance != nullptr)
        UIManager::instance->ShowOverlayMessage(*stats);
}

// Plays the break itself: the winning star, the glass effect, haptic and sound, and the fading
// jewel. It stores no progress, and a missing template, UI or effects manager drops only its own
// part.
void PlayManager::breakGlass() {
    engine::GameObject* group = GS->gridGroup.Get();
    const engine::Vec3 at = group != nullptr ? group->transform()->position() : engine::Vec3{};
    // The templates must be registered before the winning star can be instantiated from them.
    BoardEffectTemplates::RegisterAll();
    if (engine::GameObject* star = engine::Templates::Instantiate(BoardEffectTemplates::winningStar, at)) {
        scaleToPix(star, kWinningStarWidth);
        if (auto* sprite = star->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::White());
        GS->whirl = star->handle();
    }
    if (UIManager* ui = UIManager::instance) ui->isVisible = false;
    if (SpecialFXManager* effects = SpecialFXManager::instance) effects->GlassEffect(at);
    BoardFeedback::Haptic(kSuccessHaptic);
    BoardFeedback::PlayLong("crashClip");
    engine::GameObject* middle = getMiddleObject();
    // The jewel is reached through the middle object's component. If any link is missing the
    // sprite stays null and no fade starts.
    const auto* centre = middle != nullptr ? middle->GetComponent<middleObjectComponent>() : nullptr;
    engine::GameObject* jewel = centre != nullptr ? centre->jewel.Get() : nullptr;
    if (auto* sprite = jewel != nullptr ? jewel->GetComponent<engine::SpriteRenderer>() : nullptr)
        engine::TweenFade(sprite, 0, kJewelFadeSeconds).SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
}

// Runs after the delay set in declareVictory, with the values captured there; the bubble count is
// accepted but not used. The test bot skips both prompts but still gets its event items and the
// screen.
void PlayManager::throwVictoryOverlay(int, int newstars, int oldhiscore, int numstars, int oldstars) {
    if (!Helper::IsRewardTestingAutomaticBotOn()) {
        tryToAskForReview();
        tryToAskForBetaTest();
    }
    calculateTimedChallengeRewards(numstars, oldstars);
    // Turns ads off after every win, whether or not one of the prompts above has already done so.
    if (GameManager* root = GameManager::instance) root->tryToShowAdInMapScene = false;
    DebugConsole::Log("[ADS] Skipping ads because of successful level completion");
    // The screen receives the mode through the level number: -1 for the league, 0 for the daily
    // puzzle, otherwise the active level.
    const int level = isChampionsLeague() ? -1 : isDailyPuzzle() ? 0 : Progress().GetActiveLevel();
    // The score is recomputed from the game state, while oldhiscore dates from before the new high
    // score was stored, so the two can be compared.
    if (UIManager* ui = UIManager::instance) ui->SetVictory(level, calculateScore(), oldhiscore, newstars);
}

// Removes nothing itself: it files one delayed effect for each bubble that Blasted accepts.
void PlayManager::blastAllBubbles(bool skipSeasonalStampCollection) {
    for (const GameObjectHandle& slot : GS->grid) {
        engine::GameObject* object = slot.Get();
        const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b == nullptr || !Blasted(*b)) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = object->handle();
        record.skipSeasonalStampCollection = skipSeasonalStampCollection;
        // The delay grows with the distance from cell (0, 0), so the blast spreads outwards. A
        // bubble at i = 3, j = -2 waits 2 * (3 + 2) = 10 frames before scaling.
        delayEffect(GS->frameCounter + scaledFrameCount(2 * (std::abs(b->i) + std::abs(b->j))), record);
    }
}

// Uses the same selection as blastAllBubbles but empties the cells at once, with no delayed
// effects.
void PlayManager::deleteAllBubbles() {
    for (const GameObjectHandle& slot : GS->grid) {
        const engine::GameObject* object = slot.Get();
        const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b != nullptr && Blasted(*b)) emptyGridLocation(b->i, b->j, false);
    }
}
