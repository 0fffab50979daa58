/*
 * Shows a quest stage as a row of pillars, with a pin at the current count and a chest on the last
 * pillar, then plays the latest change in progress. Setup rebuilds the row from the reward record
 * and, after a short delay, hands over to JumpForward for a gain or FallBack for a loss; a change
 * of zero leaves the picture still. Both animations use itemObjects, where the index is the step
 * number, so Setup has to come first.
 */
#include "events/ui_treasure_quest_panel_script.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "frame/vibration_manager.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_manager.h"

namespace {

// Besides delaying the first move, this spaces out the sinking pillars in JumpForward. It equals
// kJumpSeconds, so a pillar starts to sink just as the pin lands on the next; change the two
// together.
constexpr float kStepDelay = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kJumpSeconds = 0.5f;
constexpr float kSinkSeconds = 1;
// FallBack uses this both as the length of the rise and as the pause before it.
constexpr float kRiseSeconds = 1;
constexpr float kFallPinShift = 250;
constexpr int kHapticHeavy = 3;
constexpr int kHapticFailure = 6;

void Play(const std::string& clip) {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(clip);
}

void Haptic(int type) {
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(type);
}

void SetY(engine::RectTransform* rect, float y) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

// Spreads the steps evenly from -100 to 100. With a goal of 4, steps 0 to 4 stand at -100, -50, 0,
// 50 and 100. The goal must not be zero; Setup raises it to at least 1.
float UITreasureQuestPanelScript::PillarY(int i, int goal) {
    return static_cast<float>(i) / static_cast<float>(goal) * 200.0f - 100.0f;
}

void UITreasureQuestPanelScript::Awake() {
    if (itemPrefab == nullptr) return;
    itemPrefab->SetActive(false);
    if (auto* pillar = itemPrefab->GetComponent<UITreasureQuestPillarScript>(); pillar != nullptr && pillar->chest)
        pillar->chest->gameObject()->SetActive(false);
}

void UITreasureQuestPanelScript::Setup(std::shared_ptr<UIRewardsSequencePanel> sequence) {
    rewardsSequence = std::move(sequence);
    if (rewardsSequence == nullptr || itemPrefab == nullptr || itemContainer == nullptr) return;
    // The reference stays valid through Setup because the rewardsSequence member shares ownership
    // of the record.
    const UIRewardsSequencePanel& record = *rewardsSequence;
    Play(backgroundSound);

    if (lava != nullptr) {
        // The scroll below loops without end, so a repeated Setup has to stop the old tween and
        // return x to 0 before starting another.
        engine::TweenManager::Instance().KillTarget(lava);
        lava->SetAnchoredPosition({0, lava->anchoredPosition().y});
        engine::TweenAnchorPosX(lava, kLavaLoop, 2)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }

    const int stages = static_cast<int>(record.rewardItems.size());
    // A single stage gets no heading even when the record has a title. The index counts from zero,
    // so index 0 of 3 stages reads "Stage 1/3".
    const bool titled = record.title.has_value() && stages >= 2;
    if (groupTitle != nullptr) groupTitle->SetActive(titled);
    if (titled && groupTitleText != nullptr) {
        groupTitleText->SetText("Stage " + std::to_string(record.activeRewardIndex + 1) + "/" + std::to_string(stages));
    }

    if (groupTimer != nullptr) groupTimer->SetActive(false);
    endTimeStamp = record.endTimestamp;
    if (endTimeStamp > 0 && groupTimer != nullptr) {
        groupTimer->SetActive(true);
        // Fills in the text at once, so the countdown does not show old text until the next
        // Update.
        RefreshTimer();
    }

    UIExtensions::DestroyActiveChildren(itemContainer, itemPrefab);
    // The list holds plain pointers to the pillars just destroyed, so it is emptied along with
    // them.
    itemObjects.clear();

    const int goal = std::max(1, record.progressItemMax);
    const int start = record.progressItemCount;
    const int end = start + record.animateAddToProgressItemCount;
    // The index is checked against the list before it is used, and an empty slot counts as no
    // reward; the chest then still appears but is not set up.
    const bool hasReward = record.activeRewardIndex >= 0 && record.activeRewardIndex < stages &&
                           record.rewardItems[static_cast<std::size_t>(record.activeRewardIndex)] != nullptr;
    // The bounds are inclusive: a goal of 4 makes five pillars, with number 0 as the unlabelled
    // starting place.
    for (int i = 0; i <= goal; ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(itemTemplate, itemContainer);
        object->SetActive(true);
        auto* pillar = object->GetComponent<UITreasureQuestPillarScript>();
        itemObjects.push_back(pillar);
        // Steps already passed begin sunk, matching how JumpForward leaves pillars behind and
        // giving FallBack something to raise.
        SetY(pillar->container, i < start ? PillarY(i, goal) - kSunkDepth : PillarY(i, goal));
        if (auto* button = object->GetComponentInChildren<engine::Button>(true)) {
            button->onClick().ReplaceListeners([] {
                if (UIManager::instance != nullptr)
                    UIManager::instance->ShowOverlayMessage(
                        "<smallcaps>Pass new levels to jump to the next step!</smallcaps>");
            });
        }
        if (pillar->label != nullptr) pillar->label->SetActive(i != 0);
        if (i != 0 && pillar->labelText != nullptr) pillar->labelText->SetText(std::to_string(i));
        if (pillar->labelSymbol != nullptr && record.progressItemSprite)
            pillar->labelSymbol->SetSprite(*record.progressItemSprite);
        // The pin is shown at the count before the change, because the animation carries it on
        // from there.
        if (pillar->pin != nullptr) pillar->pin->SetActive(i == start);
        if (pillar->chest != nullptr) {
            pillar->chest->gameObject()->SetActive(i == goal);
            if (i == goal && hasReward)
                pillar->chest->Setup(*record.rewardItems[static_cast<std::size_t>(record.activeRewardIndex)], true);
        }
    }

    // The delayed calls go through a handle, so a panel destroyed during the wait is skipped.
    const engine::Handle<UITreasureQuestPanelScript> self = engine::HandleOf(this);
    if (record.animateAddToProgressItemCount > 0) {
        Helper::PerformWithDelay(kStepDelay, [self, start, end, goal] {
            // A loss is told by the sign alone; its size is not used, as the pin goes back to
            // pillar 0 whatever the amount.
            if (UITreasureQuestPanelScript* panel = self.Get()) panel->JumpForward(start, end, goal);
        });
    } else if (record.animateAddToProgressItemCount < 0) {
        Play(gameOverSound);
        Haptic(kHapticFailure);
        Helper::PerformWithDelay(kStepDelay, [self, start, goal] {
            if (UITreasureQuestPanelScript* panel = self.Get()) panel->FallBack(start, goal);
        });
    }
}

// Runs two sequences side by side, one moving the pin and one sinking the pillars it leaves. With
// start 2, end 4 and goal 5, the jumps begin at 0 and 0.5 seconds, while pillars 2 and 3 start
// sinking at 0.5 and 1.
void UITreasureQuestPanelScript::JumpForward(int start, int end, int goal) {
    const auto pillarAt = [this](int i) -> UITreasureQuestPillarScript* {
        return i >= 0 && i < static_cast<int>(itemObjects.size()) ? itemObjects[static_cast<std::size_t>(i)] : nullptr;
    };
    UITreasureQuestPillarScript* first = pillarAt(start);
    if (first == nullptr || first->pin == nullptr) return;
    engine::Transform* pin = first->pin->transform();
    engine::TweenManager& tweens = engine::TweenManager::Instance();

    engine::Sequence pinSequence = tweens.CreateSequence();
    const engine::Handle<UITreasureQuestPanelScript> self = engine::HandleOf(this);
    // Progress beyond the goal adds no jumps: start 3, end 7 and goal 5 give two, to pillars 4 and
    // 5.
    for (int j = start; j < end && j < goal; ++j) {
        UITreasureQuestPillarScript* next = pillarAt(j + 1);
        if (next == nullptr) break;
        // The final jump lands on top of the chest if there is one; others land where the next
        // pillar keeps its own hidden pin.
        engine::Transform* landing = j + 1 == goal && next->chestTop != nullptr ? next->chestTop->transform()
                                                                                 : next->pin->transform()->parent();
        pinSequence.AppendCallback([self, pin, landing] {
            // Reparenting waits until the jump begins, since the pin must finish the previous jump
            // under its old parent. Keeping the world position lets the move to local zero start
            // from where the pin stands.
            pin->SetParent(landing, true);
            if (const UITreasureQuestPanelScript* panel = self.Get()) Play(panel->jumpSound);
            Haptic(kHapticHeavy);
        });
        pinSequence.Append(engine::TweenLocalJump(pin, {0, 0, 0}, kJumpHeight, 1, kJumpSeconds));
    }
    pinSequence.SetEase(engine::Ease::Linear);
    pinSequence.SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
    if (end >= goal) {
        UITreasureQuestPillarScript* last = pillarAt(goal);
        // The chest is highlighted after the last jump has finished, and just when the goal is
        // reached.
        pinSequence.OnComplete([self, last] {
            const UITreasureQuestPanelScript* panel = self.Get();
            if (panel == nullptr) return;
            Play(panel->treasureFoundSound);
            if (last != nullptr && last->chest != nullptr) last->chest->Highlight(true);
        });
    }

    engine::Sequence sinkSequence = tweens.CreateSequence();
    for (int j = start; j < end && j < goal; ++j) {
        UITreasureQuestPillarScript* leaving = pillarAt(j);
        const float at = static_cast<float>(j - start + 1) * kStepDelay;
        sinkSequence.Insert(at, engine::TweenAnchorPosY(leaving->container, -kSunkDepth, kSinkSeconds)
                                    .SetEase(engine::Ease::InCubic));
        sinkSequence.InsertCallback(at, [self] {
            if (const UITreasureQuestPanelScript* panel = self.Get()) Play(panel->pillarSinkSound);
        });
    }
    sinkSequence.SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
}

void UITreasureQuestPanelScript::FallBack(int start, int goal) {
    if (start < 0 || start >= static_cast<int>(itemObjects.size())) return;
    UITreasureQuestPillarScript* standing = itemObjects[static_cast<std::size_t>(start)];
    UITreasureQuestPillarScript* home = itemObjects.front();
    Play(pillarSinkSound);
    const engine::Handle<UITreasureQuestPanelScript> self = engine::HandleOf(this);
    engine::TweenAnchorPosY(standing->container, PillarY(start, goal) - kSunkDepth, kSinkSeconds)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self, standing, home, start, goal] {
            UITreasureQuestPanelScript* panel = self.Get();
            // The panel is tested first, because the pillar pointers are worth reading just while
            // it exists.
            if (panel == nullptr || standing->pin == nullptr || home->pin == nullptr) return;
            engine::Transform* pin = standing->pin->transform();
            pin->SetParent(home->pin->transform()->parent(), false);
            // The offset puts the pin to the left of its resting place, which gives the closing
            // jump to local zero a distance to cover.
            pin->SetLocalPosition(pin->localPosition() + engine::Vec3{-kFallPinShift, 0, 0});
            for (int i = 0; i <= start; ++i) {
                UITreasureQuestPillarScript* pillar = panel->itemObjects[static_cast<std::size_t>(i)];
                engine::Tween rise = engine::TweenAnchorPosY(pillar->container, PillarY(i, goal), kRiseSeconds)
                                         .SetEase(engine::Ease::OutQuad)
                                         .SetDelay(kRiseSeconds);
                // The pillars rise together, so one completion callback is enough; hooking it to
                // each would start several jumps on the same pin.
                if (i == start) {
                    rise.OnComplete([self, pin] {
                        engine::TweenLocalJump(pin, {0, 0, 0}, kJumpHeight, 1, kJumpSeconds).SetEase(engine::Ease::Linear);
                        if (const UITreasureQuestPanelScript* shown = self.Get()) Play(shown->jumpSound);
                    });
                }
            }
        });
}

void UITreasureQuestPanelScript::RefreshTimer() {
    if (groupTimerText == nullptr) return;
    groupTimerText->SetText("Time Remaining: " + UIExtensions::CountdownText(endTimeStamp - Helper::getLocalTimeStamp()));
}

// The timer group's active flag, set by Setup, is the switch: without an end time the countdown is
// not refreshed.
void UITreasureQuestPanelScript::Update() {
    if (groupTimer != nullptr && groupTimer->activeSelf()) RefreshTimer();
}
