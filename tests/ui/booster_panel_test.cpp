/*
 * Shows popups with a row of booster slots, taps the slots and checks both what is drawn and which
 * callbacks ran. Each slot is backed by a FakeBooster: ItemFor wraps it in the callbacks of a
 * UIBoosterPanelItem, ShowSlots puts the items into a popup, and Slots finds the scripts that the
 * panel made from them. The test keeps a pointer to the same FakeBooster, so it can change the
 * state behind a visible slot and count the events. ShowSlots has to come before Slots, which
 * reads the current popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/popup_details.h"
#include "ui/ui_booster_panel_item_script.h"
#include "ui/ui_booster_panel_script.h"
#include "ui/ui_overlay_message_script.h"
#include "ui_shell_fixture.h"

namespace {

// One slot's state, held by the test as the booster definitions hold it in the game.
struct FakeBooster {
    int quantity = 2;
    bool selected = false;
    bool locked = false;
    bool infinity = false;
    int secondsRemaining = 0;
    bool highlight = false;
    // The counters record how often each callback ran, which the selected flag alone cannot show:
    // two selections in a row would look like one.
    int selections = 0;
    int cancellations = 0;
    int purchaseOpenings = 0;
};

// The callbacks share ownership of the booster and read it at each call, so later changes by the
// test are seen. The locked flag is copied here once, so it must be set before the popup is shown.
UIBoosterPanelItem ItemFor(const std::shared_ptr<FakeBooster>& booster) {
    UIBoosterPanelItem item;
    item.GetQuantity = [booster] { return booster->quantity; };
    item.symbol = "ui_booster_bomb";
    item.isLocked = booster->locked;
    item.lockedMessage = "Unlocks after level 14!";
    item.OnSelectionEvent = [booster] {
        ++booster->selections;
        booster->selected = true;
    };
    item.OnSelectionCancelEvent = [booster] {
        ++booster->cancellations;
        booster->selected = false;
    };
    item.IsSelected = [booster] { return booster->selected; };
    item.BoosterPurchasePopup = [booster] { ++booster->purchaseOpenings; };
    item.tutorialText = "Start the level with a Bomb on the board!";
    item.HighlightItem = [booster] { return booster->highlight; };
    item.IsInfinityMode = [booster] { return booster->infinity; };
    item.GetInfinityModeSecondsRemaining = [booster] { return booster->secondsRemaining; };
    return item;
}

class BoosterPanelTest : public ui_testing::UIShellTest {
  protected:
    // The scene has to exist before any test body shows a popup in it.
    BoosterPanelTest() { InitializeScene(); }

    // Shows a popup whose booster row holds one slot per booster.
    void ShowSlots(const std::vector<std::shared_ptr<FakeBooster>>& boosters) {
        auto details = std::make_shared<PopupDetails>();
        details->title = "Level 20";
        details->actionButtonText = "Play";
        std::vector<UIBoosterPanelItem> items;
        // Items keep the order of the boosters, which lets a test match slots[0] with the first
        // booster it passed.
        for (const auto& booster : boosters) items.push_back(ItemFor(booster));
        details->boosterItems = std::move(items);
        ShowAndSettle(details);
    }

    std::vector<UIBoosterPanelItemScript*> Slots() const {
        std::vector<UIBoosterPanelItemScript*> slots;
        auto* row = popup->boosterPanel->GetComponent<UIBoosterPanelScript>();
        for (engine::Transform* child : row->boosterItemSample->transform()->parent()->children()) {
            engine::GameObject* object = child->gameObject();
            // The row also holds the sample object, and slots of an earlier popup can still hang
            // there while they wait to be destroyed. Without this filter a second ShowSlots in one
            // test could count slots that are no longer in use.
            if (object == row->boosterItemSample || !object->activeSelf() || object->destroyRequested())
                continue;
            slots.push_back(object->GetComponent<UIBoosterPanelItemScript>());
        }
        return slots;
    }

    std::string OverlayText() const {
        const engine::GameObject* overlay = manager->uiOverlayMessage.Get();
        // With no message on screen this gives an empty text, so a comparison fails normally
        // instead of following a null pointer.
        return overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>()->text->text() : "";
    }
};

TEST_F(BoosterPanelTest, EachSlotDrawsTheLookOfItsState) {
    struct Case {
        const char* name;
        FakeBooster booster;
        // The rows below fill these flags by position, so their order matters. In each case
        // exactly one of the three backgrounds is shown, and wherever the label is shown exactly
        // one of number, plus, checkmark and infinity sign goes with it.
        bool deactivated, selected, normal, lock, symbol, label, number, plus, checkmark, infinity, timer;
    };
    const std::vector<Case> cases = {
        {"locked",
         {.locked = true},
         true,
         false,
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         false,
         false},
        {"unlimited",
         {.infinity = true, .secondsRemaining = 3700},
         false,
         true,
         false,
         false,
         true,
         true,
         false,
         false,
         false,
         true,
         true},
        {"none owned",
         {.quantity = 0},
         false,
         false,
         true,
         false,
         true,
         true,
         false,
         true,
         false,
         false,
         false},
        {"owned", {.quantity = 2}, false, false, true, false, true, true, true, false, false, false, false},
        {"owned and chosen",
         {.quantity = 2, .selected = true},
         false,
         true,
         false,
         false,
         true,
         true,
         false,
         false,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own copy on the heap, because the callbacks need a shared booster and
        // the table is const.
        ShowSlots({std::make_shared<FakeBooster>(c.booster)});
        const std::vector<UIBoosterPanelItemScript*> slots = Slots();
        // The popups of the earlier cases must not add to the count.
        ASSERT_EQ(slots.size(), 1u);
        const UIBoosterPanelItemScript& slot = *slots.front();
        EXPECT_EQ(Shown(slot.backgroundDeactivated), c.deactivated);
        EXPECT_EQ(Shown(slot.backgroundSelected), c.selected);
        EXPECT_EQ(Shown(slot.background), c.normal);
        EXPECT_EQ(Shown(slot.lockSymbol), c.lock);
        EXPECT_EQ(Shown(slot.symbol->gameObject()), c.symbol);
        EXPECT_EQ(Shown(slot.countLabel), c.label);
        EXPECT_EQ(Shown(slot.countNumber->gameObject()), c.number);
        EXPECT_EQ(Shown(slot.countPlus), c.plus);
        EXPECT_EQ(Shown(slot.countCheckmark), c.checkmark);
        EXPECT_EQ(Shown(slot.countInfinity), c.infinity);
        EXPECT_EQ(Shown(slot.timer), c.timer);
        if (c.number) {
            EXPECT_EQ(slot.countNumber->text(), "2");
        }
        if (c.timer) {
            // 3700 seconds are 1 hour, 1 minute and 40 seconds; beside hours the seconds are
            // dropped. The 90 seconds of a later test come out as 1 m 30 s.
            EXPECT_EQ(slot.timerText->text(), "<smallcaps>1 h 1 m</smallcaps>");
        }
    }
}

TEST_F(BoosterPanelTest, TappingAnOwnedSlotChoosesItAndTappingAgainGivesItBack) {
    auto bomb = std::make_shared<FakeBooster>();
    auto flash = std::make_shared<FakeBooster>();
    ShowSlots({bomb, flash});
    const std::vector<UIBoosterPanelItemScript*> slots = Slots();
    ASSERT_EQ(slots.size(), 2u);

    // Slots are exempt from the double-tap guard: these taps are frames apart.
    Tap(slots[0]->button->gameObject());
    Tap(slots[1]->button->gameObject());
    EXPECT_EQ(bomb->selections, 1);
    EXPECT_EQ(flash->selections, 1);
    // Choosing a slot puts the checkmark in place of the number, although the quantity is
    // unchanged.
    EXPECT_TRUE(Shown(slots[0]->countCheckmark));
    EXPECT_FALSE(Shown(slots[0]->countNumber->gameObject()));

    Tap(slots[0]->button->gameObject());
    // The count stays at 1: the second tap runs the cancel callback instead of selecting again.
    EXPECT_EQ(bomb->selections, 1);
    EXPECT_EQ(bomb->cancellations, 1);
    EXPECT_FALSE(bomb->selected);
    EXPECT_FALSE(Shown(slots[0]->countCheckmark));
    // The number is back at 2, as neither callback touches the quantity.
    EXPECT_EQ(slots[0]->countNumber->text(), "2");
}

TEST_F(BoosterPanelTest, ASlotWithNoneOwnedOpensThePurchaseAndIsNotChosen) {
    auto bomb = std::make_shared<FakeBooster>(FakeBooster{.quantity = 0});
    ShowSlots({bomb});
    Tap(Slots().front()->button->gameObject());
    // With a quantity of 0 the tap goes to the purchase callback instead of the selection.
    EXPECT_EQ(bomb->purchaseOpenings, 1);
    EXPECT_EQ(bomb->selections, 0);
}

TEST_F(BoosterPanelTest, LockedAndUnlimitedSlotsAnswerWithAMessage) {
    ShowSlots({std::make_shared<FakeBooster>(FakeBooster{.locked = true})});
    Tap(Slots().front()->button->gameObject());
    EXPECT_EQ(OverlayText(), "Unlocks after level 14!");

    game.StepSeconds(0.6);
    auto unlimited = std::make_shared<FakeBooster>(FakeBooster{.infinity = true, .secondsRemaining = 90});
    ShowSlots({unlimited});
    Tap(Slots().front()->button->gameObject());
    EXPECT_EQ(OverlayText(), "Unlimited for <smallcaps>1 m 30 s</smallcaps>!");
    // An unlimited booster is drawn as selected without being chosen, so a tap only tells the time
    // left and must not run the selection callback.
    EXPECT_EQ(unlimited->selections, 0);
}

TEST_F(BoosterPanelTest, WhenTheUnlimitedPeriodEndsTheSlotTurnsNormalByItself) {
    auto bomb =
        std::make_shared<FakeBooster>(FakeBooster{.quantity = 4, .infinity = true, .secondsRemaining = 5});
    ShowSlots({bomb});
    // The same script is examined before and after the change, so the slot has to update in place
    // and not be rebuilt.
    UIBoosterPanelItemScript* slot = Slots().front();
    ASSERT_TRUE(Shown(slot->timer));

    // Only the mode is switched off; 5 seconds still remain. The slot must therefore follow
    // IsInfinityMode rather than the timer, and do so within a single step without a tap.
    bomb->infinity = false;
    game.Step();
    EXPECT_FALSE(slot->isInfinityModeOn);
    EXPECT_FALSE(Shown(slot->timer));
    EXPECT_FALSE(Shown(slot->countInfinity));
    EXPECT_TRUE(Shown(slot->countNumber->gameObject()));
    EXPECT_EQ(slot->countNumber->text(), "4");
}

TEST_F(BoosterPanelTest, AHighlightIsRemovedByTheSlotOrByTheCoversContinue) {
    // The highlight can be ended in two ways that share one setup, so both run through the same
    // checks and differ in the tap target and the expected selections.
    for (const bool byCover : {false, true}) {
        SCOPED_TRACE(byCover ? "the cover's Continue" : "the slot");
        game.StepSeconds(0.6);
        auto bomb = std::make_shared<FakeBooster>(FakeBooster{.highlight = true});
        ShowSlots({bomb});
        UIBoosterPanelItemScript* slot = Slots().front();
        ASSERT_TRUE(Shown(slot->arrow));
        ASSERT_TRUE(Shown(slot->backgroundDimmer));
        ASSERT_TRUE(Shown(popup->actionButtonCoverPanel));
        // The cover takes its text from the tutorialText of the highlighted item.
        EXPECT_EQ(popup->actionButtonCoverText->text(), "Start the level with a Bomb on the board!");
        EXPECT_EQ(popup->actionButtonCoverButtonText->text(), "Continue");

        Tap(byCover ? popup->actionButtonCoverButton->gameObject() : slot->button->gameObject());
        // The fake still asks for a highlight at this point, so the arrow and the dimmer must go
        // because of the tap, not because HighlightItem changed.
        EXPECT_FALSE(Shown(slot->arrow));
        EXPECT_FALSE(Shown(slot->backgroundDimmer));
        EXPECT_FALSE(Shown(popup->actionButtonCoverPanel));
        // Continue only dismisses the highlight, while the tap on the slot does its usual work as
        // well.
        EXPECT_EQ(bomb->selections, byCover ? 0 : 1) << "a tap on the slot also chooses it";
    }
}

TEST_F(BoosterPanelTest, WithoutAnOfferedBoosterTheHelpButtonIsHidden) {
    ShowSlots({std::make_shared<FakeBooster>()});
    // An unlocked, owned slot without a highlight is not enough to bring up the help button.
    EXPECT_FALSE(Shown(popup->boosterPanel->GetComponent<UIBoosterPanelScript>()->helpButton->gameObject()));
}

}  // namespace
