// The pregame boosters chosen before a level: the play controller's three
// records, and at level set-up each one's bomb placed on the board.

#include <vector>

#include "board/board_feedback.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

// A pregame bomb never lands on a bomb, a paint bubble, or a sticker or
// butterfly the player would lose.
const std::vector<int> kAvoided{PlayManager::Bomb,      PlayManager::IceBomb,     PlayManager::RainbowBomb,
                                PlayManager::FlashBomb, PlayManager::PaintBubble, PlayManager::ColorBomb};
// Three boosters on a board without other effects appear at 1.65, 2.05 and 2.45 seconds.
constexpr float kFirstBombSeconds = 1.65f;
constexpr float kBombSpacingSeconds = 0.4f;

}  // namespace

// Has to run before the other methods here are of use: until then the list is empty, lookups
// return null and no booster counts as enabled. The callback holds this controller, which also
// owns the list.
void PlayManager::InitializeAtAwake() {
    pregameBoosterDefinitions =
        BoosterDefiner::CreatePregameBoosterDefinitions([this](int bombCode) { return SpawnPregameBomb(bombCode); });
}

const std::vector<BoosterDefiner>& PlayManager::GetPregameBoosterDefinitions() const {
    return pregameBoosterDefinitions;
}

BoosterDefiner* PlayManager::GetPregameBoosterDefinition(const PregameBoosterStringEnum& referenceName) {
    // Compares addresses, not contents, so callers must pass the shared enum objects themselves; a
    // copy would never match. The pointer returned leads into the vector and is good until the
    // list is rebuilt.
    for (BoosterDefiner& booster : pregameBoosterDefinitions)
        if (booster.referenceName == &referenceName) return &booster;
    return nullptr;
}

bool PlayManager::IsAnyPregameBoosterEnabled() const {
    for (const BoosterDefiner& booster : pregameBoosterDefinitions)
        if (booster.IsEnabled()) return true;
    return false;
}

int PlayManager::GetNumberOfActivatedPregameBoosters() const {
    int activated = 0;
    for (const BoosterDefiner& booster : pregameBoosterDefinitions) activated += booster.IsActivated() ? 1 : 0;
    return activated;
}

// Turns one random bubble into the given bomb and returns false if no bubble qualifies, so the
// booster that called it learns whether a bomb was placed.
bool PlayManager::SpawnPregameBomb(int bombCode) {
    const std::vector<engine::GameObject*> target = GetNRandomBubbles(1, kAvoided, true, 0);
    if (target.empty()) return false;
    // Several boosters' bombs appear one after another.
    const float delay = GS->delayedEffects.empty() ? kFirstBombSeconds
                                                   : GetLastDelayedEffectPerformTimeSeconds() + kBombSpacingSeconds;
    ReplaceWithBombWithDelay(delay, target.front(), bombCode, true);
    return true;
}

void PlayManager::ExecutePregameBoosters() {
    // Records each booster's state before any is executed. Executing an activated booster also
    // deactivates it, so reading afterwards would store a count of 0, and the HUD's bomb tutorials
    // and the analytics would miss it. A booster not in the list is stored as unused.
    const auto capture = [this](const PregameBoosterStringEnum& reference, bool& infinite, int& count) {
        const BoosterDefiner* booster = GetPregameBoosterDefinition(reference);
        infinite = booster != nullptr && booster->IsInfinitePregameBoosterOn();
        count = booster != nullptr && booster->IsActivated() ? 1 : 0;
    };
    capture(PregameBoosterStringEnum::Bomb, GS->pregameBoosterUsedInfinite_bomb, GS->pregameBoosterUsedCount_bomb);
    capture(PregameBoosterStringEnum::FlashBomb, GS->pregameBoosterUsedInfinite_flashBomb,
            GS->pregameBoosterUsedCount_flashBomb);
    capture(PregameBoosterStringEnum::ColorBomb, GS->pregameBoosterUsedInfinite_colorBomb,
            GS->pregameBoosterUsedCount_colorBomb);

    bool any = false;
    for (BoosterDefiner& booster : pregameBoosterDefinitions) {
        // Unlimited is tested first, so a booster that is also activated runs once, by the
        // unlimited path, and is not deactivated here.
        if (booster.IsInfinitePregameBoosterOn()) {
            booster.ExecuteInfinite();
            any = true;
        } else if (booster.IsActivated()) {
            booster.ExecuteAndDeactivatePregameBooster();
            any = true;
        }
    }
    // One sound for the whole group, however many boosters ran.
    if (any) BoardFeedback::PlayLong("pregameBoosterAppearClip");
}
