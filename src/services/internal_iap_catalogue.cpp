/*
 * Defines the products on sale and what each one grants. BuildCatalogue adds a row per product
 * through AddItem, storing the grant as an action that runs only when a purchase completes. The
 * grants look up the play controller and the progress store at that moment, not when the catalogue
 * is built, so the catalogue can be filled before either exists.
 */
#include "board/play_manager.h"
#include "frame/pregame_booster_string_enum.h"
#include "play/booster_definer.h"
#include "progress/progress_manager.h"
#include "services/internal_iap_manager.h"

namespace {

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

void AddLasers(int count) {
    if (ProgressManager* progress = Progress()) progress->AddToLaserCount(count);
}

void AddSpins(int count) {
    if (ProgressManager* progress = Progress()) progress->AddToSpinCount(count);
}

// Through the booster's own definition when the play controller has one; the
// definition adds to the same stored count.
void AddPregameBoosters(const PregameBoosterStringEnum& kind, int count) {
    // Both routes end in the same stored count, so the return inside matters: falling through
    // would turn a pack of 3 into 6.
    if (PlayManager* play = PlayManager::instance) {
        if (const BoosterDefiner* booster = play->GetPregameBoosterDefinition(kind)) {
            booster->AddToItemCount(count);
            return;
        }
    }
    if (ProgressManager* progress = Progress()) progress->AddToPregameBoosterCount(kind, count);
}

void GrantStarterPack() {
    ProgressManager* progress = Progress();
    // Tested once before the first addition, so the pack is granted whole or not at all, and the
    // purchased mark is never set without its contents.
    if (progress == nullptr) return;
    progress->AddToSpinCount(3);
    progress->AddToLaserCount(3);
    progress->AddToPregameBoosterCount(PregameBoosterStringEnum::Bomb, 2);
    progress->AddToPregameBoosterCount(PregameBoosterStringEnum::ColorBomb, 2);
    progress->AddToPregameBoosterCount(PregameBoosterStringEnum::FlashBomb, 2);
    progress->SetStarterPackPurchased(true);
}

}  // namespace

void internalIAPManager::AddItem(std::string_view suffix, std::int32_t quantity, std::int32_t cents,
                                 std::string priceText, std::function<void()> grant, platform::ProductType type) {
    IAPCatalogItem item;
    // Must keep the form of IAPManager::ProductId, or lookups by product id would miss the item.
    item.productId = std::string(kApplicationId) + "." + std::string(suffix);
    item.quantity = quantity;
    // Cents and price text are stored as given and neither is derived from the other, so a price
    // change has to touch both, as in 299 and "$2.99".
    item.defaultPriceInUSDCents = cents;
    item.defaultPriceInUSDString = std::move(priceText);
    item.OnPurchaseComplete = std::move(grant);
    item.productType = type;
    iapCatalogItems_.push_back(std::move(item));
}

// The grant amounts are the actions' own, not the quantities: the game-over
// Super Spin is one spin, the starter pack a bundle of quantity 1.
void internalIAPManager::BuildCatalogue() {
    AddItem("superspingameover", 1, 99, "$0.99", [] { AddSpins(1); });
    // The first 5 is the quantity screens read, the one in the action is what the player receives;
    // a change to the pack size needs both.
    AddItem("laser5", 5, 299, "$2.99", [] { AddLasers(5); });
    AddItem("laser10", 10, 499, "$4.99", [] { AddLasers(10); });
    AddItem("laser25", 25, 999, "$9.99", [] { AddLasers(25); });
    AddItem("laser100", 100, 3499, "$34.99", [] { AddLasers(100); });
    AddItem("laser300", 300, 9999, "$99.99", [] { AddLasers(300); });
    AddItem("superspin5pack", 5, 299, "$2.99", [] { AddSpins(5); });
    AddItem("superspin10pack", 10, 499, "$4.99", [] { AddSpins(10); });
    AddItem("superspin25pack", 25, 999, "$9.99", [] { AddSpins(25); });
    AddItem("superspin100pack", 100, 3499, "$34.99", [] { AddSpins(100); });
    AddItem("superspin300pack", 300, 9999, "$99.99", [] { AddSpins(300); });
    AddItem("bubblepass", 1, 999, "$9.99", [] {
        if (ProgressManager* progress = Progress()) progress->GrantBubblePass();
    });
    // The only row that names a product type; every other row takes AddItem's default.
    AddItem(
        "removeads", 1, 199, "$1.99",
        [] {
            if (ProgressManager* progress = Progress()) progress->DoRemoveAds();
        },
        platform::ProductType::NonConsumable);
    AddItem("pregameboosterbomb", 3, 199, "$1.99", [] { AddPregameBoosters(PregameBoosterStringEnum::Bomb, 3); });
    AddItem("pregameboosterflashbomb", 3, 199, "$1.99",
            [] { AddPregameBoosters(PregameBoosterStringEnum::FlashBomb, 3); });
    AddItem("pregameboostercolorbomb", 3, 199, "$1.99",
            [] { AddPregameBoosters(PregameBoosterStringEnum::ColorBomb, 3); });
    AddItem("ingameboostermeteor", 3, 399, "$3.99", [] {
        if (ProgressManager* progress = Progress()) progress->AddToMeteorCount(3);
    });
    // The quantity of 1 counts the bundle; its contents, 3 spins, 3 lasers and 2 of each pregame
    // booster, are set in GrantStarterPack.
    AddItem("starterpack", 1, 299, "$2.99", GrantStarterPack);
}
