#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "events/timed_challenge_category.h"
#include "events/timed_challenge_definition.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/timed_challenge_progress.h"

// The persistent owner of everything about timed events that is not on
// screen: the catalogue of 26 event kinds (built when the manager is
// created), the levels from which events unlock, and the event items a won
// level collected that the map has not shown yet. The event records
// themselves live in the progress store.
class TimedChallengeManager : public engine::Component {
  public:
    using TimedChallengeCategory = ::TimedChallengeCategory;
    using TimedChallengeProgress = progress_records::TimedChallengeProgress;

    static TimedChallengeManager* instance;

    // The catalogue, one definition per event type, in catalogue order.
    std::vector<TimedChallengeDefinition> timedChallengeDefinitions;
    // Pending new items per event kind: collected in the last level, not yet
    // moved into the record. Memory only.
    std::map<const TimedChallengeTypeStringEnum*, int> newItemsToAnimate;
    // Highest completed levels from which timed events exist, and from which
    // the treasure quest and the star race run.
    int unlockAfterLevel = 24;
    int unlockTreasureQuestAfterCompletingLevel = 45;
    int unlockStarRaceAfterCompletingLevel = 45;
    // Played when a collected sticker flies off its bubble.
    std::string stickerPeelSound = "stickerPeelSound";

    bool IsEnabled() const;
    // The first definition whose type is that very member; none when none is.
    const TimedChallengeDefinition* GetTimedChallengeDefinition(
        const TimedChallengeTypeStringEnum& type) const;
    // The small symbol of the event's items; none when the type has no entry.
    std::optional<std::string> GetTimedChallengeSymbolSmall(const TimedChallengeTypeStringEnum& type) const;

    void SetItemsToAnimate(const TimedChallengeTypeStringEnum& type, int items);
    int GetItemsToAnimate(const TimedChallengeTypeStringEnum& type) const;
    void ResetItemsToAnimate(const TimedChallengeTypeStringEnum& type);
    void ResetAllItemsToAnimate();

    // The record of the occurrence that runs today; none while timed events
    // are locked or none runs. Asking starts (and saves) the record of a kind
    // active today, so these may write the progress file.
    TimedChallengeProgress* GetCurrentSeasonalEventProgress() const;
    TimedChallengeProgress* GetCurrentButterflyEventProgress() const;
    TimedChallengeProgress* GetCurrentTreasureQuestProgress() const;
    TimedChallengeProgress* GetCurrentStarRaceProgress() const;

    // Whether the map button should advertise an occurrence that starts within
    // the event's promotion days, and that the player has not had yet.
    bool ShouldShowComingSoonPromotion(const TimedChallengeTypeStringEnum& type) const;

    // The current local year minus 2014, clamped to 1..100.
    static int GetPomberlyAge();
    // "11th Anniversary" at age 11.
    static std::string GetAnniversaryTitle();

    // Start-of-run state: no manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    TimedChallengeProgress* FirstCurrentProgressOf(TimedChallengeCategory category) const;
};
