/*
 * Builds the three pregame booster rows and answers questions about them from the progress store.
 * A row keeps no count or unlock state: its methods ask the ProgressManager singleton, by
 * referenceName where a booster's own record is meant, and cope with either being absent. The
 * board action comes in as spawnBomb and is wrapped once per bomb kind. Executing a row runs that
 * action first and touches the stored count only when it reports success.
 */
#include "play/booster_definer.h"

#include "board/play_manager.h"
#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"

namespace {

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

int HighestCompletedLevel() {
    const ProgressManager* progress = Progress();
    return progress != nullptr ? progress->GetHighestCompletedLevel() : 0;
}

// The row keeps the address of reference, not a copy, so the object passed in must outlive every
// row made from it.
BoosterDefiner Row(std::string name, std::string description, const PregameBoosterStringEnum& reference,
                   std::string symbol, int unlock, int infiniteUnlock, std::string event,
                   std::function<bool()> isEnabled, std::string product, std::function<bool()> execute) {
    BoosterDefiner row;
    row.name = std::move(name);
    row.description = std::move(description);
    row.referenceName = &reference;
    row.symbol = std::move(symbol);
    row.unlockAfterLevel = unlock;
    row.unlockInfiniteVersionAfterLevel = infiniteUnlock;
    row.stringFirebaseEventName = std::move(event);
    row.IsFirebaseEnabled = std::move(isEnabled);
    row.OnExecute = std::move(execute);
    row.iapProductId = std::move(product);
    return row;
}

}  // namespace

bool BoosterDefiner::IsEnabled() const {
    ProgressManager* progress = Progress();
    if (progress == nullptr || referenceName == nullptr) return false;
    if (IsFirebaseEnabled && IsFirebaseEnabled()) {
        // The mark is written only when it is not there yet, so asking again with the switch on
        // does not write again. This const query can therefore change the progress store.
        if (!progress->GetPregameBoosterHasBeenEnabledBefore(*referenceName))
            progress->SetPregameBoosterHasBeenEnabledBefore(*referenceName, true);
        return true;
    }
    // Once the switch is off, a player who owns 2 still gets the booster until the count is down
    // to 0.
    return progress->GetPregameBoosterHasBeenEnabledBefore(*referenceName) && GetItemCount() > 0;
}

bool BoosterDefiner::IsLocked() const {
    // Completing the unlock level itself is enough: for 14, a highest level of 13 is locked and 14
    // is not. Without a progress store the level counts as 0, so the booster reads as locked.
    return HighestCompletedLevel() < unlockAfterLevel;
}

bool BoosterDefiner::IsInfiniteVersionLocked() const {
    return HighestCompletedLevel() < unlockInfiniteVersionAfterLevel;
}

bool BoosterDefiner::IsInfinitePregameBoosterOn() const {
    ProgressManager* progress = Progress();
    return progress != nullptr && referenceName != nullptr && progress->IsInfinitePregameBoosterOn(*referenceName);
}

int BoosterDefiner::GetItemCount() const {
    ProgressManager* progress = Progress();
    return progress != nullptr && referenceName != nullptr ? progress->GetPregameBoosterCount(*referenceName) : 0;
}

void BoosterDefiner::AddToItemCount(int x) const {
    ProgressManager* progress = Progress();
    if (progress != nullptr && referenceName != nullptr) progress->AddToPregameBoosterCount(*referenceName, x);
}

void BoosterDefiner::ExecuteAndDeactivatePregameBooster() {
    // Neither isActivated nor the item count is looked at here; the caller decides whether the
    // booster may run.
    if (OnExecute && OnExecute()) {
        AddToItemCount(-1);
        const PlayManager* play = PlayManager::instance;
        // The level parameters need a running game state; without one the event still goes out,
        // with an empty list.
        FirebaseHelper::Log(stringFirebaseEventName,
                            play != nullptr && play->GS != nullptr ? play->getLevelEventParameters()
                                                                   : std::vector<platform::AnalyticsParameter>{});
    }
    isActivated = false;
}

void BoosterDefiner::ExecuteInfinite() const {
    if (OnExecute) OnExecute();
}

std::vector<BoosterDefiner> BoosterDefiner::CreatePregameBoosterDefinitions(
    const std::function<bool(int)>& spawnBomb) {
    // The outer lambda fixes the bomb kind and the inner one has the argument-free form OnExecute
    // needs. Both copy spawnBomb, because the rows outlive the parameter. An empty spawnBomb makes
    // the action answer false, so nothing is paid or reported.
    const auto placing = [spawnBomb](int kind) { return [spawnBomb, kind] { return spawnBomb && spawnBomb(kind); }; };
    std::vector<BoosterDefiner> rows;
    // The two numbers are the unlock levels of the counted and the unlimited version: level 14
    // opens the first, level 15 the second.
    rows.push_back(Row("Bomb", "Start the level with a Bomb on the board!", PregameBoosterStringEnum::Bomb,
                       "ui_booster_bomb", 14, 15, "PregameBoosterUsedBomb",
                       &FirebaseHelper::IsPregameBoosterBombEnabled, "com.quillmoor.pomberly.pregameboosterbomb",
                       placing(PlayManager::Bomb)));
    rows.push_back(Row("Flash Bomb", "Start the level with a Flash Bomb on the board!",
                       PregameBoosterStringEnum::FlashBomb, "ui_booster_flash_bomb", 17, 18,
                       "PregameBoosterUsedFlashBomb", &FirebaseHelper::IsPregameBoosterFlashBombEnabled,
                       "com.quillmoor.pomberly.pregameboosterflashbomb", placing(PlayManager::FlashBomb)));
    rows.push_back(Row("Color Bomb", "Start the level with a Color Bomb on the board!",
                       PregameBoosterStringEnum::ColorBomb, "ui_booster_color_bomb", 20, 21,
                       "PregameBoosterUsedColorBomb", &FirebaseHelper::IsPregameBoosterColorBombEnabled,
                       "com.quillmoor.pomberly.pregameboostercolorbomb", placing(PlayManager::ColorBomb)));
    return rows;
}
