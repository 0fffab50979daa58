#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "events/timed_challenge_category.h"
#include "events/timed_challenge_definition.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/timed_challenge_progress.h"

// The persistent owner of the timed event catalogue and of the win's new
// event items. Only the lookups the
// progress store makes exist so far; the catalogue's 26 entries are built by
// the timed events themselves.
class TimedChallengeManager : public engine::Component {
  public:
    using TimedChallengeCategory = ::TimedChallengeCategory;

    static TimedChallengeManager* instance;

    // The catalogue, one definition per event type, in catalogue order.
    std::vector<TimedChallengeDefinition> timedChallengeDefinitions;
    // Highest completed level from which timed events exist for the player.
    int unlockAfterLevel = 24;

    bool IsEnabled() const;
    // The first definition whose type is that very member; none when none is.
    const TimedChallengeDefinition* GetTimedChallengeDefinition(
        const TimedChallengeTypeStringEnum& type) const;
    // The current treasure-quest record; none while timed events are locked
    // or no quest runs. May create and write the record.
    progress_records::TimedChallengeProgress* GetCurrentTreasureQuestProgress() const;

    // New event items of the level just won, per event type, kept in memory
    // until the map moves them into the stored records.
    void SetItemsToAnimate(const TimedChallengeTypeStringEnum& type, int count);
    int GetItemsToAnimate(const TimedChallengeTypeStringEnum& type) const;

    // Start-of-run state: no manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::map<const TimedChallengeTypeStringEnum*, int> itemsToAnimate_;
};
