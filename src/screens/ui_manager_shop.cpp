/*
 * Builds the shop popup and the bubble pass popup from fixed pack tables, live store prices and
 * the player's progress. Each buy button goes through Purchase, whose success callback plays the
 * feedback and closes the popup if it is still the one showing. Handlers kept inside a popup's
 * details point back to it only weakly, and managers are looked up again when a handler runs,
 * because a purchase can end after the popup or the scene has gone. The pass popup also watches
 * its own expiry and replaces itself with the offer.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "services/iap_manager.h"
#include "ui/close_popup_if_showing.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr int kSuccessFeedback = 4;
constexpr int kTimeUnitFontSize = 54;
// The rebuild of a pass popup whose pass ran out waits for the frame after
// the popup's own update.
constexpr float kRebuildDelaySeconds = 0.01f;

// One row of a shop table. The symbol is a pointer to a UIManager member, so the table can be
// constexpr while the actual symbol is read from the live manager when the popup is built. The
// suffix goes through IAPManager::ProductId to make the store id, and a null tag means no tag.
struct Pack {
    const char* displayName;
    int quantity;
    std::string UIManager::*symbol;
    const char* suffix;
    const char* tag;
};

// The pack size stands in each row three times: as the shown name, as the quantity for the
// counters and inside the product suffix. They have to be changed together, or the shop shows one
// amount and sells another.
constexpr Pack kSpinPacks[] = {
    {"5", 5, &UIManager::spinPackS, "superspin5pack", nullptr},
    {"10", 10, &UIManager::spinPackM, "superspin10pack", nullptr},
    {"25", 25, &UIManager::spinPackL, "superspin25pack", "Most Popular"},
    {"100", 100, &UIManager::spinPackXL, "superspin100pack", nullptr},
    {"300", 300, &UIManager::spinPackXXL, "superspin300pack", "Best Value"},
};

constexpr Pack kLaserPacks[] = {
    {"5", 5, &UIManager::laserPackS, "laser5", nullptr},
    {"10", 10, &UIManager::laserPackM, "laser10", nullptr},
    {"25", 25, &UIManager::laserPackL, "laser25", "Most Popular"},
    {"100", 100, &UIManager::laserPackXL, "laser100", nullptr},
    {"300", 300, &UIManager::laserPackXXL, "laser300", "Best Value"},
};

// A colour given in bytes, as the art lists it.
constexpr engine::Color Rgba(int r, int g, int b, int a) {
    // Bytes are scaled to the range 0 to 1, so 185 becomes about 0.725 and 255 exactly 1.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

std::string PriceOf(const std::string& productId) {
    return IAPManager::instance != nullptr ? IAPManager::instance->GetLocalizedProductPriceString(productId) : "N/A";
}

// Without a store manager a tap does nothing, and onSuccess is dropped without being called.
void Purchase(const std::string& productId, std::function<void()> onSuccess, const char* location) {
    if (IAPManager::instance != nullptr) IAPManager::instance->PurchaseProduct(productId, std::move(onSuccess), location);
}

void PlaySuccessFeedback() {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(UIManager::instance->purchaseSound);
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kSuccessFeedback);
}

enum class PackKind { Spins, Lasers };

// Runs after the store granted the pack; the scene may have changed since,
// so every object is looked up afresh and a missing one skipped.
void OnPackPurchased(PackKind kind, int quantity, const std::weak_ptr<PopupDetails>& shown) {
    PlaySuccessFeedback();
    // The quantity is only handed to the counter animations, on both the counter and the button of
    // the kind that was bought. A manager that is gone skips them, but the closing below still
    // runs.
    if (UIManager* ui = UIManager::instance) {
        if (kind == PackKind::Spins) {
            ui->AnimateCounter(ui->uiSpinCounter.Get(), quantity);
            ui->AnimateCounter(ui->uiSpinButton.Get(), quantity);
        } else {
            ui->AnimateCounter(ui->uiLaserCounter.Get(), quantity);
            ui->AnimateCounter(ui->uiLaserButton.Get(), quantity);
        }
    }
    ClosePopupIfShowing(shown);
}

// N is deduced from the table, so rows can be added without touching this code.
template <std::size_t N>
std::vector<UIShopItem> ShopItems(const Pack (&packs)[N], PackKind kind, const std::shared_ptr<PopupDetails>& details) {
    std::vector<UIShopItem> items;
    // The details will own these items and the items own their handlers. A shared pointer in a
    // handler would close that circle and the popup's details would never be freed.
    const std::weak_ptr<PopupDetails> shown = details;
    for (const Pack& pack : packs) {
        UIShopItem item;
        item.displayName = pack.displayName;
        if (UIManager::instance != nullptr) item.symbol = UIManager::instance->*pack.symbol;
        const std::string productId = IAPManager::ProductId(pack.suffix);
        item.price = PriceOf(productId);
        if (pack.tag != nullptr) item.tag = pack.tag;
        item.OnClickEvent = [productId, kind, quantity = pack.quantity, shown] {
            Purchase(productId, [kind, quantity, shown] { OnPackPurchased(kind, quantity, shown); }, "ShopScreen");
        };
        items.push_back(std::move(item));
    }
    return items;
}

struct GroupLook {
    const char* title;
    engine::Color titleBgColor;
    engine::Color quantityTextColor;
    int buttonImageIndex;
};

constexpr GroupLook kSpinGroup{"Super Spin", Rgba(185, 64, 109, 255), Rgba(255, 123, 172, 255), 3};
constexpr GroupLook kLaserGroup{"Laser", Rgba(0, 147, 31, 255), Rgba(148, 226, 57, 255), 1};

UIShopItemGroup ShopGroup(const GroupLook& look, std::vector<UIShopItem> items) {
    UIShopItemGroup group;
    group.title = look.title;
    group.items = std::move(items);
    group.titleBgColor = look.titleBgColor;
    group.quantityTextColor = look.quantityTextColor;
    group.buttonImageIndex = look.buttonImageIndex;
    return group;
}

// Also called with 0 seconds, for the moment between a pass running out and the popup being
// rebuilt.
std::string PassEndsText(int secondsRemaining) {
    return "Your Zezuzo Ziri ends in\n<color=green>" + Helper::timeRemainingShort(secondsRemaining, "0", kTimeUnitFontSize) +
           "</color>";
}

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}

}  // namespace

void UIManager::ShowShopScreen(bool includeSpins, bool includeLasers, bool showCounters) {
    ProgressManager* progress = ProgressManager::Instance();
    // Created before the groups, since each item's handler needs a weak link to these details.
    auto details = std::make_shared<PopupDetails>();
    std::vector<UIShopItemGroup> groups;
    // A kind is offered only when it is both unlocked and asked for by the caller. Without a
    // progress manager neither is, and the shop shows the text for an empty one.
    const bool spinsAdded = progress != nullptr && progress->IsSpinUnlocked() && includeSpins;
    const bool lasersAdded = progress != nullptr && progress->IsLaserUnlocked() && includeLasers;
    if (spinsAdded) groups.push_back(ShopGroup(kSpinGroup, ShopItems(kSpinPacks, PackKind::Spins, details)));
    if (lasersAdded) groups.push_back(ShopGroup(kLaserGroup, ShopItems(kLaserPacks, PackKind::Lasers, details)));
    details->title = "Shop";
    details->isCloseButtonVisible = true;
    details->showShopMarquee = true;
    // Has to be tested before the next line moves the groups away.
    if (groups.empty()) details->messageSmallPrint = "Coming Soon!";
    details->shopItemGroups = std::move(groups);
    // A counter appears only beside a group that was really added: asking for spins while they are
    // still locked gives neither the group nor its counter.
    details->showSpinCounter = showCounters && spinsAdded;
    details->showLaserCounter = showCounters && lasersAdded;
    details->closeButtonOnClick = [] {
        FirebaseHelper::Log("ShopScreenClose");
        if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
    };
    Show(details);
    FirebaseHelper::Log("ShopScreenOpen");
}

void UIManager::ShowBubblePassPopup() {
    ProgressManager* progress = ProgressManager::Instance();
    // Decided once for this build of the popup; the branch below fixes the button's action for as
    // long as these details are shown.
    const bool valid = progress != nullptr && progress->GetBubblePassIsValid();
    auto details = std::make_shared<PopupDetails>();
    details->title = "Zezuzo Ziri";
    details->isCloseButtonVisible = true;
    details->symbol = passSymbolLarge;
    details->symbolAnimate = false;
    details->showBubblePassPromo = true;
    const std::string productId = IAPManager::ProductId("bubblepass");
    const std::weak_ptr<PopupDetails> shown = details;
    if (valid) {
        details->message = PassEndsText(progress->GetBubblePassSecondsRemaining());
        details->actionButtonText = "OK";
        // Built for a running pass, "OK" only closes. The message counts
        // down; once the pass has run out, the popup still open is built
        // again as the offer.
        details->actionButtonOnClick = [shown] { ClosePopupIfShowing(shown); };
        // The flag is held through a shared pointer so that copies of this function share it and
        // the const call can still set it. It is set on the first call that finds the pass over;
        // without it every later call before the rebuild would ask for another one.
        details->GetRealtimeMessageText = [shown, rebuildAsked = std::make_shared<bool>(false)] {
            const ProgressManager* now = ProgressManager::Instance();
            const bool stillValid = now != nullptr && now->GetBubblePassIsValid();
            if (!stillValid && !*rebuildAsked) {
                *rebuildAsked = true;
                Helper::PerformWithDelay(kRebuildDelaySeconds, [shown] {
                    UIPopupScript* popup = UIPopupScript::Instance();
                    const auto still = shown.lock();
                    // The player may have closed the popup or opened another during the delay, so
                    // the rebuild happens only if these very details are still showing.
                    // ShowBubblePassPopup then finds the pass invalid and takes the offer branch.
                    if (popup != nullptr && still != nullptr && popup->IsPopupOpen() &&
                        popup->GetCurrentPopupDetails() == still && UIManager::instance != nullptr)
                        UIManager::instance->ShowBubblePassPopup();
                });
            }
            // The condition also guards the pointer, since stillValid is true only when the
            // progress manager exists.
            return PassEndsText(stillValid ? now->GetBubblePassSecondsRemaining() : 0);
        };
    } else {
        details->message = "Get Zezuzo Ziri now!";
        details->actionButtonText = PriceOf(productId);
        details->actionButtonOnClick = [productId, shown] {
            // Success closes the offer and does not turn it into the countdown; the running pass
            // is seen when the popup is next opened.
            Purchase(
                productId,
                [shown] {
                    PlaySuccessFeedback();
                    FirebaseHelper::SetUserPropertyHasValidBubblePass();
                    ClosePopupIfShowing(shown);
                },
                "BubblePassPopup");
        };
    }
    Show(details);
}
