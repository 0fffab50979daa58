/*
 * Runs the player's side of timed challenges: it finds the stored record of a type, starts a new
 * run when the old one is over, and counts collected items through the stages of a run. Reading
 * the current progress is not a pure query, since GetCurrentTimedChallengeProgress may create or
 * replace a record and write the file. The pointers handed out lead into the shared progress
 * record, so changes made through them are changes to the progress itself. Definitions supply
 * dates, goals and rewards, and without one no run is started or advanced.
 */
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace {

// Null when the manager does not exist or has no definition for the type; both cases log the same
// error.
const TimedChallengeDefinition* DefinitionOf(const TimedChallengeTypeStringEnum& type) {
    const TimedChallengeDefinition* definition =
        TimedChallengeManager::instance != nullptr
            ? TimedChallengeManager::instance->GetTimedChallengeDefinition(type)
            : nullptr;
    if (definition == nullptr)
        DebugConsole::LogError("No timed challenge definition for " + type.StringValue);
    return definition;
}

// A run is over once today is past its last day. A record whose dates are not
// proper date texts (a damaged or foreign file) counts as over too, so that it
// is replaced rather than compared.
bool IsRunOver(const progress_records::TimedChallengeProgress& record, const std::string& today) {
    if (!Helper::IsDateStringValidFormat(record.startDate) ||
        !Helper::IsDateStringValidFormat(record.endDate)) {
        return true;
    }
    // The end date itself still belongs to the run. A comparison that gives no answer counts as
    // over.
    return Helper::IsDateGreaterThan(today, record.endDate).value_or(true);
}

// The reward depends on the dates and the restart count, so these must be set in the record before
// this is called.
void TakeStageReward(const TimedChallengeDefinition& definition,
                     progress_records::TimedChallengeProgress& record) {
    const RewardItem reward = definition.GetRewardItem(record.startDate, record.endDate, record.restartCount);
    record.rewardMultiplier = reward.quantity;
    record.rewardType = reward.itemTypeString;
}

}  // namespace

ProgressManager::TimedChallengeProgress* ProgressManager::FindTimedChallengeProgress(
    const TimedChallengeTypeStringEnum& type) {
    for (TimedChallengeProgress& record : progress.timedChallengeProgresses) {
        if (record.type == type.StringValue) return &record;
    }
    return nullptr;
}

// Only builds the record for stage 0; storing it and writing the file are left to the caller.
std::optional<ProgressManager::TimedChallengeProgress> ProgressManager::NewTimedChallengeProgress(
    const TimedChallengeTypeStringEnum& type) const {
    const TimedChallengeDefinition* definition = DefinitionOf(type);
    if (definition == nullptr) return std::nullopt;
    const DateTime now = Helper::getLocalTime();
    TimedChallengeProgress record;
    record.type = type.StringValue;
    record.startDate = definition->GetStartDate(now).value_or("");
    record.endDate = definition->GetEndDate(now).value_or("");
    record.progressCount = 0;
    record.progressMax = definition->GetProgressGoal(0);
    record.isClaimed = false;
    record.restartCount = 0;
    TakeStageReward(*definition, record);
    record.restartMax = definition->restartMax;
    record.hasNotOpenedInfoPopup = true;
    record.lastRestartLocalTimestamp = Helper::getLocalTimeStamp();
    return record;
}

ProgressManager::TimedChallengeProgress* ProgressManager::GetCurrentTimedChallengeProgress(
    const TimedChallengeTypeStringEnum& type) {
    const TimedChallengeDefinition* definition = DefinitionOf(type);
    if (definition == nullptr) return nullptr;
    const std::string today = Helper::GetCurrentDateString();
    TimedChallengeProgress* record = FindTimedChallengeProgress(type);
    if (record != nullptr && !IsRunOver(*record, today)) {
        // A run that has not begun yet (the clock went back) is not current.
        if (!Helper::IsDateGreaterThan(today, record->startDate).value_or(false)) {
            // Today is not after the start date here, so only the start day itself is current. For
            // an earlier day the record is neither returned nor replaced, and the run keeps its
            // progress until its start comes round again.
            return Helper::IsDateEqualTo(today, record->startDate) ? record : nullptr;
        }
        return record;
    }
    // Outside an active period an ended record stays in the list, where
    // GetStoredTimedChallengeProgress still finds it.
    if (!definition->IsActiveAt(Helper::getLocalTime())) return nullptr;
    auto fresh = NewTimedChallengeProgress(type);
    if (!fresh) return nullptr;
    // Overwriting the ended record in place keeps the type from gaining a second entry, of which
    // FindTimedChallengeProgress would see only the first.
    if (record != nullptr) {
        *record = std::move(*fresh);
    } else {
        record = &progress.timedChallengeProgresses.emplace_back(std::move(*fresh));
    }
    WriteProgressToFile();
    return record;
}

// Returns the record whatever its dates say, and neither creates one nor writes the file.
ProgressManager::TimedChallengeProgress* ProgressManager::GetStoredTimedChallengeProgress(
    const TimedChallengeTypeStringEnum& type) {
    return FindTimedChallengeProgress(type);
}

void ProgressManager::UpdateCurrentTimedChallengeProgress(const TimedChallengeTypeStringEnum& type,
                                                          int newItems) {
    TimedChallengeProgress* record = GetCurrentTimedChallengeProgress(type);
    if (record == nullptr) return;
    // Not null here, because GetCurrentTimedChallengeProgress returns a record only after finding
    // the same definition.
    const TimedChallengeDefinition* definition = DefinitionOf(type);
    record->hasNotOpenedInfoPopup = false;
    record->progressCount += newItems;
    if (record->progressCount >= record->progressMax) {
        if (record->restartCount < record->restartMax) {
            // With goal 10, count 8 and 5 new items, the next stage starts at 3. With an excess of
            // 25 and a next goal of 20, it starts at 19.
            const int excess = record->progressCount - record->progressMax;
            // The restart count is raised only further down, so the next stage's goal is asked for
            // with + 1.
            record->progressMax = definition->GetProgressGoal(record->restartCount + 1);
            // The excess never completes the next stage by itself.
            record->progressCount = excess >= record->progressMax ? record->progressMax - 1 : excess;
            record->restartCount += 1;
            TakeStageReward(*definition, *record);
            record->hasNotOpenedInfoPopup = true;
            record->lastRestartLocalTimestamp = Helper::getLocalTimeStamp();
        } else {
            // After the last stage the count is held at the goal, so further items lead back here
            // and change nothing more.
            record->isClaimed = true;
            record->progressCount = record->progressMax;
        }
    }
    WriteProgressToFile();
}
