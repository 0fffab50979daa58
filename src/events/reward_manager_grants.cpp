/*
 * Fills in, for each kind in the table, how it is granted, how its shown value changes and where
 * its icons fly. Plain kinds write straight to the progress store and to a HUD counter, while
 * wrapped kinds draw their contents and pass each entry on to the definition of its own kind.
 * Counters and canvases are looked up at the moment of use and may be missing, so the helpers pass
 * null along instead of failing.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "events/reward_manager.h"
#include "frame/pregame_booster_string_enum.h"
#include "progress/progress_manager.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_manager.h"

namespace {

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

UIDisplayCounterScript* CounterOf(engine::GameObject* counter) {
    return counter != nullptr ? counter->GetComponentInChildren<UIDisplayCounterScript>(true) : nullptr;
}

// The lookup is repeated on each call and nothing is cached, so a definition holds no pointer to a
// counter of a scene that is gone.
UIDisplayCounterScript* SpinCounter() {
    return UIManager::instance != nullptr ? CounterOf(UIManager::instance->GetSpinCounter()) : nullptr;
}

UIDisplayCounterScript* LaserCounter() {
    return UIManager::instance != nullptr ? CounterOf(UIManager::instance->GetLaserCounter()) : nullptr;
}

// Null when the counter or its symbol is missing; as a flight target, that sends the icons off the
// screen.
engine::RectTransform* SymbolOf(const UIDisplayCounterScript* counter) {
    return counter != nullptr && counter->symbol != nullptr ? counter->symbol->rectTransform() : nullptr;
}

// The scene's HUD canvas.
engine::RectTransform* HudCanvas() {
    engine::Canvas* canvas = UIManager::instance != nullptr ? UIManager::instance->GetUICanvas() : nullptr;
    return canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
}

// The canvas that holds the counter's symbol; without the counter, the
// scene's HUD canvas, so the icons still fly (and leave the screen).
engine::RectTransform* HudCanvasOf(const UIDisplayCounterScript* counter) {
    engine::RectTransform* symbol = SymbolOf(counter);
    engine::Canvas* canvas =
        symbol != nullptr ? symbol->gameObject()->GetComponentInParent<engine::Canvas>(true) : nullptr;
    // Falls back in two cases: there is no symbol to start from, or no canvas is found above it.
    // The result is null only if the chosen canvas has no RectTransform or the HUD canvas is
    // missing too.
    return canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : HudCanvas();
}

// Units of an infinite kind in seconds, held within the store's range.
int DurationSeconds(int units, std::int32_t minutesPerUnit) {
    // The product is taken in 64 bits, because an int would overflow at large counts. With 45
    // minutes per unit, 2 units give 5400 seconds and -2 give -5400, while 795365 units would pass
    // the largest int and are held at it.
    const std::int64_t seconds = std::int64_t{units} * minutesPerUnit * 60;
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The counted and the infinite kind of a booster share one store entry. Null means the kind is no
// pregame booster, and DefineGrants relies on that to choose its branch.
const PregameBoosterStringEnum* BoosterOf(const RewardStringEnum* kind) {
    if (kind == &RewardStringEnum::Bomb || kind == &RewardStringEnum::InfiniteBomb) {
        return &PregameBoosterStringEnum::Bomb;
    }
    if (kind == &RewardStringEnum::FlashBomb || kind == &RewardStringEnum::InfiniteFlashBomb) {
        return &PregameBoosterStringEnum::FlashBomb;
    }
    if (kind == &RewardStringEnum::ColorBomb || kind == &RewardStringEnum::InfiniteColorBomb) {
        return &PregameBoosterStringEnum::ColorBomb;
    }
    return nullptr;
}

using CounterLookup = UIDisplayCounterScript* (*)();

// The icons fly from the counter's canvas into its symbol.
void FlyInto(RewardManager::RewardDefinition& definition, CounterLookup counter) {
    // Only the lookup function is captured; the counter itself is searched for when a claim asks
    // for the place.
    definition.GetAnimationItemOrigin = [counter] { return HudCanvasOf(counter()); };
    definition.GetAnimationItemTarget = [counter] { return SymbolOf(counter()); };
}

// A kind whose counter shows its balance as a number.
void DefineCountedDisplay(RewardManager::RewardDefinition& definition, CounterLookup counter) {
    definition.IncreaseCounterDisplayValues = [counter](int delta, const std::string&) {
        // The delta has either sign: a claim of 3 units applies -3 at the start and then +1 for
        // each icon that lands, which brings the shown number back to the balance.
        if (UIDisplayCounterScript* shown = counter()) shown->IncreasePermanently(delta);
    };
    FlyInto(definition, counter);
}

}  // namespace

// Needs itemType and isWrappedReward to be set in every definition before it runs. A kind that
// matches no branch is left as it was, so a new kind needs a branch here. Several of the functions
// capture the manager, so a copy of a definition must not be called after the manager is gone.
void RewardManager::DefineGrants() {
    for (RewardDefinition& definition : rewardDefinitions) {
        const RewardStringEnum* kind = definition.itemType;
        if (definition.isWrappedReward) {
            // Each content entry is granted and shown by its own kind; the box
            // itself has no place on the HUD.
            definition.AddContentsToProgress = [this](int quantity, const std::string& seed) {
                const RewardItemGroup contents = WrappedContents(quantity, seed);
                // WrappedContents creates the list even for zero units, so it can be read without
                // a test.
                for (const std::shared_ptr<RewardItem>& entry : *contents.rewardItems) {
                    const RewardDefinition* own = GetRewardDefinition(entry->itemType());
                    if (own != nullptr) own->AddContentsToProgress(entry->quantity, entry->rngSeed);
                }
            };
            definition.IncreaseCounterDisplayValues = [this](int delta, const std::string& seed) {
                // The draw loop counts upwards and needs a positive number, so the sign is taken
                // off first and put back on each entry. A delta of -2 draws the same units as 2,
                // and an entry of Spin x5 then lowers the spin counter by 5. The seed has to match
                // the one used for the grant.
                const int sign = delta < 0 ? -1 : 1;
                const RewardItemGroup contents = WrappedContents(delta < 0 ? -delta : delta, seed);
                for (const std::shared_ptr<RewardItem>& entry : *contents.rewardItems) {
                    const RewardDefinition* own = GetRewardDefinition(entry->itemType());
                    if (own != nullptr) own->IncreaseCounterDisplayValues(entry->quantity * sign, entry->rngSeed);
                }
            };
            definition.GetAnimationItemOrigin = [] { return nullptr; };
            definition.GetAnimationItemTarget = [] { return nullptr; };
        } else if (kind == &RewardStringEnum::Spin) {
            definition.AddContentsToProgress = [](int quantity, const std::string&) {
                Progress()->AddToSpinCount(quantity);
            };
            DefineCountedDisplay(definition, SpinCounter);
        } else if (kind == &RewardStringEnum::Laser) {
            definition.AddContentsToProgress = [](int quantity, const std::string&) {
                Progress()->AddToLaserCount(quantity);
            };
            DefineCountedDisplay(definition, LaserCounter);
        } else if (kind == &RewardStringEnum::InfiniteLaser) {
            // The minutes are read through the manager at the time of the grant, not fixed when
            // the table is built. At 45 minutes, one unit adds 2700 seconds.
            definition.AddContentsToProgress = [this](int quantity, const std::string&) {
                Progress()->AddDurationToInfiniteLaser(
                    DurationSeconds(quantity, infiniteLaserDurationMinutes));
            };
            definition.IncreaseCounterDisplayValues = [this](int delta, const std::string&) {
                if (UIDisplayCounterScript* counter = LaserCounter()) {
                    // Uses the same conversion as the grant, so the time held back and the time
                    // stored agree.
                    counter->IncreaseSecondsRemainingDisplayValueBuffer(
                        DurationSeconds(delta, infiniteLaserDurationMinutes));
                }
            };
            // The infinite kind has no counter of its own and flies into the one for counted
            // lasers.
            FlyInto(definition, LaserCounter);
        } else if (const PregameBoosterStringEnum* booster = BoosterOf(kind)) {
            // Pregame boosters have no counter on the HUD: nothing to hold
            // back, and their icons leave the screen.
            const bool infinite = kind == &RewardStringEnum::InfiniteBomb ||
                                  kind == &RewardStringEnum::InfiniteFlashBomb ||
                                  kind == &RewardStringEnum::InfiniteColorBomb;
            if (infinite) {
                // One unit stands for a stretch of time here, while the counted kinds below add
                // the quantity as it is.
                definition.AddContentsToProgress = [this, booster](int quantity, const std::string&) {
                    Progress()->AddDurationToInfinitePregameBooster(
                        DurationSeconds(quantity, infinitePregameBoosterDurationMinutes), *booster);
                };
            } else {
                definition.AddContentsToProgress = [booster](int quantity, const std::string&) {
                    Progress()->AddToPregameBoosterCount(*booster, quantity);
                };
            }
            // An empty body and not an unset function, because the claim code calls this without
            // testing it.
            definition.IncreaseCounterDisplayValues = [](int, const std::string&) {};
            // With the HUD canvas as origin the icons still fly; a null origin would end the claim
            // at once with nothing shown.
            definition.GetAnimationItemOrigin = [] { return HudCanvas(); };
            definition.GetAnimationItemTarget = [] { return nullptr; };
        }
    }
}
