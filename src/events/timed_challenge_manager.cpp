/*
 * Owns the event catalogue and the counts of items waiting to be animated, and answers which event
 * runs or is coming up. Awake builds the catalogue first, and the lookups, the resets and the
 * current-record queries all walk it. Records stay in the progress store; this class hands out
 * pointers to them.
 */
#include "events/timed_challenge_manager.h"

#include <algorithm>

#include "events/timed_challenge_catalogue.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"
#include "progress/progress_manager.h"

TimedChallengeManager* TimedChallengeManager::instance = nullptr;

namespace {

constexpr int kFirstYear = 2014;
constexpr int kOldestAge = 100;

}  // namespace

void TimedChallengeManager::ResetRunState() {
    instance = nullptr;
}

void TimedChallengeManager::Awake() {
    // An object that fails to claim the instance stops here, with an empty catalogue and no
    // counts.
    if (!ClaimPersistentInstance(instance, this)) return;
    // Built before the first frame: the progress store may ask for a
    // definition as soon as the root object exists.
    timedChallengeDefinitions = BuildTimedChallengeCatalogue(*this);
    // Has to follow the build, because the reset takes its keys from the catalogue.
    ResetAllItemsToAnimate();
}

void TimedChallengeManager::OnDestroy() { ReleaseInstance(instance, this); }

// The limit is inclusive: with the default 24, having completed level 24 is enough. Without a
// progress store events count as locked.
bool TimedChallengeManager::IsEnabled() const {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr && progress->GetHighestCompletedLevel() >= unlockAfterLevel;
}

const TimedChallengeDefinition* TimedChallengeManager::GetTimedChallengeDefinition(
    const TimedChallengeTypeStringEnum& type) const {
    // Types are compared by address, so a copy of a type with the same content finds nothing. The
    // returned pointer refers into the vector and holds only as long as the vector is not changed.
    for (const TimedChallengeDefinition& definition : timedChallengeDefinitions) {
        if (definition.type == &type) return &definition;
    }
    return nullptr;
}

std::optional<std::string> TimedChallengeManager::GetTimedChallengeSymbolSmall(
    const TimedChallengeTypeStringEnum& type) const {
    const TimedChallengeDefinition* definition = GetTimedChallengeDefinition(type);
    return definition != nullptr ? definition->symbolThrow : std::nullopt;
}

// Replaces the pending count instead of adding to it: 3 followed by 2 leaves 2.
void TimedChallengeManager::SetItemsToAnimate(const TimedChallengeTypeStringEnum& type, int items) {
    newItemsToAnimate[&type] = items;
}

int TimedChallengeManager::GetItemsToAnimate(const TimedChallengeTypeStringEnum& type) const {
    // Uses find so that asking about an unknown type reads as 0 and adds no entry.
    const auto found = newItemsToAnimate.find(&type);
    return found != newItemsToAnimate.end() ? found->second : 0;
}

void TimedChallengeManager::ResetItemsToAnimate(const TimedChallengeTypeStringEnum& type) {
    newItemsToAnimate[&type] = 0;
}

void TimedChallengeManager::ResetAllItemsToAnimate() {
    for (const TimedChallengeDefinition& definition : timedChallengeDefinitions) {
        if (definition.type != nullptr) newItemsToAnimate[definition.type] = 0;
    }
}

TimedChallengeManager::TimedChallengeProgress* TimedChallengeManager::FirstCurrentProgressOf(
    TimedChallengeCategory category) const {
    if (!IsEnabled()) return nullptr;
    // Needs no null check, since IsEnabled returns true only when the store exists.
    ProgressManager* progress = ProgressManager::Instance();
    for (const TimedChallengeDefinition& definition : timedChallengeDefinitions) {
        if (definition.category != category || definition.type == nullptr) continue;
        // Stops at the first record in catalogue order, so later definitions of the category are
        // not asked and start no record.
        if (TimedChallengeProgress* record = progress->GetCurrentTimedChallengeProgress(*definition.type))
            return record;
    }
    return nullptr;
}

TimedChallengeManager::TimedChallengeProgress* TimedChallengeManager::GetCurrentSeasonalEventProgress()
    const {
    return FirstCurrentProgressOf(TimedChallengeCategory::SeasonalEvent);
}

TimedChallengeManager::TimedChallengeProgress* TimedChallengeManager::GetCurrentButterflyEventProgress()
    const {
    return FirstCurrentProgressOf(TimedChallengeCategory::ButterflyEvent);
}

TimedChallengeManager::TimedChallengeProgress* TimedChallengeManager::GetCurrentTreasureQuestProgress()
    const {
    return FirstCurrentProgressOf(TimedChallengeCategory::TreasureQuest);
}

TimedChallengeManager::TimedChallengeProgress* TimedChallengeManager::GetCurrentStarRaceProgress() const {
    return FirstCurrentProgressOf(TimedChallengeCategory::StarRace);
}

bool TimedChallengeManager::ShouldShowComingSoonPromotion(const TimedChallengeTypeStringEnum& type) const {
    const TimedChallengeDefinition* definition = GetTimedChallengeDefinition(type);
    const DateTime now = Helper::getLocalTime();
    // An occurrence already running is not coming soon. The null test must stand first, as it
    // guards the call after it.
    if (definition == nullptr || definition->IsActiveAt(now)) return false;
    // Looks from tomorrow onwards, and the first active day settles the answer. With 2 promotion
    // days it tests tomorrow and the day after; with 0 the loop never runs. IsActiveAt can include
    // remote switches and unlock levels, so these hold back the promotion too.
    for (int day = 1; day <= definition->comingSoonPromotionDays; ++day) {
        if (!definition->IsActiveAt(now.AddDays(day))) continue;
        ProgressManager* progress = ProgressManager::Instance();
        const TimedChallengeProgress* stored =
            progress != nullptr ? progress->GetStoredTimedChallengeProgress(type) : nullptr;
        // With no stored record the player has not had this event, so it is advertised. Otherwise
        // today must be later than the stored end date: a record ending today still blocks the
        // promotion.
        if (stored == nullptr) return true;
        // A stored end date that does not parse is no record at all.
        return Helper::IsDateGreaterThan(Helper::GetCurrentDateString(), stored->endDate).value_or(true);
    }
    return false;
}

int TimedChallengeManager::GetPomberlyAge() {
    // A local year of 2025 gives 11. 2014 gives 0 and is raised to 1, as is any earlier year from
    // a wrong device clock.
    return std::clamp(Helper::GetCurrentYear() - kFirstYear, 1, kOldestAge);
}

std::string TimedChallengeManager::GetAnniversaryTitle() {
    const int age = GetPomberlyAge();
    return std::to_string(age) + Helper::GetOrdinalSuffix(age) + " Anniversary";
}
