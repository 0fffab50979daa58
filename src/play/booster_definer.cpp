#include "play/booster_definer.h"

#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"

namespace {

int HighestCompletedLevel() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetHighestCompletedLevel() : 0;
}

BoosterDefiner Row(std::string name, std::string description, const PregameBoosterStringEnum& reference,
                   std::string symbol, int unlock, int infiniteUnlock, std::string event,
                   std::function<bool()> isEnabled, std::string product) {
    BoosterDefiner row;
    row.name = std::move(name);
    row.description = std::move(description);
    row.referenceName = &reference;
    row.symbol = std::move(symbol);
    row.unlockAfterLevel = unlock;
    row.unlockInfiniteVersionAfterLevel = infiniteUnlock;
    row.stringFirebaseEventName = std::move(event);
    row.IsFirebaseEnabled = std::move(isEnabled);
    row.iapProductId = std::move(product);
    return row;
}

}  // namespace

bool BoosterDefiner::IsLocked() const {
    return HighestCompletedLevel() < unlockAfterLevel;
}

bool BoosterDefiner::IsInfiniteVersionLocked() const {
    return HighestCompletedLevel() < unlockInfiniteVersionAfterLevel;
}

std::vector<BoosterDefiner> BoosterDefiner::CreatePregameBoosterDefinitions() {
    std::vector<BoosterDefiner> rows;
    rows.push_back(Row("Bomb", "Start the level with a Bomb on the board!", PregameBoosterStringEnum::Bomb,
                       "ui_booster_bomb", 14, 15, "PregameBoosterUsedBomb",
                       &FirebaseHelper::IsPregameBoosterBombEnabled,
                       "com.quillmoor.pomberly.pregameboosterbomb"));
    rows.push_back(Row("Flash Bomb", "Start the level with a Flash Bomb on the board!",
                       PregameBoosterStringEnum::FlashBomb, "ui_booster_flash_bomb", 17, 18,
                       "PregameBoosterUsedFlashBomb", &FirebaseHelper::IsPregameBoosterFlashBombEnabled,
                       "com.quillmoor.pomberly.pregameboosterflashbomb"));
    rows.push_back(Row("Color Bomb", "Start the level with a Color Bomb on the board!",
                       PregameBoosterStringEnum::ColorBomb, "ui_booster_color_bomb", 20, 21,
                       "PregameBoosterUsedColorBomb", &FirebaseHelper::IsPregameBoosterColorBombEnabled,
                       "com.quillmoor.pomberly.pregameboostercolorbomb"));
    return rows;
}
