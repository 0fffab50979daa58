/*
 * Checks the widgets that a popup builds from the lists and panel records in its PopupDetails:
 * reward ladders and bundles, shop groups, symbol lists, meters, switches, the gift wheel and the
 * clickable reward icon. Most tests show a record with ShowAndSettle, then find the built script
 * through Clones or a panel of the popup and read its objects. Some widgets are cloned again on
 * each build, so a script pointer belongs to one build and has to be fetched again after the next.
 * Values that change on screen are fed through variables captured by reference, which a test
 * alters between frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/ui/canvas_group.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "screens/ui_gift_wheel_sector_script.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_rewards_bundle_panel_script.h"
#include "ui/ui_rewards_sequence_item_script.h"
#include "ui/ui_rewards_sequence_panel_script.h"
#include "ui/ui_shop_item_group_script.h"
#include "ui/ui_symbol_list_item_script.h"
#include "ui/ui_symbol_list_script.h"
#include "ui/ui_ticked_progress_bar_panel_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_message_panel_script.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class PopupWidgetsTest : public UIShellTest {
  protected:
    // Gives levels 1 to 30 three stars before a test runs, so the widgets are built against a
    // player with progress and not a blank one.
    PopupWidgetsTest() {
        InitializeScene();
        ProgressManager* progress = ProgressManager::Instance();
        for (int level = 1; level <= 30; ++level) progress->ForceStarProgress(level, 3);
    }

    // Finds the scripts of type T on the direct children of the popup panel, in child order, so
    // element 0 is the one nearest the top of the child list. Anything nested deeper is not found.
    template <class T>
    std::vector<T*> Clones() const {
        std::vector<T*> found;
        for (engine::Transform* child : popup->popupPanel->transform()->children()) {
            // An object whose destruction was requested can still be in the child list. Skipping
            // it keeps the clones of the last build out of the counts.
            if (auto* script = child->gameObject()->GetComponent<T>(); script && !child->gameObject()->destroyRequested()) {
                found.push_back(script);
            }
        }
        return found;
    }

    // The place among the siblings. Two of these can only be compared for objects under the same
    // parent, here the popup panel.
    int IndexOf(const engine::GameObject* object) const { return object->transform()->GetSiblingIndex(); }

    // A plain reward whose quantity doubles as a mark: a test can tell the items apart by their
    // number.
    static std::shared_ptr<RewardItem> Spin(int n) { return std::make_shared<RewardItem>("spin", n, "default"); }
};

// The positions are checked relative to the small print and the message, so the test does not
// depend on how many other sections the panel has. After the small print come the message panel,
// the bundle and the ladder; after the message come the shop groups in the order of the record.
TEST_F(PopupWidgetsTest, ClonedPanelsSitAfterTheSmallPrintAndShopGroupsAfterTheMessage) {
    auto details = std::make_shared<PopupDetails>();
    details->message = "M";
    details->messageSmallPrint = "P";
    details->rewardsSequence = std::make_shared<UIRewardsSequencePanel>();
    details->rewardsBundle = std::make_shared<UIRewardsBundlePanel>();
    // The bundle gets its getter even though this test has no interest in the countdown: zero
    // keeps the timer out of the way.
    details->rewardsBundle->GetSecondsRemaining = [] { return 0; };
    details->messagePanel = std::make_shared<UIMessagePanel>();
    UIShopItemGroup group;
    group.items = {UIShopItem{}};
    details->shopItemGroups = std::vector<UIShopItemGroup>{group, group};
    ShowAndSettle(details);

    const int smallPrint = IndexOf(popup->messageSmallPrint->gameObject());
    // Asserted, not expected, because the next line indexes the first element and would read past
    // an empty vector.
    ASSERT_EQ(Clones<UIMessagePanelScript>().size(), 1u);
    EXPECT_EQ(IndexOf(Clones<UIMessagePanelScript>()[0]->gameObject()), smallPrint + 1);
    EXPECT_EQ(IndexOf(Clones<UIRewardsBundlePanelScript>()[0]->gameObject()), smallPrint + 2);
    EXPECT_EQ(IndexOf(Clones<UIRewardsSequencePanelScript>()[0]->gameObject()), smallPrint + 3);
    const auto groups = Clones<UIShopItemGroupScript>();
    ASSERT_EQ(groups.size(), 2u);
    const int message = IndexOf(popup->message->gameObject());
    EXPECT_EQ(IndexOf(groups[0]->gameObject()), message + 1);
    EXPECT_EQ(IndexOf(groups[1]->gameObject()), message + 2);

    // A popup without them leaves none behind; showing the first again builds fresh ones.
    ShowAndSettle(std::make_shared<PopupDetails>());
    EXPECT_TRUE(Clones<UIShopItemGroupScript>().empty());
    EXPECT_TRUE(Clones<UIRewardsSequencePanelScript>().empty());
    // The same record is used again, so it has to survive its first showing unchanged: two groups
    // again, not none and not four.
    ShowAndSettle(details);
    EXPECT_EQ(Clones<UIShopItemGroupScript>().size(), 2u);
    EXPECT_NE(Clones<UIShopItemGroupScript>()[0], groups[0]);
}

// The active index splits the stages: those before it are done, the one at it is in progress,
// those after it are locked. With index 1 of three that gives done, in progress, locked. An index
// outside the list is valid too: -1 leaves them all locked and 5 leaves them all done.
TEST_F(PopupWidgetsTest, LadderStagesShowDoneInProgressAndToCome) {
    struct Case {
        int active;
        std::vector<const char*> states;  // d: done, p: in progress, l: locked
    };
    for (const Case& c : std::vector<Case>{{1, {"d", "p", "l"}}, {-1, {"l", "l", "l"}}, {5, {"d", "d", "d"}}}) {
        SCOPED_TRACE(c.active);
        auto ladder = std::make_shared<UIRewardsSequencePanel>();
        ladder->rewardItems = {Spin(1), Spin(2), Spin(3)};
        ladder->activeRewardIndex = c.active;
        // The count lies below the minimum on purpose. The text still reads "5 / 20", without the
        // minimum, while the meter must stop at 0 instead of going negative: (5 - 10) / (20 - 10)
        // would be -0.5.
        ladder->progressItemCount = 5;
        ladder->progressItemMin = 10;
        ladder->progressItemMax = 20;
        auto details = std::make_shared<PopupDetails>();
        details->rewardsSequence = ladder;
        ShowAndSettle(details);
        const auto* panel = Clones<UIRewardsSequencePanelScript>().at(0);
        ASSERT_EQ(panel->itemObjects.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const auto* stage = panel->itemObjects[i]->GetComponent<UIRewardsSequenceItemScript>();
            const std::string state = c.states[i];
            EXPECT_EQ(stage->statusCheckmarkSymbol->activeSelf(), state == "d");
            EXPECT_EQ(stage->statusProgressBar->activeSelf(), state == "p");
            EXPECT_EQ(stage->statusLockSymbol->activeSelf(), state == "l");
            // A finished stage shows the checkmark in place of its reward icon; the other two
            // states keep the icon.
            EXPECT_EQ(stage->itemSymbol->gameObject()->activeSelf(), state != "d");
            // The line joins a stage to the next one, so the last of the three has none.
            EXPECT_EQ(stage->horizontalLine->activeSelf(), i < 2);
            if (state == "p") {
                EXPECT_EQ(stage->progressText->text(), "5 / 20");
                EXPECT_FLOAT_EQ(stage->progressMeter->anchorMax().x, 0);
            }
        }
        // The second stage was made with Spin(2), and its multiplier text is set whatever state
        // the stage is in.
        EXPECT_EQ(panel->itemObjects[1]->GetComponent<UIRewardsSequenceItemScript>()->itemMultiplier->text(), "x2");
    }
}

// The end time decides between two headings that exclude each other: 0 means no end and shows the
// subtitle, any other value shows the timer, even when that moment has already passed.
TEST_F(PopupWidgetsTest, ALadderShowsItsSubtitleWithoutAnEndAndFinishedAfterIt) {
    // No end, five seconds ago, and an hour and a minute ahead. The extra minute keeps the
    // remaining time above one hour while the popup settles, so the text still begins with "1 h".
    for (const int end : {0, Helper::getLocalTimeStamp() - 5, Helper::getLocalTimeStamp() + 3600 + 60}) {
        SCOPED_TRACE(end);
        auto ladder = std::make_shared<UIRewardsSequencePanel>();
        ladder->subtitle = "Sub";
        ladder->endTimestamp = end;
        ladder->rewardItems = {Spin(1)};
        auto details = std::make_shared<PopupDetails>();
        details->rewardsSequence = ladder;
        ShowAndSettle(details);
        const auto* panel = Clones<UIRewardsSequencePanelScript>().at(0);
        EXPECT_EQ(panel->groupSubtitle->activeSelf(), end == 0);
        EXPECT_EQ(panel->groupTimer->activeSelf(), end != 0);
        if (end != 0 && end < Helper::getLocalTimeStamp()) {
            EXPECT_EQ(panel->groupTimerText->text(), "Time Remaining: Finished");
        }
        if (end > Helper::getLocalTimeStamp()) {
            // A search that finds the text at position 0 means "starts with". The minutes after it
            // are left out because they depend on how much time has passed.
            EXPECT_EQ(panel->groupTimerText->text().rfind("Time Remaining: <smallcaps>1 h", 0), 0u);
        }
    }
}

// Whether a bundle has a countdown is decided once, when it is built. The getter reads a variable
// of the test, so the remaining time can be changed under a bundle that is already on screen.
TEST_F(PopupWidgetsTest, ABundleWhoseCountdownWasOverWhenBuiltNeverShowsOne) {
    int seconds = 0;
    auto bundle = std::make_shared<UIRewardsBundlePanel>();
    bundle->GetSecondsRemaining = [&] { return seconds; };
    bundle->rewardItems = {Spin(3), std::make_shared<RewardItem>("laser", 2, "default")};
    auto details = std::make_shared<PopupDetails>();
    details->rewardsBundle = bundle;
    ShowAndSettle(details);
    const auto* panel = Clones<UIRewardsBundlePanelScript>().at(0);
    // Time that turns up after the build must not bring the timer out: the bundle was built at 0,
    // and a few frames with 500 leave it hidden.
    seconds = 500;
    game.Step(3);
    EXPECT_FALSE(panel->groupTimer->activeSelf());
    EXPECT_EQ(panel->itemObjects.size(), 2u);

    // Building the same record again, now with 500 left, does show the timer.
    ShowAndSettle(details);
    const auto* rebuilt = Clones<UIRewardsBundlePanelScript>().at(0);
    EXPECT_TRUE(rebuilt->groupTimer->activeSelf());
    // Running out while on screen is a different case from being over at the start: the timer
    // stays and its text turns to "Finished" on the next frame.
    seconds = 0;
    game.Step();
    EXPECT_EQ(rebuilt->groupTimerText->text(), "Time Remaining: Finished");
}

// Two rules of a shop group. Scrolling is off with four items and on with five, so the pair tests
// both sides of the limit. A group without a title drops its heading and takes the compact size.
TEST_F(PopupWidgetsTest, ShopGroupsScrollFromFiveItemsAndGoCompactWithoutATitle) {
    for (const int items : {4, 5}) {
        SCOPED_TRACE(items);
        UIShopItemGroup group;
        group.title = "Spins";
        // Default items are enough, as only their number matters here.
        group.items.resize(static_cast<std::size_t>(items));
        auto details = std::make_shared<PopupDetails>();
        details->shopItemGroups = std::vector<UIShopItemGroup>{group};
        ShowAndSettle(details);
        const auto* shown = Clones<UIShopItemGroupScript>().at(0);
        EXPECT_EQ(shown->scrollRect->enabled(), items == 5);
        // The all-zero heading colour keeps the template's.
        EXPECT_EQ(shown->groupTitleImage->color(), engine::Color::White());
    }
    UIShopItemGroup compact;
    compact.items.resize(2);
    auto details = std::make_shared<PopupDetails>();
    details->shopItemGroups = std::vector<UIShopItemGroup>{compact};
    ShowAndSettle(details);
    const auto* shown = Clones<UIShopItemGroupScript>().at(0);
    EXPECT_FALSE(shown->groupTitle->activeSelf());
    // The height is set in two places, the layout element of the group and the scroll area inside
    // it. Both have to agree on 600, or the panel would reserve a different height from the one
    // drawn.
    EXPECT_FLOAT_EQ(shown->GetComponent<engine::LayoutElement>()->minSize(engine::Axis::Vertical), 600);
    EXPECT_EQ(shown->scrollRect->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{1300, 600}));
}

// At most one row is open at a time. Opening row 3 closes row 2, and calling ExpandItem on the row
// that is already open closes it, which leaves none open.
TEST_F(PopupWidgetsTest, SymbolListRowsOpenLikeAnAccordion) {
    auto details = std::make_shared<PopupDetails>();
    details->symbolListItems = std::vector<UISymbolListItem>(4);
    ShowAndSettle(details);
    auto* list = popup->symbolListPanel->GetComponent<UISymbolListScript>();
    // Collects the live rows. The list keeps its sample row among the children, so that one is
    // left out, as are rows waiting to be destroyed; otherwise four items would give five rows or
    // more.
    const auto rows = [&] {
        std::vector<UISymbolListItemScript*> found;
        for (auto* row : popup->symbolListPanel->GetComponentsInChildren<UISymbolListItemScript>())
            if (row->gameObject() != list->sample && !row->gameObject()->destroyRequested()) found.push_back(row);
        return found;
    };
    ASSERT_EQ(rows().size(), 4u);
    // A row counts as open only when its flag and its visible description agree, so a flag that
    // changes without the text following it is caught.
    const auto open = [&] {
        std::vector<bool> states;
        for (auto* row : rows()) states.push_back(row->isExpanded && row->description->gameObject()->activeSelf());
        return states;
    };
    list->ExpandItem(2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true, false}));
    list->ExpandItem(3);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, true}));
    list->ExpandItem(3);
    EXPECT_EQ(open(), (std::vector<bool>(4, false)));
    // Lets the last arrow turn end. The check below adds 0.5 before taking the remainder by 90, so
    // an angle a hair under a quarter turn, say 89.995, gives 0.495 and passes. Without the shift
    // it would give 89.995 and look far off.
    game.StepSeconds(0.3);
    // Every turn is finished before the next, so the arrows end on quarter turns.
    for (auto* row : rows()) EXPECT_NEAR(std::fmod(row->expandArrow->transform()->localEulerZ() + 0.5f, 90.0f), 0.5f, 0.01f);
}

// The table fixes the index for ticks at 5, 10 and 20. A count on a tick gives that tick, and 7,
// which lies between the first two, gives index 1, the tick at 10. Below the first tick, as with
// 3, or beyond the last, as with 25, the result is -1 for no highlight.
TEST_F(PopupWidgetsTest, TheTickTheCountReachedLastIsHighlighted) {
    const std::vector<int> ticks = {5, 10, 20};
    const std::vector<std::pair<int, int>> cases = {{5, 0}, {7, 1}, {10, 1}, {20, 2}, {3, -1}, {25, -1}};
    for (const auto& [count, highlighted] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(UITickedProgressBarPanelScript::HighlightedTick(ticks, count), highlighted);
    }
    auto bar = std::make_shared<UITickedProgressBarPanel>();
    bar->progressItemCount = 7;
    // With a count of 7 the meter is filled to 7 / 20 = 0.35.
    bar->progressItemMax = 20;
    bar->tickPositions = ticks;
    bar->tickLabelTexts = {"a", "b", "c"};
    auto details = std::make_shared<PopupDetails>();
    details->tickedProgressBar = bar;
    ShowAndSettle(details);
    auto* script = popup->tickedProgressBarPanel->GetComponent<UITickedProgressBarPanelScript>();
    EXPECT_EQ(script->progressText->text(), "7 / 20");
    EXPECT_FLOAT_EQ(script->progressMeter->anchorMax().x, 0.35f);
}

// MeterFill takes the count, the minimum and the maximum. When the last two are equal there is no
// range to divide by, so the result is 0 below that value and 1 from it on: 5 of 10..10 gives 0, 3
// of 0..0 gives 1. With a real range 15 in 10..20 gives 5 / 10 = 0.5, and 25 is held at 1.
TEST_F(PopupWidgetsTest, MetersNeverDivideByZero) {
    EXPECT_FLOAT_EQ(UIExtensions::MeterFill(5, 10, 10), 0);
    EXPECT_FLOAT_EQ(UIExtensions::MeterFill(10, 10, 10), 1);
    EXPECT_FLOAT_EQ(UIExtensions::MeterFill(3, 0, 0), 1);
    EXPECT_FLOAT_EQ(UIExtensions::MeterFill(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(UIExtensions::MeterFill(25, 10, 20), 1);
}

// The popup keeps no state of its own for a switch that this test could set: the getters read the
// states vector and the toggles flip it, so the pictures can only be right if the getters are
// asked again after a press.
TEST_F(PopupWidgetsTest, SwitchesAreDrawnFromTheirGetters) {
    std::vector<bool> states = {true, false};
    auto details = std::make_shared<PopupDetails>();
    details->genericSwitchSymbols = std::vector<std::optional<std::string>>{"ui_symbol_sound", "ui_symbol_eye"};
    // The missing text belongs to the second switch. Its label must be hidden while the switch
    // itself stays, since its symbol is set.
    details->genericSwitchTexts = std::vector<std::optional<std::string>>{"Sound", std::nullopt};
    // An element of a vector of bool is a proxy object and not a bool. The cast makes the lambda
    // return the value itself instead of a proxy that refers into the vector.
    details->genericSwitchGetFunctions =
        std::vector<std::function<bool()>>{[&] { return static_cast<bool>(states[0]); }, [&] { return static_cast<bool>(states[1]); }};
    details->genericSwitchToggleFunctions = std::vector<std::function<void()>>{[&] { states[0] = !states[0]; },
                                                                               [&] { states[1] = !states[1]; }};
    ShowAndSettle(details);
    EXPECT_FLOAT_EQ(popup->genericSwitchSymbols[0]->color().r, 1);
    EXPECT_FLOAT_EQ(popup->genericSwitchSymbols[1]->color().r, 0.5f);
    EXPECT_FALSE(popup->genericSwitchOffSymbols[0]->activeSelf());
    EXPECT_TRUE(popup->genericSwitchOffSymbols[1]->activeSelf());
    EXPECT_FALSE(popup->genericSwitchTexts[1]->gameObject()->activeSelf());
    // Only two switches are described, so the third button the popup owns has to be put away.
    EXPECT_FALSE(popup->genericSwitchButtons[2]->gameObject()->activeSelf());
    popup->genericSwitchButtons[0]->onClick().Invoke();
    // Checked without a frame in between: the press itself runs the toggle and redraws the switch,
    // from full colour to half.
    EXPECT_FLOAT_EQ(popup->genericSwitchSymbols[0]->color().r, 0.5f);
    EXPECT_TRUE(popup->genericSwitchOffButtons[0]->activeSelf());
}

// A press on the wheel runs the action handler of the record, counted in spins. A lock text takes
// the press away. Without it the first press counts and further presses do not, until the popup is
// built again.
TEST_F(PopupWidgetsTest, ALockedWheelCannotSpinAndASpinnableOneSpinsOncePerBuild) {
    int spins = 0;
    auto wheel = std::make_shared<GiftWheelDefinition>();
    // The quantities alternate between 1 and 3, so that neighbouring sectors differ: the banner is
    // hidden for a single item and shown for several.
    for (int i = 0; i < 8; ++i) wheel->sectors.push_back(Spin(i % 2 == 0 ? 1 : 3));
    auto locked = std::make_shared<PopupDetails>();
    locked->giftWheelLayout = wheel;
    locked->giftWheelLockText = "5 h";
    locked->actionButtonText = "Spin";
    locked->actionButtonOnClick = [&] { ++spins; };
    ShowAndSettle(locked);
    EXPECT_FALSE(popup->wheel->HasPointerDownAction());
    EXPECT_FALSE(Shown(popup->pointer));
    EXPECT_TRUE(Shown(popup->wheelLock));
    EXPECT_FLOAT_EQ(popup->wheel->transform()->localEulerZ(), 22.5f);
    EXPECT_FLOAT_EQ(popup->wheel->sectors[0]->gameObject()->GetComponentInChildren<engine::CanvasGroup>()->alpha(), 0.4f);
    EXPECT_FALSE(popup->wheel->sectors[0]->banner->activeSelf());
    EXPECT_TRUE(popup->wheel->sectors[1]->banner->activeSelf());
    // Pressing a locked wheel has to be harmless even though the record does carry a handler for
    // the action button.
    popup->wheel->OnPointerDown({});
    EXPECT_EQ(spins, 0);

    // A copy of the record, with its handler and the shared wheel definition, so the lock text is
    // the only difference between the two.
    auto spinnable = std::make_shared<PopupDetails>(*locked);
    spinnable->giftWheelLockText.reset();
    ShowAndSettle(spinnable);
    EXPECT_TRUE(Shown(popup->pointer));
    popup->wheel->OnPointerDown({});
    // The second press arrives while the wheel is already used up and must not be counted.
    popup->wheel->OnPointerDown({});
    EXPECT_EQ(spins, 1);
    // A new build makes the wheel ready again, even with the very same record.
    ShowAndSettle(spinnable);
    popup->wheel->OnPointerDown({});
    EXPECT_EQ(spins, 2);
}

// Sets up the icon directly from its template, outside any popup, and then uses the same object
// for two rewards. A wrapped reward gets a bubble that a click opens and another click closes; a
// plain reward gets a multiplier and no bubble.
TEST_F(PopupWidgetsTest, AWrappedRewardIconOpensABubbleOfItsContents) {
    engine::GameObject* object = engine::Templates::Instantiate("UIClickableRewardItem", manager->GetUICanvas()->transform());
    auto* icon = object->GetComponent<UIClickableRewardItemScript>();
    const RewardItem gift("gift", 3, "BubbleSeed");
    icon->Setup(gift, true);
    // The expected contents come from the reward manager, so the test follows the definition of
    // the gift and does not repeat it.
    const RewardItemGroup contents = RewardManager::instance->GetRewardContents(gift);
    int rows = 0;
    for (engine::Transform* child : icon->contentBubble->transform()->children()) {
        // Adds 1 for a row that is active and not about to be destroyed, and 0 otherwise. Inactive
        // children of the bubble are therefore not taken for contents.
        rows += child->gameObject()->activeSelf() && !child->gameObject()->destroyRequested();
    }
    EXPECT_EQ(rows, static_cast<int>(contents.rewardItems->size()));
    // The gift has a quantity of 3, yet no multiplier is shown for it.
    EXPECT_FALSE(icon->multiplier->gameObject()->activeSelf());
    icon->button->onClick().Invoke();
    // The bubble opens and closes by scaling, so the scale is read only after the animation has
    // had time to end: 1 when open, 0 when closed.
    game.StepSeconds(0.3);
    EXPECT_NEAR(icon->contentBubble->transform()->localScale().x, 1, 1e-3f);
    icon->button->onClick().Invoke();
    game.StepSeconds(0.3);
    EXPECT_NEAR(icon->contentBubble->transform()->localScale().x, 0, 1e-3f);

    // The second Setup has to undo the first: the bubble goes away and the multiplier, hidden for
    // the gift, comes back.
    icon->Setup(RewardItem("spin", 2, "default"), true);
    EXPECT_FALSE(icon->contentBubble->activeSelf());
    EXPECT_EQ(icon->multiplier->text(), "x2");
}

}  // namespace
