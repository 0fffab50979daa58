/*
 * Draws the standings of a star race, one lane per racer with the player at index 0, and flies the
 * player's rocket when the record brings new stars. The panel's Setup keeps the record, rebuilds
 * all lanes and gets the racers' values before and after the new stars from StarRaceHelper, with
 * ranks taken from the values after. A lane is first drawn at rest by its own Setup; the player's
 * may then be animated, and that animation starts from the state Setup left. Delayed callbacks
 * reach a lane through a handle, because it can be destroyed before they run. Update just
 * refreshes the countdown.
 */
#include "events/ui_star_race_panel_script.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/star_race_helper.h"
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "frame/vibration_manager.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_manager.h"

namespace {

// Length of one round of the shake, and also the range from which its random starting moment is
// drawn.
constexpr float kShakeSeconds = 5;
constexpr float kMoveDelay = 0.5f;
constexpr float kMoveSeconds = 1;
constexpr float kOpenLidAngle = 25;
constexpr float kLidSeconds = 0.5f;
// Measured in track heights, like the anchors it is used for, and deliberately not limited to 1: a
// finishing rocket flies on past the line and out of its lane.
constexpr float kFarAboveTheLane = 3;
constexpr int kHapticSuccess = 4;

void Play(const std::string& clip) {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(clip);
}

// Optional parts may be null and are then skipped. The rocket is the exception: the lane's methods
// use it without a check, so a template must provide it.
void Show(engine::GameObject* part, bool status) {
    if (part != nullptr) part->SetActive(status);
}

std::string Ordinal(int rank) {
    return std::to_string(rank) + Helper::GetOrdinalSuffix(rank);
}

}  // namespace

float UIStarRaceRocketScript::HeightOf(int progress, int goal) {
    // A goal of zero or less leaves the rocket at the foot and avoids the division. Otherwise 30
    // stars of 40 give 0.75, and 50 of 40 are held at 1.
    if (goal <= 0) return 0;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

void UIStarRaceRocketScript::SetHeight(float height) {
    // Both anchors get the same height, so the rocket keeps its size and its foot stands at that
    // fraction of the track, whatever the track's height in pixels.
    rocket->SetAnchorMin({0.5f, height});
    rocket->SetAnchorMax({0.5f, height});
}

// The loop has no end of its own. The link to the lane's object is what stops it when the lane is
// destroyed by the next rebuild.
void UIStarRaceRocketScript::StartShake() {
    engine::Tween shake = engine::TweenShakePosition(rocket->transform(), kShakeSeconds, {0, 2.5f, 0}, 1, 0, false)
                              .SetLoops(-1, engine::LoopType::Restart)
                              .SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
    // Starting at a random moment of the round keeps the rockets from bobbing in step.
    shake.Goto(engine::Random::Range(0.0f, kShakeSeconds));
}

void UIStarRaceRocketScript::Setup(bool isPlayer, bool isLastOne, int progressCount, int progressMax, int rank,
                                   const RewardItem& rewardItem) {
    Show(playerRocket, isPlayer);
    Show(npcRocket, !isPlayer);
    const bool debug = DebugConsole::IsDebugModeOn();
    if (rankText != nullptr) {
        rankText->gameObject()->SetActive(debug);
        if (debug) rankText->SetText(std::to_string(rank));
    }
    Show(fire, progressCount != 0);
    Show(laneDividerLeft, true);
    Show(laneDividerRight, isLastOne);
    SetHeight(HeightOf(progressCount, progressMax));
    if (progressCount > 0) StartShake();
    // The prize is switched off first and brought back below for rank 1 alone, whatever state the
    // template was in.
    if (gift != nullptr) gift->gameObject()->SetActive(false);
    Show(giftBanner, false);

    const bool finished = progressCount >= progressMax;
    if (rank == 1) {
        Show(giftBanner, true);
        if (giftMultiplierText != nullptr) giftMultiplierText->SetText("x" + std::to_string(rewardItem.quantity));
        // On the leader's lane the prize stays after the finish: the rocket is gone and the lid
        // stands open. Before the finish the rocket is shown and the lid is shut.
        Show(rocket->gameObject(), !finished);
        if (finished) Show(fire, false);
        if (giftTop != nullptr) giftTop->transform()->SetLocalEulerZ(finished ? kOpenLidAngle : 0);
        if (gift != nullptr) {
            gift->gameObject()->SetActive(true);
            gift->Setup(rewardItem, false);
        }
    } else {
        Show(rocket->gameObject(), !finished);
        Show(starCounter, !finished);
    }
    if (starsText != nullptr) starsText->SetText(std::to_string(progressCount));
}

void UIStarRaceRocketScript::AnimatePlayerProgressDelta(int progressCount, int progressMax,
                                                        int deltaToBeAddedToProgress, int rank,
                                                        const std::string& winSound) {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // Setup may have started the shake, which was created on the transform, while the flight below
    // is registered on the rect. Both targets are cleared so that no older tween works against the
    // new flight.
    tweens.KillTarget(rocket->transform());
    tweens.KillTarget(rocket);
    const int reached = progressCount + deltaToBeAddedToProgress;
    const bool finishes = reached >= progressMax;
    const engine::Handle<UIStarRaceRocketScript> self = engine::HandleOf(this);
    engine::RectTransform* moving = rocket;
    // With a goal of 40, 10 stars plus 20 give a height of 0.75 and a smooth stop. 30 plus 20 pass
    // the goal, so the target is 3 and the rocket keeps gaining speed as it leaves.
    const float to = finishes ? kFarAboveTheLane : HeightOf(reached, progressMax);
    const engine::Ease ease = finishes ? engine::Ease::InQuad : engine::Ease::InOutQuad;
    // The start is read from the anchor, so the flight begins where Setup placed the rocket. The
    // raw pointer in these functions relies on the link below, which ends the tween together with
    // the lane's object.
    tweens.To([moving] { return moving->anchorMin().y; },
              [moving](float y) {
                  moving->SetAnchorMin({0.5f, y});
                  moving->SetAnchorMax({0.5f, y});
              },
              to, kMoveSeconds)
        .SetEase(ease)
        .SetDelay(kMoveDelay)
        .SetTarget(moving)
        .SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
    engine::Text* stars = starsText;
    // The counter uses the same delay, length and easing as the flight, so the number and the
    // rocket advance together. It counts up to the full sum, even beyond the goal.
    engine::Tween count = tweens
                              .To([progressCount] { return progressCount; },
                                  [stars](int value) {
                                      if (stars != nullptr) stars->SetText(Helper::GetFormattedScoreString(value));
                                  },
                                  reached, kMoveSeconds)
                              .SetEase(ease)
                              .SetDelay(kMoveDelay)
                              .SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
    // Setup leaves the fire off for a rocket with no stars yet, so it has to be lit for the
    // flight.
    Show(fire, true);
    if (!finishes) {
        // The shake was stopped for the flight and resumes once the rocket has arrived.
        count.OnComplete([self] {
            if (UIStarRaceRocketScript* lane = self.Get()) lane->StartShake();
        });
        return;
    }
    if (giftTop != nullptr) {
        // The flight lasts from 0.5 to 1.5 seconds, so the lid starts at its halfway time. By then
        // the easing has covered a quarter of the way: from a height of 0.5 that is 0.5 + 0.25 *
        // 2.5, about 1.1, just past the line.
        engine::TweenLocalRotate(giftTop->transform(), kOpenLidAngle, kLidSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(kMoveSeconds);
    }
    Helper::PerformWithDelay(kMoveSeconds, [self, rank, winSound] {
        UIStarRaceRocketScript* lane = self.Get();
        if (lane == nullptr) return;
        // The vibration marks any finish, but the win sound and the highlight of the gift are kept
        // for first place.
        if (rank == 1) {
            Play(winSound);
            if (lane->gift != nullptr) lane->gift->Highlight(true);
        }
        if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kHapticSuccess);
    });
}

std::string UIStarRacePanelScript::MessageFor(const UIRewardsSequencePanel& record, int playerRank,
                                              const std::vector<int>& progressesAfter) {
    const int goal = record.progressItemMax;
    const int before = record.progressItemCount;
    const int added = record.animateAddToProgressItemCount;
    const bool lastRace = record.activeRewardIndex + 1 == static_cast<int>(record.rewardItems.size());
    // A finish is announced only when new stars brought it about. With a goal of 40, 30 plus 10 at
    // rank 2 in race 1 of 3 reports second place and a place in the next race; in race 3 of 3 it
    // reports the end of the event.
    if (added > 0 && before + added >= goal) {
        if (playerRank == 1) return "Congratulations! You won the race!";
        if (lastRace) return "You were " + Ordinal(playerRank) + "! The event has now ended!";
        return "You finished " + Ordinal(playerRank) + "! You qualified to the next race!";
    }
    const bool someoneAtTheGoal =
        std::any_of(progressesAfter.begin(), progressesAfter.end(), [goal](int value) { return value >= goal; });
    if (someoneAtTheGoal) {
        // The colour span opened here is closed at the start of both endings, so a new ending must
        // close it too.
        return "Collect <color=#FFC000><sprite name=star> " + std::to_string(goal) +
               (lastRace ? "</color> to finish the race!" : "</color> to proceed to the next race!");
    }
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const TimedChallengeDefinition* race =
        events != nullptr ? events->GetTimedChallengeDefinition(TimedChallengeTypeStringEnum::StarRace) : nullptr;
    // With nobody at the goal the event's own description is used, or an empty text when the
    // manager, the definition or its description function is missing.
    return race != nullptr && race->GetDescription ? race->GetDescription(goal) : "";
}

void UIStarRacePanelScript::Setup(std::shared_ptr<UIRewardsSequencePanel> sequence) {
    rewardsSequence = std::move(sequence);
    if (rewardsSequence == nullptr || itemContainer == nullptr) return;
    const UIRewardsSequencePanel& record = *rewardsSequence;
    const int races = static_cast<int>(record.rewardItems.size());

    // The record's title acts as a switch here and its words are not used. Index 1 of 3 races
    // shows as "Race 2/3", and a single race shows no title.
    const bool titled = record.title.has_value() && races >= 2;
    Show(groupTitle, titled);
    if (titled && groupTitleText != nullptr)
        groupTitleText->SetText("Race " + std::to_string(record.activeRewardIndex + 1) + "/" + std::to_string(races));

    endTimeStamp = record.endTimestamp;
    Show(groupTimer, endTimeStamp > 0);
    if (endTimeStamp > 0 && groupTimerText != nullptr)
        groupTimerText->SetText("Time Remaining: " + UIExtensions::CountdownText(endTimeStamp - Helper::getLocalTimeStamp()));

    UIExtensions::DestroyActiveChildren(itemContainer, itemPrefab);
    // The list holds raw pointers to the lanes just destroyed, so it must be emptied along with
    // them.
    itemObjects.clear();

    const int before = record.progressItemCount;
    const int added = record.animateAddToProgressItemCount;
    const int goal = record.progressItemMax;
    const std::vector<int> valuesBefore = StarRaceHelper::GetRocketProgresses(before, record);
    const std::vector<int> valuesAfter = StarRaceHelper::GetRocketProgresses(before + added, record);
    const std::vector<int> ranks = StarRaceHelper::GetRocketRanks(valuesAfter);
    // An index out of range or an empty entry falls back to a default reward, so the lanes can
    // still be drawn.
    const bool hasPrize = record.activeRewardIndex >= 0 && record.activeRewardIndex < races &&
                          record.rewardItems[static_cast<std::size_t>(record.activeRewardIndex)] != nullptr;
    const RewardItem prize =
        hasPrize ? *record.rewardItems[static_cast<std::size_t>(record.activeRewardIndex)] : RewardItem();

    for (std::size_t i = 0; i < valuesAfter.size(); ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(itemTemplate, itemContainer);
        object->SetActive(true);
        auto* lane = object->GetComponent<UIStarRaceRocketScript>();
        itemObjects.push_back(lane);
        const bool isPlayer = i == 0;
        const bool isLast = i + 1 == valuesAfter.size();
        if (isPlayer && added > 0) {
            // The player's lane starts from the value before the new stars but already has the
            // rank reached with them, so the prize stands on the right lane from the start. The
            // rivals are drawn at their values after, without a flight.
            lane->Setup(true, isLast, valuesBefore[0], goal, ranks[0], prize);
            lane->AnimatePlayerProgressDelta(before, goal, added, ranks[0], winSound);
            if (UIManager::instance != nullptr) UIManager::instance->PlayLong(rocketSound);
        } else {
            lane->Setup(isPlayer, isLast, valuesAfter[i], goal, ranks[i], prize);
        }
    }
    if (messageText != nullptr) messageText->SetText(MessageFor(record, ranks.empty() ? 1 : ranks[0], valuesAfter));
}

void UIStarRacePanelScript::Update() {
    // Setup hides the group when there is no end time, and this check then keeps the countdown
    // from being written.
    if (groupTimer != nullptr && groupTimer->activeSelf() && groupTimerText != nullptr)
        groupTimerText->SetText("Time Remaining: " + UIExtensions::CountdownText(endTimeStamp - Helper::getLocalTimeStamp()));
}
