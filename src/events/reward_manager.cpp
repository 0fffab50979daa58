/*
 * Holds the table of reward kinds and answers questions about them. Awake makes one manager the
 * shared instance and fills the table through Define, whose result the other helpers complete with
 * a quantity text or wrapped contents. Lookups by kind go through GetRewardDefinition and report
 * an unknown kind as false, null or an empty optional. Weights and unlock checks are stored as
 * functions, so they are worked out when asked for and not when the table is built.
 */
#include "events/reward_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/pregame_booster_string_enum.h"
#include "board/play_manager.h"
#include "play/booster_definer.h"
#include "progress/progress_manager.h"

RewardManager* RewardManager::instance = nullptr;

namespace {

// A third, as the weights use it (the float nearest to 1/3).
constexpr float kThird = 0.33333334f;

const ProgressManager* Progress() {
    return ProgressManager::Instance();
}

// Without a progress manager the answer is locked, so the check can be made before one exists.
bool SpinUnlocked() {
    return Progress() != nullptr && Progress()->IsSpinUnlocked();
}

bool LaserUnlocked() {
    return Progress() != nullptr && Progress()->IsLaserUnlocked();
}

// The play controller's record; none without one.
const BoosterDefiner* PregameBooster(const PregameBoosterStringEnum& reference) {
    PlayManager* play = PlayManager::instance;
    return play != nullptr ? play->GetPregameBoosterDefinition(reference) : nullptr;
}

// A missing play controller or booster record counts as locked.
bool BoosterUnlocked(const PregameBoosterStringEnum& reference) {
    const BoosterDefiner* booster = PregameBooster(reference);
    return booster != nullptr && !booster->IsLocked();
}

// The infinite version has a lock of its own, so its answer can differ from BoosterUnlocked for
// the same booster.
bool InfiniteBoosterUnlocked(const PregameBoosterStringEnum& reference) {
    const BoosterDefiner* booster = PregameBooster(reference);
    return booster != nullptr && !booster->IsInfiniteVersionLocked();
}

float NotSpin() {
    return 1.0f - FirebaseHelper::GetSpinRewardProbability();
}

// The share left to the infinite pregame boosters.
float RemainingProportion() {
    const float rest = 1.0f - FirebaseHelper::GetLaserRewardProportion() -
                       FirebaseHelper::GetInfiniteLaserRewardProportion() -
                       FirebaseHelper::GetPregameBoosterRewardProportion();
    // The proportions are read separately and may add up to more than 1. If they come to 1.2, the
    // rest of -0.2 becomes 0 and not a negative weight.
    return std::clamp(rest, 0.0f, 1.0f);
}

// The weight of one plain booster, as three kinds share the proportion. A proportion of 0.3 and a
// spin probability of 0.2 give each 0.3 / 3 * 0.8 = 0.08.
float PregameBoosterWeight() {
    return FirebaseHelper::GetPregameBoosterRewardProportion() * kThird * NotSpin();
}

float InfinitePregameBoosterWeight() {
    return NotSpin() * (RemainingProportion() * kThird);
}

}  // namespace

void RewardManager::ResetRunState() {
    instance = nullptr;
}

void RewardManager::Awake() {
    if (instance != nullptr && instance != this) {
        // A second manager removes its own object and returns before building a table, leaving the
        // first as the instance.
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    // Requested for a root object only; one with a parent is left to its parent's lifetime.
    if (gameObject()->transform()->parent() == nullptr) engine::GameObject::DontDestroyOnLoad(gameObject());
    BuildRewardDefinitions();
}

void RewardManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
}

// Adds an entry whose contents are the reward itself until DefineWrapped replaces them. The
// reference returned points into the vector, so finish with it before an insertion that could make
// the vector grow and move its entries.
RewardManager::RewardDefinition& RewardManager::Define(const RewardStringEnum& kind, std::string sprite,
                                                        std::function<float()> weight,
                                                        std::function<bool()> isUnlocked) {
    RewardDefinition& definition = rewardDefinitions.emplace_back();
    definition.itemType = &kind;
    definition.sprite = std::move(sprite);
    definition.usdCentValuePerUnit = 100;
    definition.GetRelativeProbability = std::move(weight);
    definition.IsUnlocked = std::move(isUnlocked);
    // The function outlives this call and keeps the address, so the kind must live as long as the
    // definition. It also captures the manager, and must not be called after that is gone.
    const RewardStringEnum* kindPointer = &kind;
    definition.GetContentsGroup = [this, kindPointer](int quantity, const std::string&) {
        return RewardItemToGroup(std::make_shared<RewardItem>(*kindPointer, quantity));
    };
    return definition;
}

void RewardManager::DefineCountedQuantity(RewardDefinition& definition) {
    definition.QuantityToString = [](int quantity) { return "x" + std::to_string(quantity); };
}

// The function keeps a reference to the setting, which must therefore outlive the definition. With
// 15 minutes per unit, a quantity of 2 is passed on as 2 * 15 * 60 = 1800 seconds.
void RewardManager::DefineDurationQuantity(RewardDefinition& definition, const std::int32_t& minutesPerUnit) {
    // The setting is read when the text is made, so a template's value counts.
    definition.QuantityToString = [&minutesPerUnit](int quantity) {
        return Helper::GetFormattedTimeRemaining(quantity * minutesPerUnit * 60, "Finished", false);
    };
}

void RewardManager::DefineWrapped(RewardDefinition& definition, std::string top, std::string bottom) {
    definition.isWrappedReward = true;
    definition.wrappedRewardTopSprite = std::move(top);
    definition.wrappedRewardBottomSprite = std::move(bottom);
    // Takes the place of the function set by Define, so this must run after it. Here the seed is
    // passed on, while plain contents ignore it.
    definition.GetContentsGroup = [this](int quantity, const std::string& seed) {
        return WrappedContents(quantity, seed);
    };
}

void RewardManager::BuildRewardDefinitions() {
    // Clearing first lets the table be built again without doubled kinds, but it invalidates
    // pointers that GetRewardDefinition gave out earlier.
    rewardDefinitions.clear();
    rewardDefinitions.reserve(RewardStringEnum::Members().size());
    const auto wrappedUnlocked = [] { return SpinUnlocked() && LaserUnlocked(); };

    DefineCountedQuantity(Define(RewardStringEnum::Spin, spinRewardSymbol,
                                 &FirebaseHelper::GetSpinRewardProbability, SpinUnlocked));
    DefineCountedQuantity(Define(
        RewardStringEnum::Laser, laserRewardSymbol,
        [] { return FirebaseHelper::GetLaserRewardProportion() * NotSpin(); }, LaserUnlocked));
    // The infinite laser shares the plain laser's unlock check; the infinite boosters further down
    // ask for their own lock.
    RewardDefinition& infiniteLaser = Define(
        RewardStringEnum::InfiniteLaser, infiniteLaserRewardSymbol,
        [] { return FirebaseHelper::GetInfiniteLaserRewardProportion() * NotSpin(); }, LaserUnlocked);
    infiniteLaser.isLimitedTimeReward = true;
    DefineDurationQuantity(infiniteLaser, infiniteLaserDurationMinutes);

    DefineCountedQuantity(Define(RewardStringEnum::Bomb, pregameBoosterBombSymbol, PregameBoosterWeight,
                                 [] { return BoosterUnlocked(PregameBoosterStringEnum::Bomb); }));
    DefineCountedQuantity(Define(RewardStringEnum::FlashBomb, pregameBoosterFlashBombSymbol, PregameBoosterWeight,
                                 [] { return BoosterUnlocked(PregameBoosterStringEnum::FlashBomb); }));
    DefineCountedQuantity(Define(RewardStringEnum::ColorBomb, pregameBoosterColorBombSymbol, PregameBoosterWeight,
                                 [] { return BoosterUnlocked(PregameBoosterStringEnum::ColorBomb); }));
    DefineDurationQuantity(Define(RewardStringEnum::InfiniteBomb, pregameBoosterInfiniteBombSymbol,
                                  InfinitePregameBoosterWeight,
                                  [] { return InfiniteBoosterUnlocked(PregameBoosterStringEnum::Bomb); }),
                           infinitePregameBoosterDurationMinutes);
    DefineDurationQuantity(Define(RewardStringEnum::InfiniteFlashBomb, pregameBoosterInfiniteFlashBombSymbol,
                                  InfinitePregameBoosterWeight,
                                  [] { return InfiniteBoosterUnlocked(PregameBoosterStringEnum::FlashBomb); }),
                           infinitePregameBoosterDurationMinutes);
    DefineDurationQuantity(Define(RewardStringEnum::InfiniteColorBomb, pregameBoosterInfiniteColorBombSymbol,
                                  InfinitePregameBoosterWeight,
                                  [] { return InfiniteBoosterUnlocked(PregameBoosterStringEnum::ColorBomb); }),
                           infinitePregameBoosterDurationMinutes);

    // This weight comes on top of the others. Those add up to 1 while the three proportions total
    // at most 1, so a spin probability of 0.2 brings the sum to 1 + 0.8 * 0.5 = 1.4. The weights
    // are relative shares, not probabilities.
    RewardDefinition& gift =
        Define(RewardStringEnum::Gift, giftRewardSymbol, [] { return NotSpin() * 0.5f; }, wrappedUnlocked);
    DefineCountedQuantity(gift);
    DefineWrapped(gift, giftRewardTopSprite, giftRewardBottomSprite);
    // A weight of 0 gives this kind, like the chest, no relative share, yet lookups still find its
    // sprites and contents.
    RewardDefinition& levelCompletion = Define(RewardStringEnum::LevelCompletionReward, levelCompletionRewardSymbol,
                                               [] { return 0.0f; }, wrappedUnlocked);
    DefineCountedQuantity(levelCompletion);
    DefineWrapped(levelCompletion, levelCompletionRewardTopSprite, levelCompletionRewardBottomSprite);
    RewardDefinition& chest =
        Define(RewardStringEnum::Chest, chestRewardSymbol, [] { return 0.0f; }, wrappedUnlocked);
    DefineCountedQuantity(chest);
    DefineWrapped(chest, chestRewardTopSprite, chestRewardBottomSprite);
    DefineGrants();
}

// Compares addresses, not text, so the argument must be the same kind object that was given to
// Define; an equal copy is not found. The result points into the table and lasts until the table
// is rebuilt.
const RewardManager::RewardDefinition* RewardManager::GetRewardDefinition(const RewardStringEnum* kind) const {
    if (kind == nullptr) return nullptr;
    for (const RewardDefinition& definition : rewardDefinitions) {
        if (definition.itemType == kind) return &definition;
    }
    return nullptr;
}

bool RewardManager::IsValidRewardType(const RewardStringEnum* kind) const {
    return GetRewardDefinition(kind) != nullptr;
}

bool RewardManager::IsWrappedReward(const RewardStringEnum* kind) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    return definition != nullptr && definition->isWrappedReward;
}

// A null or undefined kind counts as locked.
bool RewardManager::IsUnlocked(const RewardStringEnum* kind) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    return definition != nullptr && definition->IsUnlocked();
}

std::optional<std::string> RewardManager::GetRewardSprite(const RewardStringEnum* kind) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    if (definition == nullptr) return std::nullopt;
    return definition->sprite;
}

std::optional<std::string> RewardManager::GetWrappedRewardTopSprite(const RewardStringEnum* kind) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    // An entry without a top sprite name gives the same empty result as an unknown kind, so
    // callers have one case to handle.
    if (definition == nullptr || definition->wrappedRewardTopSprite.empty()) return std::nullopt;
    return definition->wrappedRewardTopSprite;
}

std::optional<std::string> RewardManager::GetWrappedRewardBottomSprite(const RewardStringEnum* kind) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    if (definition == nullptr || definition->wrappedRewardBottomSprite.empty()) return std::nullopt;
    return definition->wrappedRewardBottomSprite;
}

std::optional<std::string> RewardManager::GetRewardQuantityString(const RewardStringEnum* kind,
                                                                  int quantity) const {
    const RewardDefinition* definition = GetRewardDefinition(kind);
    if (definition == nullptr) return std::nullopt;
    // Define does not set this function, so each new kind also needs DefineCountedQuantity or
    // DefineDurationQuantity; calling an empty std::function throws.
    return definition->QuantityToString(quantity);
}
