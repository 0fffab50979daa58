/*
 * Builds the gallery's pages as plain functions and returns them as one ordered list. A popup page
 * typically fills a PopupDetails record with sample content and passes it to Show, which clears
 * the overlay message and hands the record to the popup script. Message, hint and flight pages
 * have no record: they call CloseAny and then drive UIManager or RewardManager directly. Handlers
 * run later, on a tap, so they own what they capture and look the popup up again.
 */
#include "ui/ui_gallery_pages.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rich_text.h"
#include "events/reward_manager.h"
#include "frame/helper.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"
#include "engine/device/url.h"
#include "screens/prompt_popups.h"
#include "screens/ui_daily_puzzle_script.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_gallery_purchase_pages.h"
#include "ui/ui_manager.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_popup_script.h"

namespace {

using Details = std::shared_ptr<PopupDetails>;

// What the gallery's switches read and flip.
struct SwitchStates {
    bool sound = true;
    bool haptics = false;
    bool colorBlind = true;
};

// The result can be null, so callers test it. Handlers that run later ask again instead of keeping
// the pointer from when the page was built.
UIPopupScript* Popup() {
    return UIPopupScript::Instance();
}

// Each page starts clean: a message of the page before is taken away.
void HideOverlayMessage() {
    // The manager and the handle may both be empty. Only the container is switched off; the
    // message object itself is kept.
    engine::GameObject* overlay = UIManager::instance != nullptr ? UIManager::instance->uiOverlayMessage.Get() : nullptr;
    if (auto* script = overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>() : nullptr) {
        script->container->gameObject()->SetActive(false);
    }
}

void Show(const Details& details) {
    // A popup that is already open is not closed here: ShowPopup gets the new record directly.
    HideOverlayMessage();
    if (UIPopupScript* popup = Popup()) popup->ShowPopup(details, 0, 0, 0.4f);
}

// Clears the stage for a page that does not go through Show. Call it before showing anything new,
// since it would take a fresh message away again.
void CloseAny() {
    HideOverlayMessage();
    UIPopupScript* popup = Popup();
    if (popup != nullptr && popup->IsPopupOpen()) popup->ClosePopup();
    // A gift box left unclaimed on its page would stand over the next one.
    for (UIGiftBoxScript* box : engine::GameObject::FindObjectsOfType<UIGiftBoxScript>())
        engine::Object::Destroy(box->gameObject());
}

// Without a UI manager the message is dropped. Text from outside must be escaped by the caller, as
// InputFieldPage does.
void Overlay(const std::string& text) {
    if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage(text);
}

std::shared_ptr<RewardItem> Reward(const RewardStringEnum& kind, int quantity) {
    return std::make_shared<RewardItem>(kind.StringValue, quantity, "Gallery");
}

void TitleAndMarquee() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Treasure Shop";
    d->showShopMarquee = true;
    d->showTitleLights = true;
    d->subtitle = "Today's special";
    d->symbol = "ui_reward_chest";
    d->symbolMultiplier = "x3";
    d->message = "Three chests full of boosters, ready to open!";
    d->actionButtonText = "Buy";
    // A store price is outside text: escaped before it joins the markup.
    d->actionCostText = engine::EscapeRichText("$4.99");
    d->actionButtonColor = UIColorSpecName::Green;
    Show(d);
}

void MessagesAndStars() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Level 27";
    d->showHardLevelVisualization = true;
    d->messageAbove = "A hard level!";
    d->levelStars = 2;
    d->message = "Clear the board to win. Bounce your shots off the walls to reach the tricky spots.";
    d->messageSmallPrint = "Your best: 12,480 points";
    d->infoText = "Tip: the jewel in the middle is the way to victory.";
    d->actionButtonText = "Play";
    d->showRetrySymbol = true;
    Show(d);
}

// Sets each kind of button at once, but only the main one takes the colour. The name goes into the
// title alone and need not match the enum: Default is shown as "Blue".
void ButtonsPage(UIColorSpecName colour, const char* name) {
    auto d = std::make_shared<PopupDetails>();
    d->title = std::string(name) + " button";
    d->message = "The main button, a second choice and a way out.";
    d->actionButtonText = "Continue";
    d->actionButtonColor = colour;
    d->showVideoSymbol = colour == UIColorSpecName::Magenta;
    d->secondaryActionButtonText = "Maybe later";
    d->negativeActionButtonText = "No thanks";
    d->dropActionButtonText = "Skip level";
    d->dropActionSlideInAnimation = true;
    d->isMinimizeButtonVisible = true;
    d->infoButtonOnClick = [] { Overlay("The info button"); };
    Show(d);
}

void ButtonGroup() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Settings";
    std::vector<UIGenericButtonGroupItem> items;
    // Appends one item and returns a pointer to the stored copy, so a row's extras can be set in
    // the same statement. The pointer is good only until the next call, because push_back may move
    // the items to new storage.
    const auto row = [&](std::string text, std::string symbol, UIColorSpecName colour) {
        UIGenericButtonGroupItem item;
        item.text = std::move(text);
        item.symbol = std::move(symbol);
        item.colorSpecName = colour;
        // Reads item.text because the parameter has been moved from. The handler owns a copy of
        // the label, as item is a local that is gone when the button is tapped.
        item.OnClick = [label = *item.text] { Overlay(label); };
        items.push_back(item);
        return &items.back();
    };
    row("Help", "ui_symbol_help", UIColorSpecName::Default)->isExternalLink = true;
    row("Shop", "ui_symbol_shop", UIColorSpecName::Green)->notificationText = "3";
    row("Leaderboards", "ui_symbol_leaderboard", UIColorSpecName::Yellow);
    row("Follow us", "ui_symbol_social", UIColorSpecName::Pink)->isExternalLink = true;
    row("Notifications", "ui_symbol_notification", UIColorSpecName::Magenta);
    row("Quit level", "ui_symbol_quit", UIColorSpecName::Red);
    d->genericButtonGroupItems = std::move(items);
    Show(d);
}

void Switches() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Options";
    d->message = "Tap a switch to turn it on or off.";
    // The four lists of this page run in parallel: index 1 is the haptic symbol, its text, its
    // getter and its toggle. A new switch needs an entry at the same index in each.
    d->genericSwitchSymbols = std::vector<std::optional<std::string>>{"ui_symbol_sound", "ui_symbol_haptic", "ui_symbol_eye"};
    d->genericSwitchTexts = std::vector<std::optional<std::string>>{"Sound", "Haptics", "Colours"};
    // Shared by the six lambdas, so the state outlives this function and a getter sees what its
    // toggle changed. Each visit makes a new one, with the switches back at their start values.
    auto state = std::make_shared<SwitchStates>();
    d->genericSwitchGetFunctions = std::vector<std::function<bool()>>{
        [state] { return state->sound; }, [state] { return state->haptics; }, [state] { return state->colorBlind; }};
    d->genericSwitchToggleFunctions = std::vector<std::function<void()>>{
        [state] { state->sound = !state->sound; }, [state] { state->haptics = !state->haptics; },
        [state] { state->colorBlind = !state->colorBlind; }};
    d->actionButtonText = "Done";
    Show(d);
}

void InputFieldPage() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Support";
    d->message = "Enter the code our support team sent you.";
    d->showInputField = true;
    d->actionButtonText = "Submit";
    // Reads the field at the moment of the tap. The untouched sample gives "Code 472 058 sent"; an
    // empty field or a missing popup gives "(none)".
    d->actionButtonOnClick = [] {
        UIPopupScript* popup = Popup();
        const std::string typed = popup != nullptr ? popup->inputField->text() : "";
        // Typed text is the player's: escaped before it goes into markup.
        Overlay("Code <b>" + engine::EscapeRichText(typed.empty() ? "(none)" : typed) + "</b> sent");
    };
    Show(d);
    // The field belongs to the popup script, not to the record, so its sample text is set
    // separately, after Show.
    if (UIPopupScript* popup = Popup()) popup->inputField->SetText("472 058");
}

void Ladder() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Weekly Challenge";
    d->message = "Collect stars to climb the ladder.";
    auto ladder = std::make_shared<UIRewardsSequencePanel>();
    ladder->title = "Stage rewards";
    // 3 * 86400 + 5 * 3600 = 277200 seconds ahead, so each visit starts again at 3 days and 5
    // hours.
    ladder->endTimestamp = Helper::getLocalTimeStamp() + 3 * 86400 + 5 * 3600;
    ladder->progressItemCount = 7;
    ladder->progressItemMin = 0;
    ladder->progressItemMax = 20;
    ladder->progressItemSprite = "ui_star_on";
    ladder->activeRewardIndex = 2;
    if (RewardManager::instance != nullptr) {
        // The division is in whole numbers, so the amount rises at every second index: 0 and 1
        // give 100, 2 and 3 give 200, 4 and 5 give 300.
        ladder->rewardItems = RewardManager::instance->GenerateRewardItemSequence(
            "GalleryLadder", 6, [](int i) { return 100 * (1 + i / 2); }, true, -1, true, false);
    }
    d->rewardsSequence = ladder;
    d->actionButtonText = "Let's go";
    Show(d);
}

void Bundle() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Starter Pack";
    d->message = "Everything you need for a flying start.";
    auto bundle = std::make_shared<UIRewardsBundlePanel>();
    bundle->title = "In the pack";
    // 47 * 3600 + 12 * 60 = 169920 seconds ahead, fixed once per visit. The callback subtracts the
    // present time, so ten minutes later it returns 169320. Both readings must use the same clock,
    // or the time zone offset would slip into the countdown.
    const int ends = Helper::getUTCTimeStamp() + 47 * 3600 + 12 * 60;
    bundle->GetSecondsRemaining = [ends] { return ends - Helper::getUTCTimeStamp(); };
    bundle->rewardItems = {Reward(RewardStringEnum::Spin, 3), Reward(RewardStringEnum::Laser, 3),
                           Reward(RewardStringEnum::InfiniteLaser, 1), Reward(RewardStringEnum::Bomb, 2)};
    d->rewardsBundle = bundle;
    d->actionButtonText = "Buy";
    d->actionCostText = engine::EscapeRichText("$2.99");
    Show(d);
}

void ShopRow() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Shop";
    d->showShopMarquee = true;
    d->message = "Stock up on boosters.";
    UIShopItemGroup group;
    group.title = "Super Spins";
    group.subtitle = "Swipe for more";
    const std::vector<std::pair<const char*, const char*>> packs = {
        {"x5", "$0.99"}, {"x10", "$1.99"}, {"x25", "$3.99"}, {"x100", "$9.99"}, {"x300", "$19.99"}};
    for (std::size_t k = 0; k < packs.size(); ++k) {
        UIShopItem item;
        item.displayName = packs[k].first;
        item.price = engine::EscapeRichText(packs[k].second);
        item.symbol = "ui_symbol_spin";
        // Tags go by position: 1 is x10 and 3 is x100, while the other packs have none. Reordering
        // the list changes which pack is tagged.
        if (k == 1) item.tag = "Most Popular";
        if (k == 3) item.tag = "Best Value";
        // The name is copied into the handler, since packs and k are gone when an item is tapped.
        item.OnClickEvent = [name = std::string(packs[k].first)] { Overlay("Picked " + name); };
        group.items.push_back(item);
    }
    group.buttonImageIndex = 0;
    d->shopItemGroups = std::vector<UIShopItemGroup>{group};
    d->showSpinCounter = true;
    d->showLaserCounter = true;
    Show(d);
}

void Chain() {
    std::vector<Details> links;
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"New Bubble", "Ice bubbles need two hits before they pop."},
        {"Bombs", "A bomb clears every bubble around it."},
        {"Ready?", "Now you know it all. Good luck!"}};
    for (const auto& [title, message] : texts) {
        auto d = std::make_shared<PopupDetails>();
        d->title = title;
        d->message = message;
        // Chosen by how many links are already stored, so it must come before push_back: none
        // gives the help symbol, one the bomb, two or more the star.
        d->symbol = links.empty() ? "ui_symbol_help" : links.size() == 1 ? "ui_booster_bomb" : "ui_star_on";
        links.push_back(d);
    }
    if (UIPopupScript* popup = Popup()) popup->ShowPopupChain(links, 0, 0.4f);
}

void Confirmation() {
    auto d = std::make_shared<PopupDetails>();
    d->title = "Quit level?";
    d->levelStars = 2;
    d->message = "Tap the close button to see the warnings.";
    d->symbol = "ui_symbol_quit";
    d->symbolScale = 0.8f;
    UIConfirmationDialog first;
    first.introText = "If you quit now, you lose your progress:";
    first.achievementsString = "2 stars and 4,200 points";
    first.starPowerLevel = 2;
    UIConfirmationDialog second;
    second.introText = "Your unlimited laser stops too!";
    second.showLaserSymbol = true;
    d->closeButtonConfirmationDialogs = std::vector<UIConfirmationDialog>{first, second};
    d->actionButtonText = "Keep playing";
    Show(d);
    // Once the new content is in: the first tap on the close button, which warns.
    Helper::PerformWithDelay(1.0f, [] {
        // Invokes the button's own listeners, so the warning comes up the same way as after a real
        // tap. The popup is looked up when the delay ends, as it may be gone by then.
        if (UIPopupScript* popup = Popup()) popup->closeButton->onClick().Invoke();
    });
}

void OverlayPage() {
    // CloseAny hides the overlay message, so it has to run before the new one is shown.
    CloseAny();
    Overlay("Boosters unlock at level 14!");
}

void HintPage() {
    CloseAny();
    if (UIManager::instance == nullptr) return;
    UIManager::instance->ShowNotification("Bounce off the wall to reach the jewel!", {0.5f, 0.78f, 0}, 4, "tutorial");
    // CloseAny leaves the hand in place; FlyingRewards and GiftBox take it away with
    // RemoveTutorialHand.
    UIManager::instance->PlaceTutorialHand({0.3f, 0.36f, 0}, nullptr, false);
}

void FlyingRewards() {
    CloseAny();
    UIManager* manager = UIManager::instance;
    if (manager == nullptr) return;
    manager->RemoveTutorialHand();
    // Both objects are found by the names that AddCounters gives them in the gallery scene. If
    // either is renamed there, the check below ends the page before anything is granted.
    engine::GameObject* counterObject = engine::GameObject::Find("GalleryCounter");
    auto* counter = counterObject != nullptr ? counterObject->GetComponent<UIDisplayCounterScript>() : nullptr;
    auto* origin = engine::GameObject::Find("GalleryFlightOrigin");
    if (counter == nullptr || origin == nullptr || counter->symbol == nullptr) return;
    constexpr int kItems = 10;
    // Granted first, shown later: the counter holds the ten back and takes
    // them in one by one as the icons land.
    if (ProgressManager* progress = ProgressManager::Instance()) progress->AddToSpinCount(kItems);
    // With 25 spins before the grant the balance is now 35, and the -10 keeps the counter at 25.
    // Ten landings of 1 each bring it to 35. The amounts must cancel out, or the counter would no
    // longer match the balance.
    counter->IncreasePermanently(-kItems);
    // A handle instead of the raw pointer: the icons land later, and the counter may have been
    // destroyed by then.
    const engine::Handle<UIDisplayCounterScript> shown = engine::HandleOf(counter);
    manager->AnimateRewards(
        kItems, manager->spinSymbol, origin->GetComponent<engine::RectTransform>(), counter->symbol->rectTransform(),
        [shown](int) {
            if (UIDisplayCounterScript* c = shown.Get()) c->IncreasePermanently(1);
        },
        [] { Overlay("+10 Super Spins!"); }, 0.25f, std::nullopt, std::nullopt, true);
}

// A gift of three, granted first and then claimed through the gift box: tap
// the box open, the contents land in their grid, the claim button flies
// them into the counters.
void GiftBox() {
    CloseAny();
    RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr || UIManager::instance == nullptr) return;
    UIManager::instance->RemoveTutorialHand();
    const RewardItem gift(RewardStringEnum::Gift.StringValue, 3, "GalleryGift");
    rewards->AddToProgress(gift, "UIGallery");
    // The balance already holds the gift here, so the displayed value is lowered before the claim
    // brings the contents in. All three calls take the same item, which keeps the granted, held
    // back and claimed amounts equal.
    rewards->DecreaseCounterDisplayValue(gift);
    rewards->ClaimReward(gift, [] { Overlay("Gift claimed!"); }, "UIGallery", true, true);
}

// The popup of the second monthly gift of the daily puzzle, as the map shows
// it once the stars have flown in.
void DailyPuzzleGift() {
    std::vector<std::shared_ptr<RewardItem>> gifts;
    // One gift for each index below GetMaxGifts, with its own multiplier. The index also keeps the
    // last arguments apart: GalleryDailyPuzzle_0, GalleryDailyPuzzle_1 and so on.
    for (int i = 0; i < DailyPuzzleHelper::GetMaxGifts(); ++i) {
        gifts.push_back(std::make_shared<RewardItem>(RewardStringEnum::Gift.StringValue,
                                                     DailyPuzzleHelper::GetGiftMultiplier(i),
                                                     "GalleryDailyPuzzle_" + std::to_string(i)));
    }
    const int limit = DailyPuzzleHelper::GetSurplusStarLimit(1, 0);
    Show(UIDailyPuzzleScript::GiftEarnedPopupDetails(6, limit, 1, std::move(gifts)));
}

// The callback given to the prompt pages; its message shows that the tap got through.
void NextStep() {
    Overlay("Next step");
}

// The treasure quest body: a stage of five wins at two, one more won, the
// pin jumps on while the pillar it left sinks into the lava.
void TreasureQuest() {
    auto section = std::make_shared<UIRewardsSequencePanel>();
    section->title = "Rewards";
    section->endTimestamp = Helper::getLocalTimeStamp() + 2 * 86400 + 5 * 3600;
    section->progressItemCount = 2;
    section->animateAddToProgressItemCount = 1;
    section->progressItemMax = 5;
    section->progressItemSprite = "ui_star_on";
    section->activeRewardIndex = 0;
    section->rewardItems = {Reward(RewardStringEnum::Gift, 2), Reward(RewardStringEnum::Spin, 5)};
    auto d = std::make_shared<PopupDetails>();
    d->title = "Treasure Quest";
    d->messageSmallPrint = "Win 5 new levels in a row to find the treasure!";
    d->treasureQuestRewardsSequence = section;
    d->actionButtonText = "Continue";
    Show(d);
}

// The star race body: the first race of three, a day in, the player's rocket
// climbing with two new stars past its rivals.
void StarRace() {
    auto section = std::make_shared<UIRewardsSequencePanel>();
    section->title = "Rewards";
    section->endTimestamp = Helper::getLocalTimeStamp() + 3 * 86400;
    // The restart lies 20 hours back and the end 72 hours ahead, 92 hours in all, of which a
    // little over a fifth has passed.
    section->lastRestartLocalTimestamp = Helper::getLocalTimeStamp() - 20 * 3600;
    section->progressItemCount = 6;
    section->animateAddToProgressItemCount = 3;
    section->progressItemMax = 15;
    section->activeRewardIndex = 0;
    section->rewardItems = {Reward(RewardStringEnum::Spin, 3), Reward(RewardStringEnum::Gift, 2),
                            Reward(RewardStringEnum::Laser, 5)};
    auto d = std::make_shared<PopupDetails>();
    d->title = "Star Race";
    d->starRaceRewardsSequence = section;
    d->actionButtonText = "Continue";
    Show(d);
}

}  // namespace

// Builds a new list on each call. ButtonsPage and the prompt pages are wrapped in lambdas, because
// show takes no arguments.
std::vector<UIGalleryPage> UIGalleryPages::All() {
    std::vector<UIGalleryPage> pages = {
        {"Title and marquee", TitleAndMarquee},
        {"Treasure quest", TreasureQuest},
        {"Star race", StarRace},
        {"Messages and stars", MessagesAndStars},
        {"Green buttons", [] { ButtonsPage(UIColorSpecName::Green, "Green"); }},
        {"Default buttons", [] { ButtonsPage(UIColorSpecName::Default, "Blue"); }},
        {"Red buttons", [] { ButtonsPage(UIColorSpecName::Red, "Red"); }},
        {"Yellow buttons", [] { ButtonsPage(UIColorSpecName::Yellow, "Yellow"); }},
        {"Pink buttons", [] { ButtonsPage(UIColorSpecName::Pink, "Pink"); }},
        {"Magenta buttons", [] { ButtonsPage(UIColorSpecName::Magenta, "Magenta"); }},
        {"Button group", ButtonGroup},
        {"Switches", Switches},
        {"Input field", InputFieldPage},
        {"Reward ladder", Ladder},
        {"Daily puzzle gift", DailyPuzzleGift},
        {"Rating request",
         [] { PromptPopups::ShowRatingRequest(engine::Url::StorePageAddress("com.quillmoor.pomberly"), NextStep); }},
        {"Notification request", [] { Show(PromptPopups::NotificationRequestDetails(NextStep)); }},
        {"Locked map area", [] { Show(PromptPopups::CloudBarrierInfoDetails(false)); }},
        {"Beta testing", [] { Show(PromptPopups::BetaTestingDetails(NextStep)); }},
        {"Paused game", [] { Show(PromptPopups::GamePausedDetails()); }},
        {"Sticker tutorial", [] { Show(PromptPopups::SeasonalEventStickerTutorialDetails("ui_reward_gift")); }},
        {"Reward bundle", Bundle},
        {"Shop row", ShopRow},
        {"Chain of three", Chain},
        {"Confirmation", Confirmation},
        {"Overlay message", OverlayPage},
        {"Hint bubble", HintPage},
        {"Flying rewards", FlyingRewards},
        {"Gift box", GiftBox},
        // Outside a level nothing is at risk, so the popup shows no warnings.
        {"Quit level", [] {
             CloseAny();
             if (UIManager::instance != nullptr) UIManager::instance->ShowQuitLevelPopup();
         }},
    };
    // Appended after the 30 pages above, so the four purchase pages take the indexes 30 to 33.
    // Their entries can be moved because the returned vector is a temporary.
    for (UIGalleryPage& page : UIGalleryPurchasePages()) pages.push_back(std::move(page));
    return pages;
}
