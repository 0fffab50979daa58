// The game-over popup of a lost level: an offer to play on with a Super
// Spin (free once, bought, or from the player's stock), or the decline into
// the level-failed flow.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "screens/level_flow_store_calls.h"
#include "services/iap_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInDelaySeconds = 0.6f;
constexpr float kSlideInSeconds = 1.2f;
// Room between the end of the action button's word and the hand's fingertip.
constexpr float kHandBesideLabel = 40;
constexpr const char* kGameOverLocation = "GameOverPopup";
// Catalogue suffixes of the Super Spin products.
constexpr const char* kSingleSpinProduct = "superspingameover";

// Each value decides the popup's text, its button or shop, and what accepting does. The hand is
// placed for TryForFree only.
enum class GameOverOffer { TryForFree, BuyOne, SpinsLeft, BuyAny };

// The order of the tests is the rule. An unused free spin comes before everything, even a stock of
// spins, and the stock is looked at only once spins are unlocked. With the free spin used and
// spins unlocked, a count of 3 gives SpinsLeft and a count of 0 gives BuyAny.
GameOverOffer ChooseOffer(const ProgressManager& progress) {
    if (!progress.GetFreeSuperSpinUsed()) return GameOverOffer::TryForFree;
    if (!progress.IsSpinUnlocked()) return GameOverOffer::BuyOne;
    if (progress.GetSpinCount() > 0) return GameOverOffer::SpinsLeft;
    return GameOverOffer::BuyAny;
}

// Finds the popup at the moment of the call, because the button and store callbacks that use it
// run long after the popup was built.
void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

void PlayPurchaseSound() {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(UIManager::instance->purchaseSound);
}

// Maps 0 to 255 onto 0 to 1 with full opacity: a red of 185 becomes about 0.73.
engine::Color Bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

struct SpinPack {
    const char* displayName;
    // A pointer to a member, so this constant table can name a symbol whose text is read later
    // from the live UIManager.
    std::string UIManager::*symbol;
    const char* product;
    // Null means the pack carries no tag.
    const char* tag;
    // The counters are animated by this number, so it has to match what the product grants.
    int quantity;
};

const SpinPack kSpinPacks[] = {
    {"1", &UIManager::spinPackXS, kSingleSpinProduct, nullptr, 1},
    {"5", &UIManager::spinPackS, "superspin5pack", "Most Popular", 5},
    {"10", &UIManager::spinPackM, "superspin10pack", nullptr, 10},
    {"25", &UIManager::spinPackL, "superspin25pack", "Best Value", 25},
};

// The store grants the spins before the success action runs: the counters
// only count up to what is already stored.
UIShopItemGroup SpinShopGroup(const UIManager& ui, const std::function<void()>& SpinFunction) {
    UIShopItemGroup group;
    group.titleBgColor = Bytes(185, 64, 109);
    group.quantityTextColor = Bytes(255, 123, 172);
    group.buttonImageIndex = 4;
    for (const SpinPack& pack : kSpinPacks) {
        UIShopItem item;
        item.displayName = pack.displayName;
        // Resolves the table's member pointer against the given UIManager.
        item.symbol = ui.*pack.symbol;
        const std::string product = IAPManager::ProductId(pack.product);
        item.price = LevelFlowStoreCalls::GetLocalizedProductPriceString(product);
        if (pack.tag != nullptr) item.tag = pack.tag;
        const int quantity = pack.quantity;
        // Everything is captured by value, since the click comes after this loop and the
        // function's references have ended.
        item.OnClickEvent = [product, quantity, SpinFunction] {
            LevelFlowStoreCalls::PurchaseProduct(
                product,
                [quantity, SpinFunction] {
                    // Buying any pack also plays on at once: SpinFunction runs first, then the
                    // sound and counters, and the popup closes last.
                    if (SpinFunction) SpinFunction();
                    PlayPurchaseSound();
                    if (UIManager* manager = UIManager::instance) {
                        manager->AnimateCounter(manager->uiSpinCounter.Get(), quantity);
                        manager->AnimateCounter(manager->uiSpinButton.Get(), quantity);
                    }
                    ClosePopup();
                },
                kGameOverLocation);
        };
        group.items.push_back(std::move(item));
    }
    return group;
}

}  // namespace

// Chooses the offer once from the saved progress, builds the matching popup and shows it. Every
// way of accepting ends in SpinFunction, which may be empty and is checked each time; the close
// button leads into the level-failed flow instead.
void UIManager::SetGameOver(std::function<void()> SpinFunction, bool isHitTheWall, bool isDailyPuzzle,
                            bool isChampionsLeague) {
    // Clears a hand left by an earlier tutorial before the free offer may place its own.
    RemoveTutorialHand();
    const GameOverOffer offer = ChooseOffer(*ProgressManager::Instance());
    // Daily puzzles and champions-league levels cannot be retried, so declining there leads back
    // to the map.
    const bool showRetryOption = !isDailyPuzzle && !isChampionsLeague;

    auto details = std::make_shared<PopupDetails>();
    details->title = "Oops!";
    details->isCloseButtonVisible = true;
    details->closeButtonConfirmationDialogs = GetLevelConfirmationDialogList();
    details->isMinimizeButtonVisible = true;
    details->isBackgroundTransparent = true;
    details->symbolAnimate = false;
    const std::string hitText = isHitTheWall ? "You hit the wall!" : "You hit the skull!";
    details->messageAbove = hitText;
    // Only the free offer places a hand below, so only its decline has one to take away.
    const bool removeHandOnDecline = offer == GameOverOffer::TryForFree;
    // Captures two plain bools and finds the manager at the click. The false passed at the end
    // marks the level as failed, not quit.
    details->closeButtonOnClick = [showRetryOption, removeHandOnDecline] {
        if (UIManager::instance == nullptr) return;
        if (removeHandOnDecline) UIManager::instance->RemoveTutorialHand();
        UIManager::instance->HandleLevelFailedOrQuit(showRetryOption, false);
    };

    switch (offer) {
        case GameOverOffer::TryForFree:
            details->symbol = spinSymbolLarge;
            details->message = "<color=#3b8f16>Use a Super Spin and Play On?</color>";
            details->actionButtonText = "Free";
            // Plays on first and closes the popup after that; the hand was placed on the popup's
            // label and is removed as well.
            details->actionButtonOnClick = [SpinFunction] {
                if (SpinFunction) SpinFunction();
                ClosePopup();
                if (UIManager::instance != nullptr) UIManager::instance->RemoveTutorialHand();
            };
            break;
        case GameOverOffer::BuyOne:
            details->symbol = spinSymbolLarge;
            details->message = "<color=#3b8f16>Use a Super Spin and play on?</color>";
            details->actionButtonText =
                LevelFlowStoreCalls::GetLocalizedProductPriceString(IAPManager::ProductId(kSingleSpinProduct));
            // The popup is closed only in the success action, so the offer stays up while the
            // purchase runs or if it does not succeed.
            details->actionButtonOnClick = [SpinFunction] {
                LevelFlowStoreCalls::PurchaseProduct(
                    IAPManager::ProductId(kSingleSpinProduct),
                    [SpinFunction] {
                        if (SpinFunction) SpinFunction();
                        PlayPurchaseSound();
                        ClosePopup();
                    },
                    kGameOverLocation);
            };
            break;
        case GameOverOffer::SpinsLeft:
            details->symbol = spinSymbolLarge;
            // The count is read while the popup is being built. With 3 spins the second line reads
            // "You have 3 left".
            details->message = "<color=#3b8f16>Use a Super Spin?</color><color=#6b5d85>\nYou have " +
                               TextForm(ProgressManager::Instance()->GetSpinCount()) + " left</color>";
            details->actionButtonText = "Play On";
            details->actionCostSymbol = spinSymbol;
            details->actionCostText = "1";
            // Does not lower the stock here; the cost of 1 above is only display, and the spending
            // is left to SpinFunction.
            details->actionButtonOnClick = [SpinFunction] {
                if (SpinFunction) SpinFunction();
                ClosePopup();
            };
            break;
        case GameOverOffer::BuyAny:
            // Replaces the plain hit text set above with one that also asks the question, because
            // this offer sets no message of its own. The shop items take the place of a single
            // action button.
            details->messageAbove = hitText + "\n\n<color=#3b8f16>Use a Super Spin and play on?</color>";
            details->showShopMarquee = false;
            details->shopItemGroups = std::vector<UIShopItemGroup>{SpinShopGroup(*this, SpinFunction)};
            break;
    }

    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup == nullptr) return;
    popup->ShowPopup(std::move(details), 0, kSlideInDelaySeconds, kSlideInSeconds);
    // Has to follow ShowPopup, as the hand is measured against the label with its new word. The
    // local offer is tested because details has been moved away by now.
    if (offer == GameOverOffer::TryForFree && popup->actionButtonText != nullptr) {
        // Half the text width reaches the end of a centred word, and the margin is added to that:
        // a width of 80 puts the hand at 80 / 2 + 40 = 80.
        engine::Text* label = popup->actionButtonText;
        PlaceTutorialHand({0.5f, 0.5f, 0}, label->transform(), true);
        // The hand's picture lies right of and below its fingertip: the tip
        // goes just past the word's end, so "Free" stays readable.
        if (engine::GameObject* hand = GetTutorialHand())
            hand->transform()->SetLocalPosition({label->preferredWidth() / 2 + kHandBesideLabel, 0, 0});
    }
}
