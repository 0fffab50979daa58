/*
 * Runs the map buttons of the timed events, from the stored progress record to the popups that
 * open from it. Setup copies the record into fields, books the waiting items into the stored
 * progress and grants the reward if they complete the stage, all before anything moves on screen.
 * HandleNewItemsToAnimate then flies the items to the button and passes on to ShowStageEnd, which
 * shows the result and claims the granted reward, and the caller's callback ends the chain. Update
 * polls the record to show, hide or rebuild the button, while isAnimating holds back the next
 * stage. The fields keep the count from before the new items, where the animations start.
 */
#include "events/ui_timed_challenge_panel_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/reward_manager.h"
#include "events/star_race_helper.h"
#include "events/timed_challenge_event_popups.h"
#include "events/timed_challenge_manager.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_rewards_sequence_panel.h"

namespace {

// Each button polls on its own frame counter: on its first frame and then on every thirtieth.
constexpr int kRefreshFrames = 30;
constexpr float kMeterSeconds = 0.25f;
constexpr float kFlightWait = 0.25f;

void ShowPopup(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

void Show(engine::GameObject* part, bool status) {
    if (part != nullptr) part->SetActive(status);
}

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

// The same label goes with a reward when it is granted and when it is claimed, so the two can be
// matched. A null type leaves the bare prefix.
std::string SourceOf(const TimedChallengeTypeStringEnum* type) {
    return "TimedChallenge_" + (type != nullptr ? type->StringValue : std::string());
}

}  // namespace

float UITimedChallengeButtonScript::PctToFillAmount(float pct) {
    // This is also what a value of 0 gives below: 0.5 - 0.5 * 0.81 = 0.095.
    if (pct < 0) return 0.095f;
    // The dial uses 81 percent of the ring, centred on the half: 0.25 maps to 0.2975, 0.5 stays
    // 0.5, and 1 or more gives 0.905. The rest of the ring stays free as a gap.
    return 0.5f + (std::min(pct, 1.0f) - 0.5f) * 0.81f;
}

// The definition is looked up anew on each call and is null without a manager or before a type is
// set, so callers check the result.
const TimedChallengeDefinition* UITimedChallengeButtonScript::Definition() const {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    return events != nullptr && type != nullptr ? events->GetTimedChallengeDefinition(*type) : nullptr;
}

void UITimedChallengeButtonScript::SetMeter(float fill) {
    if (progressMeter != nullptr) progressMeter->SetFillAmount(fill);
    // The pointer turns by the same share of a full circle as the fill, with the sign making it
    // clockwise: a fill of 0.5 turns it by -180 degrees.
    if (progressPointer != nullptr) progressPointer->SetLocalEulerZ(-360.0f * fill);
}

void UITimedChallengeButtonScript::SetButtonVisibility(bool status) {
    isVisible = status;
    Show(mapScreenButton, status);
    if (status) {
        // Showing moves the button to the head of its siblings and hiding moves it to the end, so
        // the visible buttons stand together before the hidden ones.
        transform()->SetAsFirstSibling();
    } else {
        transform()->SetAsLastSibling();
    }
}

void UITimedChallengeButtonScript::Setup(const TimedChallengeTypeStringEnum& eventType) {
    // The button starts hidden, and the early returns below leave it so. Update shows it again
    // where that is wanted, for example for a coming soon button, which SetupComingSoon dresses
    // but does not show.
    SetButtonVisibility(false);
    isComingSoon = false;
    allowUpdate = false;
    // The address is kept, not a copy, so the type object must outlive the button.
    type = &eventType;
    // A reward left from an earlier stage must not be claimed again by the next stage end.
    stageReward.reset();
    TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr) return;
    // The waiting items are read and cleared in one go, so that a later Setup, which Update may
    // trigger, does not add them a second time.
    newProgressItems = events->GetItemsToAnimate(eventType);
    events->ResetItemsToAnimate(eventType);

    const auto* record = Progress()->GetCurrentTimedChallengeProgress(eventType);
    if (record == nullptr) {
        // Polling is switched on even without a record, so the button can appear once the event
        // starts.
        allowUpdate = true;
        if (events->ShouldShowComingSoonPromotion(eventType)) SetupComingSoon(eventType);
        return;
    }
    if (record->isClaimed) {
        allowUpdate = true;
        return;
    }
    const TimedChallengeDefinition* definition = Definition();
    progressStartDate = record->startDate;
    progressEndDate = record->endDate;
    progressLastRestartLocalTimestamp = record->lastRestartLocalTimestamp;
    // This is the count before the new items. It has to be copied before the stored progress is
    // updated below, because the meter, the flight and the popups all start from it.
    progressCount = record->progressCount;
    progressMax = record->progressMax;
    progressRestartCount = record->restartCount;
    progressRestartMax = record->restartMax;
    rewardItemMultiplier = record->rewardMultiplier;
    rewardType = record->rewardType;
    hasNotOpenedInfoPopup = record->hasNotOpenedInfoPopup;
    progressItemSymbol = definition != nullptr ? definition->symbolThrow.value_or("") : "";
    bigItemSymbol = definition != nullptr ? definition->symbolBig.value_or("") : "";
    rewardTitle = definition != nullptr && definition->GetTitle ? definition->GetTitle() : "";
    rewardSubtitle = definition != nullptr ? definition->subtitle.value_or("") : "";

    if (newProgressItems == 0) {
        Show(attentionTag, hasNotOpenedInfoPopup);
    } else {
        Show(attentionTag, false);
        Progress()->UpdateCurrentTimedChallengeProgress(eventType, newProgressItems);
        // From here until the end of the popup chain Update does not move on to the next stage,
        // even though the stored record may already be there.
        isAnimating = true;
        FirebaseHelper::Log("TimedChallengeProgressUpdate",
                            {FirebaseHelper::FirebaseParameter("type", eventType.StringValue),
                             FirebaseHelper::FirebaseParameter("progressCount", std::int64_t{progressCount}),
                             FirebaseHelper::FirebaseParameter("newProgressItems", std::int64_t{newProgressItems}),
                             FirebaseHelper::FirebaseParameter("progressMax", std::int64_t{progressMax}),
                             FirebaseHelper::FirebaseParameter("restartCount", std::int64_t{progressRestartCount}),
                             FirebaseHelper::FirebaseParameter("restartMax", std::int64_t{progressRestartMax})});
        // The reward is settled here, ahead of the flight and the popup, so it does not depend on
        // the player seeing them through.
        GrantCompletedStage();
    }

    if (definition != nullptr) {
        if (buttonSymbol != nullptr) {
            buttonSymbol->SetSprite(definition->symbolButton.value_or(""));
            // SetupComingSoon may have turned this same image grey, so the material is set back
            // along with the sprite.
            buttonSymbol->SetMaterial(engine::UIMaterial::Default);
        }
        if (buttonBg != nullptr) {
            buttonBg->SetSprite(definition->buttonBg.value_or(""));
            buttonBg->SetMaterial(engine::UIMaterial::Default);
        }
        if (buttonSymbolForeground != nullptr) {
            const bool layered = definition->symbolButtonForeground.has_value();
            buttonSymbolForeground->gameObject()->SetActive(layered);
            if (layered) {
                buttonSymbolForeground->SetSprite(*definition->symbolButtonForeground);
                buttonSymbolForeground->SetMaterial(engine::UIMaterial::Default);
            }
        }
    }
    const engine::Handle<UITimedChallengeButtonScript> self = engine::HandleOf(this);
    if (button != nullptr) {
        // Replacing the listeners keeps repeated Setups from piling up click handlers and drops
        // the one that opened the coming soon popup.
        button->onClick().ReplaceListeners([self] {
            if (UITimedChallengeButtonScript* shown = self.Get()) shown->ShowStatusPopup();
        });
    }
    // The meter shows the old count, and the items in flight raise it later. A goal of zero counts
    // as no progress instead of dividing by it.
    SetMeter(PctToFillAmount(progressMax > 0 ? static_cast<float>(progressCount) / static_cast<float>(progressMax) : 0));
    Show(clock, true);
    allowUpdate = true;
    SetButtonVisibility(true);
    if (animator != nullptr) animator->SetEnabled(hasNotOpenedInfoPopup);
}

// Builds the record for the stage held in the fields and describes it as complete, with count
// equal to goal. Callers that animate overwrite the count with progressCount and set the amount to
// add.
std::shared_ptr<UIRewardsSequencePanel> UITimedChallengeButtonScript::CopySection() const {
    auto section = std::make_shared<UIRewardsSequencePanel>();
    const TimedChallengeDefinition* definition = Definition();
    // The limit is included, because restartMax counts the repeats after the first stage: a value
    // of 2 gives three rewards. Without a definition the list stays empty.
    for (int r = 0; r <= progressRestartMax && definition != nullptr; ++r) {
        auto item = std::make_shared<RewardItem>(definition->GetRewardItem(progressStartDate, progressEndDate, r));
        // For the current stage the type and amount saved in the progress record replace those the
        // definition yields, so the reward shown is the one stored for the player.
        if (r == progressRestartCount) {
            item->SetItemTypeByString(rewardType);
            item->quantity = rewardItemMultiplier;
        }
        section->rewardItems.push_back(std::move(item));
    }
    section->title = progressRestartMax > 0 ? "Rewards" : "Reward";
    section->lastRestartLocalTimestamp = progressLastRestartLocalTimestamp;
    // An end date that cannot be read gives 0, which the star race panel takes as no countdown.
    section->endTimestamp = Helper::GetTimestampAtEOD(progressEndDate).value_or(0);
    section->progressItemCount = progressMax;
    section->progressItemMin = 0;
    section->progressItemMax = progressMax;
    section->progressItemSprite = progressItemSymbol;
    section->activeRewardIndex = progressRestartCount;
    return section;
}

void UITimedChallengeButtonScript::GrantCompletedStage() {
    // With 30 of 40, 5 new items leave the stage open, while 15 complete it.
    if (progressCount + newProgressItems < progressMax) return;
    const TimedChallengeDefinition* definition = Definition();
    const RewardManager* rewards = RewardManager::instance;
    if (definition == nullptr || rewards == nullptr) return;
    const std::shared_ptr<UIRewardsSequencePanel> section = CopySection();
    if (definition->IsStarRace()) {
        // Items beyond the goal are left out: from 30 of 40 with 15 new ones, 10 are added. The
        // rank is then asked for at exactly the goal.
        section->animateAddToProgressItemCount = progressMax - progressCount;
        section->progressItemCount = progressCount;
        // A rival reached the finish first: the race pays nothing.
        if (StarRaceHelper::GetPlayerRank(progressMax, *section) > 1) return;
    }
    const std::size_t stage = static_cast<std::size_t>(progressRestartCount);
    if (stage >= section->rewardItems.size()) return;
    stageReward = *section->rewardItems[stage];
    rewards->AddToProgress(*stageReward, SourceOf(type));
    // The reward is already in the progress, but it has yet to be presented. The counter's display
    // value is lowered by the same reward, so the screen does not run ahead of the popup.
    rewards->DecreaseCounterDisplayValue(*stageReward);
}

void UITimedChallengeButtonScript::SetupComingSoon(const TimedChallengeTypeStringEnum& eventType) {
    type = &eventType;
    const TimedChallengeDefinition* definition = Definition();
    if (definition == nullptr) return;
    std::optional<std::string> firstDay;
    if (definition->IsSeasonalEvent()) {
        const auto next = Helper::GetNextEventInformation(Helper::getLocalTime(), &Helper::GetSeasonInformation, 30);
        // The next season may belong to another event, so the date is used only if its type is
        // this very object; the comparison is by address. Otherwise, or if the date cannot be
        // read, the message says just that the event starts soon.
        if (next && next->type == &eventType) {
            if (const auto start = Helper::DateStringToDateTime(next->seasonStart))
                firstDay = Helper::MonthToLongString(start->Month()) + " " + std::to_string(start->Day());
        }
    }
    auto details = std::make_shared<PopupDetails>();
    details->title = definition->GetTitle ? definition->GetTitle() : "";
    details->subtitle = definition->subtitle;
    details->symbol = definition->symbolBig;
    details->symbolAnimate = false;
    details->messageSmallPrint =
        firstDay ? "This event will start on " + *firstDay + "!" : std::string("This event will start soon!");

    if (buttonSymbol != nullptr) {
        buttonSymbol->SetSprite(definition->symbolButton.value_or(""));
        // Symbol, background and foreground all go grey. A new picture on the button needs the
        // same treatment here and a reset to the default material in Setup.
        buttonSymbol->SetMaterial(engine::UIMaterial::Greyscale);
    }
    if (buttonBg != nullptr) {
        buttonBg->SetSprite(definition->buttonBg.value_or(""));
        buttonBg->SetMaterial(engine::UIMaterial::Greyscale);
    }
    if (buttonSymbolForeground != nullptr) {
        const bool layered = definition->symbolButtonForeground.has_value();
        buttonSymbolForeground->gameObject()->SetActive(layered);
        if (layered) {
            buttonSymbolForeground->SetSprite(*definition->symbolButtonForeground);
            buttonSymbolForeground->SetMaterial(engine::UIMaterial::Greyscale);
        }
    }
    // The listener shares ownership of the details, so they live as long as the listener and each
    // click shows the same ones.
    if (button != nullptr) button->onClick().ReplaceListeners([details] { ShowPopup(details); });
    // A plain zero, not PctToFillAmount(0), which would leave the ring filled to 0.095.
    SetMeter(0);
    if (progressMeter != nullptr) progressMeter->SetFillAmount(0);
    if (progressPointer != nullptr) progressPointer->SetLocalEulerZ(0);
    if (timerText != nullptr) timerText->SetText("Coming Soon!");
    Show(attentionTag, false);
    Show(clock, false);
    // Makes Update run the full Setup as soon as a record appears, which replaces the grey look,
    // the click handler and the hidden clock.
    isComingSoon = true;
}

void UITimedChallengeButtonScript::Update() {
    if (frame % kRefreshFrames == 0 && allowUpdate && type != nullptr) {
        const TimedChallengeTypeStringEnum& eventType = *type;
        const auto* record = Progress()->GetCurrentTimedChallengeProgress(eventType);
        if (record != nullptr) {
            // The stored record is one stage ahead of the fields, so the button is rebuilt for the
            // new stage. This waits while the finished stage is still being shown, because the
            // flight and the popup read those fields.
            if (!isAnimating && record->restartCount == progressRestartCount + 1 &&
                record->restartCount <= record->restartMax) {
                Setup(eventType);
                SetButtonVisibility(true);
                // Setup may write to the stored progress, so the record is fetched again before it
                // is used below.
                record = Progress()->GetCurrentTimedChallengeProgress(eventType);
            }
            // After the last stage the record may already be claimed while the items are still
            // flying, so the button stays until the animation is over.
            if (record != nullptr && (!record->isClaimed || isAnimating)) {
                // Another end date means a different run of the event, and a coming soon button
                // with a record means that the event has begun. In both cases the copied fields
                // are out of date.
                if (record->endDate != progressEndDate || isComingSoon) Setup(eventType);
                SetButtonVisibility(true);
                if (timerText != nullptr) {
                    timerText->SetText(Helper::GetFormattedTimeRemaining(
                        Helper::GetSecondsToTheEndOfDate(progressEndDate).value_or(0), "Finished", true));
                }
            } else {
                SetButtonVisibility(false);
            }
        } else if (TimedChallengeManager::instance != nullptr &&
                   TimedChallengeManager::instance->ShouldShowComingSoonPromotion(eventType)) {
            // Setup hides the button before dressing it as coming soon, so it has to be shown
            // again afterwards.
            Setup(eventType);
            SetButtonVisibility(true);
        } else {
            SetButtonVisibility(false);
        }
    }
    ++frame;
}

void UITimedChallengeButtonScript::ShowStatusPopup() {
    if (type == nullptr) return;
    const TimedChallengeTypeStringEnum& eventType = *type;
    if (Progress()->GetCurrentTimedChallengeProgress(eventType) == nullptr) return;
    // Adds no items. The record is read again after this call, so the attention tag and the popup
    // use its state from after the update.
    Progress()->UpdateCurrentTimedChallengeProgress(eventType, 0);
    const auto* record = Progress()->GetCurrentTimedChallengeProgress(eventType);
    if (record == nullptr) return;
    Show(attentionTag, record->hasNotOpenedInfoPopup);
    const TimedChallengeDefinition* definition = Definition();
    if (definition == nullptr) return;

    // This section is built from the record and not with CopySection: the fields still hold the
    // count from before the latest items, while the record includes them.
    auto section = std::make_shared<UIRewardsSequencePanel>();
    for (int r = 0; r <= record->restartMax; ++r) {
        auto item = std::make_shared<RewardItem>(definition->GetRewardItem(progressStartDate, progressEndDate, r));
        if (r == record->restartCount) {
            item->SetItemTypeByString(record->rewardType);
            item->quantity = record->rewardMultiplier;
        }
        section->rewardItems.push_back(std::move(item));
    }
    section->title = progressRestartMax > 0 ? "Rewards" : "Reward";
    section->lastRestartLocalTimestamp = record->lastRestartLocalTimestamp;
    section->endTimestamp = Helper::GetTimestampAtEOD(record->endDate).value_or(0);
    section->progressItemCount = record->progressCount;
    section->progressItemMin = 0;
    section->progressItemMax = record->progressMax;
    section->progressItemSprite = definition->symbolThrow;
    section->activeRewardIndex = record->restartCount;

    const std::string title = definition->GetTitle ? definition->GetTitle() : "";
    const std::string description = definition->GetDescription ? definition->GetDescription(record->progressMax) : "";
    auto details = std::make_shared<PopupDetails>();
    details->title = title;
    // The quest and the race have bodies of their own in the popup, each with its own field for
    // the sequence. Other events show their big symbol above the plain list of rewards.
    if (definition->IsTreasureQuest()) {
        details->messageSmallPrint = description;
        details->treasureQuestRewardsSequence = section;
        TimedChallengeEventPopups::AddTreasureQuestPlay(*details);
    } else if (definition->IsStarRace()) {
        details->starRaceRewardsSequence = section;
    } else {
        details->subtitle = definition->subtitle;
        details->symbol = definition->symbolBig;
        details->symbolAnimate = false;
        details->messageSmallPrint = description;
        details->rewardsSequence = section;
    }
    if (definition->IsTreasureQuest() || definition->IsStarRace()) {
        const bool quest = definition->IsTreasureQuest();
        // The click handler is stored in the details themselves, so a shared pointer in it would
        // form a cycle and keep them alive forever. Once they are gone, lock returns null.
        const std::weak_ptr<PopupDetails> from = details;
        details->infoButtonOnClick = [quest, from] {
            TimedChallengeEventPopups::ShowHowItWorks(quest, from.lock());
        };
    }
    ShowPopup(details);
    if (definition->popupOpenSound) {
        // The name is copied, so the delayed call depends on neither the definition nor the
        // button.
        const std::string clip = *definition->popupOpenSound;
        Helper::PerformWithDelay(0.25f, [clip] {
            if (UIManager::instance != nullptr) UIManager::instance->PlayLong(clip);
        });
    }
}

void UITimedChallengeButtonScript::SetProgressBarVisualization(int surplusStars, int maxStars) {
    const float fill =
        PctToFillAmount(maxStars > 0 ? static_cast<float>(surplusStars) / static_cast<float>(maxStars) : 0);
    engine::Image* meter = progressMeter;
    engine::Transform* pointer = progressPointer;
    // Without a meter there is nothing to read the starting value from, so the pointer does not
    // move either.
    if (meter == nullptr) return;
    engine::TweenManager::Instance()
        .To([meter] { return meter->fillAmount(); },
            [meter, pointer](float value) {
                meter->SetFillAmount(value);
                if (pointer != nullptr) pointer->SetLocalEulerZ(-360.0f * value);
            },
            fill, kMeterSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
}

// Plays the part of the event that Setup has already booked. OnComplete has to run on each way
// through, even with nothing to show, because the caller waits for it to go on.
void UITimedChallengeButtonScript::HandleNewItemsToAnimate(std::function<void()> OnComplete) {
    // A hidden button has no place for items to fly to, so the flight is skipped and the next
    // stage is released at once.
    if (newProgressItems == 0 || !isVisible) {
        isAnimating = false;
        OnComplete();
        return;
    }
    const TimedChallengeDefinition* definition = Definition();
    UIManager* ui = UIManager::instance;
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    auto* origin = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    auto* target = mapScreenButton != nullptr ? mapScreenButton->GetComponent<engine::RectTransform>() : nullptr;
    // Without a canvas to start from, or a UI manager to run the flight, the items are not shown,
    // but the stage end still is.
    if (definition == nullptr || ui == nullptr || origin == nullptr) {
        ShowStageEnd(std::move(OnComplete));
        return;
    }
    const bool butterflies = definition->IsButterflyEvent();
    const engine::Handle<UITimedChallengeButtonScript> self = engine::HandleOf(this);
    // Start and goal are copied, so every landing is reckoned from the same numbers even if the
    // fields change during the flight.
    const int before = progressCount;
    const int goal = progressMax;
    ui->AnimateRewards(
        newProgressItems, progressItemSymbol, origin, target,
        [self, before, goal](int i) {
            UITimedChallengeButtonScript* shown = self.Get();
            if (shown == nullptr) return;
            // The index starts at 0, so the first landing counts as one item: from 38 of 40 the
            // items bring the meter to 39, then 40.
            shown->SetProgressBarVisualization(before + i + 1, goal);
            // The burst plays for the one item that crosses the goal. From 38 of 40 that is index
            // 1, going from 39 to 40; later items start at or above the goal and no longer match.
            if (before + i < goal && before + i + 1 >= goal && shown->ps != nullptr) shown->ps->Play();
        },
        [self, OnComplete] {
            if (UITimedChallengeButtonScript* shown = self.Get()) {
                shown->ShowStageEnd(OnComplete);
            } else {
                // The button may be destroyed during the flight. The popup is then dropped, but
                // the caller still gets its callback.
                OnComplete();
            }
        },
        kFlightWait, butterflies ? std::optional<std::string>(butterflyAppear) : std::nullopt, std::nullopt,
        butterflies);
}

void UITimedChallengeButtonScript::ShowStageEnd(std::function<void()> OnComplete) {
    const engine::Handle<UITimedChallengeButtonScript> self = engine::HandleOf(this);
    // The single exit of the stage end: it releases the next stage for Update, then calls back.
    // The callback runs even when the button is gone.
    const auto finish = [self, OnComplete] {
        if (UITimedChallengeButtonScript* shown = self.Get()) shown->isAnimating = false;
        OnComplete();
    };
    const TimedChallengeDefinition* definition = Definition();
    if (definition == nullptr) {
        finish();
        return;
    }
    const std::shared_ptr<UIRewardsSequencePanel> section = CopySection();
    auto details = std::make_shared<PopupDetails>();
    details->title = rewardTitle;
    // The chain goes on from the Continue button's handler, so the popup offers no close button
    // that would bypass it.
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";

    // The stage is still open. The quest shows its progress each time, the race only when the
    // helper asks for it, and other events finish without a popup.
    if (progressCount + newProgressItems < progressMax) {
        section->animateAddToProgressItemCount = newProgressItems;
        section->progressItemCount = progressCount;
        if (definition->IsTreasureQuest()) {
            details->messageSmallPrint =
                definition->GetDescription ? definition->GetDescription(progressCount + newProgressItems) : "";
            details->treasureQuestRewardsSequence = section;
        } else if (definition->IsStarRace() && StarRaceHelper::ShouldShowStarRaceProgressAnimation(*section)) {
            details->starRaceRewardsSequence = section;
        } else {
            finish();
            return;
        }
        details->actionButtonOnClick = [finish] {
            // Close first: finish may lead the caller to open the next popup, which a later close
            // would take away again.
            ClosePopup();
            finish();
        };
        ShowPopup(details);
        return;
    }

    if (definition->IsTreasureQuest()) {
        // The stage is complete, so the animation covers just the way to the goal: from 30 of 40
        // with 15 new items it adds 10.
        section->animateAddToProgressItemCount = progressMax - progressCount;
        section->progressItemCount = progressCount;
        details->treasureQuestRewardsSequence = section;
        details->messageSmallPrint = "Congratulations! You got the treasure!";
    } else if (definition->IsStarRace()) {
        section->animateAddToProgressItemCount = progressMax - progressCount;
        section->progressItemCount = progressCount;
        details->starRaceRewardsSequence = section;
    } else {
        details->subtitle = rewardSubtitle;
        details->symbol = bigItemSymbol;
        details->symbolAnimate = false;
        details->rewardsSequence = section;
        details->messageSmallPrint = "Congratulations! Your reward is:";
        // The plain popup gets its sound here. The race's panel plays its own when it is set up.
        if (UIManager::instance != nullptr) UIManager::instance->PlayLong(congratulations);
    }
    // The type can be used without a check, since a definition is found only when it is set. A
    // race lost to a rival is logged too, with a multiplier of 0 because no reward was granted.
    FirebaseHelper::Log(
        "TimedChallengeRewardClaimed",
        {FirebaseHelper::FirebaseParameter("type", type->StringValue),
         FirebaseHelper::FirebaseParameter("progressCount", std::int64_t{progressCount}),
         FirebaseHelper::FirebaseParameter("newProgressItems", std::int64_t{newProgressItems}),
         FirebaseHelper::FirebaseParameter("progressMax", std::int64_t{progressMax}),
         FirebaseHelper::FirebaseParameter("rewardType", rewardType),
         FirebaseHelper::FirebaseParameter("rewardMultiplier", std::int64_t{stageReward ? rewardItemMultiplier : 0}),
         FirebaseHelper::FirebaseParameter("restartCount", std::int64_t{progressRestartCount}),
         FirebaseHelper::FirebaseParameter("restartMax", std::int64_t{progressRestartMax})});
    // Copies for the click handler: the button may be gone by then, or a new Setup may have
    // cleared its reward.
    const std::optional<RewardItem> reward = stageReward;
    const std::string source = SourceOf(type);
    details->actionButtonOnClick = [finish, reward, source] {
        ClosePopup();
        if (reward && RewardManager::instance != nullptr) {
            // Finish is handed to the claim as its callback, so the chain resumes from there.
            // Without a reward it is called directly.
            RewardManager::instance->ClaimReward(*reward, finish, source, true, true);
        } else {
            finish();
        }
    };
    ShowPopup(details);
}

// Adds a button for each event known to the manager, including those with no record yet; these
// stay hidden and poll until there is something to show. Existing buttons are not removed, so a
// second call would add a second set.
void UITimedChallengePanelScript::Setup() {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr || !events->IsEnabled() || buttonContainer == nullptr) return;
    for (const TimedChallengeDefinition& definition : events->timedChallengeDefinitions) {
        engine::GameObject* object = engine::Templates::Instantiate(uiTimedChallengeButtonPrefab, buttonContainer);
        auto* script = object != nullptr ? object->GetComponent<UITimedChallengeButtonScript>() : nullptr;
        if (script != nullptr && definition.type != nullptr) script->Setup(*definition.type);
    }
}

// Collects the buttons whose own object is active. That differs from isVisible, which
// HandleNewItemsToAnimate checks for itself. The caller gets handles, so it can work through the
// list even if a button is destroyed on the way.
std::vector<engine::Handle<UITimedChallengeButtonScript>> UITimedChallengePanelScript::ActiveButtons() const {
    std::vector<engine::Handle<UITimedChallengeButtonScript>> active;
    if (buttonContainer == nullptr) return active;
    for (engine::Transform* child : buttonContainer->children()) {
        engine::GameObject* object = child->gameObject();
        auto* script = object->GetComponent<UITimedChallengeButtonScript>();
        if (script != nullptr && object->activeInHierarchy()) active.push_back(engine::HandleOf(script));
    }
    return active;
}
