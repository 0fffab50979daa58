/*
 * Shows popup records on a real scene and checks which sections of the popup come up, with what
 * spacing, sizes, positions and handlers. A test fills a PopupDetails, passes it to ShowAndSettle
 * or ShowPopup, then reads the popup's own objects back. Tests that loop over cases reuse one
 * popup within the test, so a later case also proves that what an earlier record switched on is
 * switched off again. Sections gives the names used in the expectations and ShownSections reduces
 * the popup to the names on screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/ui_popup_template.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class PopupSectionsTest : public UIShellTest {
  protected:
    // The scene is built here because the test bodies use popup straight away, with no set-up call
    // of their own.
    PopupSectionsTest() { InitializeScene(); }

    // Every section the build switches, by the name a case expects it under.
    std::vector<std::pair<std::string, engine::GameObject*>> Sections() const {
        // The order of this table is part of the contract: ShownSections keeps it and the cases
        // compare whole vectors. A case has to list its names in this order, which is why "close"
        // comes before "boosters" and "switches" in the expectations. A new section needs a row
        // here, or no case will notice it.
        return {
            {"title", popup->titlePanel},
            {"subtitle", popup->subtitlePanel},
            {"message", popup->message->gameObject()},
            {"messageAbove", popup->messageAbove->gameObject()},
            {"smallPrint", popup->messageSmallPrint->gameObject()},
            {"technicalInfo", popup->technicalInfoPanel},
            {"infoText", popup->infoTextPanel},
            {"championsLeague", popup->championsLeaguePanel},
            {"levelStars", popup->levelInfoPanel},
            {"symbol", popup->symbolPanel},
            {"counters", popup->currencyCounterPanel},
            {"choices", popup->actionChoicePanel},
            {"action", popup->actionButtonPanel},
            {"actionLabel", popup->actionButtonText->gameObject()},
            {"actionCost", popup->actionCostPanel},
            {"secondary", popup->secondaryActionButtonPanel},
            {"negative", popup->negativeActionButtonPanel},
            {"starPower", popup->starPowerPanel},
            {"starPowerTutorial", popup->starPowerTutorialPanel},
            {"drop", popup->dropActionButtonPanel},
            {"close", popup->closeButton->gameObject()},
            {"minimize", popup->minimizeButton->gameObject()},
            {"info", popup->infoButton->gameObject()},
            {"buttonGroup", popup->genericButtonPanel},
            {"switches", popup->genericSwitchPanel},
            {"links", popup->linkPanel},
            {"passPromo", popup->bubblePassPromoPanel},
            {"input", popup->inputPanel},
            {"giftWheel", popup->giftWheelPanel},
            {"progressBar", popup->progressBarPanel},
            {"tickedProgressBar", popup->tickedProgressBarPanel},
            {"boosters", popup->boosterPanel},
            {"symbolList", popup->symbolListPanel},
            {"shop", popup->shopPanel},
            {"spinShop", popup->spinShopPanel},
            {"treasureQuest", popup->treasureQuestPanel},
            {"starRace", popup->starRacePanel},
        };
    }

    std::vector<std::string> ShownSections() const {
        std::vector<std::string> shown;
        // Asks the fixture's Shown for the visibility of an object and keeps the table order, so
        // an unexpected section breaks the comparison just as a missing one does.
        for (const auto& [name, object] : Sections()) {
            if (Shown(object)) shown.push_back(name);
        }
        return shown;
    }
};

// Runs the records through one popup in turn. Comparing the full list of shown names catches both
// a section that fails to appear and one left over from the case before.
TEST_F(PopupSectionsTest, EachSectionShowsExactlyWhenItsFieldIsSet) {
    struct Case {
        const char* name;
        std::function<void(PopupDetails&)> fill;
        std::vector<std::string> shown;
        // Expected top padding of the panel layout: 75 without a title, 175 with one, 275 with a
        // title and the shop marquee. A subtitle adds nothing to it, with or without a title.
        float topPadding;
    };
    const std::vector<Case> cases = {
        {"nothing set", [](PopupDetails&) {}, {"close"}, 75},
        {"title", [](PopupDetails& d) { d.title = "T"; }, {"title", "close"}, 175},
        {"title with marquee", [](PopupDetails& d) {
             d.title = "T";
             // The marquee has no name in the section table, so here it shows only through the
             // extra 100 of padding.
             d.showShopMarquee = true;
         }, {"title", "close"}, 275},
        {"subtitle needs a title", [](PopupDetails& d) { d.subtitle = "S"; }, {"close"}, 75},
        {"title and subtitle", [](PopupDetails& d) {
             d.title = "T";
             d.subtitle = "S";
         }, {"title", "subtitle", "close"}, 175},
        {"texts", [](PopupDetails& d) {
             d.message = "M";
             d.messageAbove = "A";
             d.messageSmallPrint = "P";
             d.technicalInfoText = "X";
             d.infoText = "I";
         }, {"message", "messageAbove", "smallPrint", "technicalInfo", "infoText", "close"}, 75},
        {"realtime message alone", [](PopupDetails& d) { d.GetRealtimeMessageText = [] { return std::string("R"); }; },
         {"message", "close"}, 75},
        {"zero stars and a zero score", [](PopupDetails& d) {
             // Zero is a value, not an absence. Both sections must appear for 0, so a build that
             // tested the number for truth instead of testing whether the field is set would fail
             // here.
             d.levelStars = 0;
             d.championsLeagueHighScore = 0;
         }, {"championsLeague", "levelStars", "close"}, 75},
        {"symbol", [](PopupDetails& d) { d.symbol = "ui_star_on"; }, {"symbol", "close"}, 75},
        {"cost alone shows the action button", [](PopupDetails& d) { d.actionCostText = "$1"; },
         {"action", "actionCost", "close"}, 75},
        {"buttons", [](PopupDetails& d) {
             // With a text and no cost, "actionLabel" shows and "actionCost" does not. The case
             // before is the mirror image: a cost and no text gives the button and its cost
             // without the label.
             d.actionButtonText = "A";
             d.secondaryActionButtonText = "B";
             d.negativeActionButtonText = "C";
             d.dropActionButtonText = "D";
             // The close button is on by default, so this is the one case whose list lacks
             // "close". Minimize is the opposite and has to be asked for.
             d.isCloseButtonVisible = false;
             d.isMinimizeButtonVisible = true;
             // There is no separate flag for the info button: a handler that does nothing is
             // enough to bring it up.
             d.infoButtonOnClick = [] {};
         }, {"action", "actionLabel", "secondary", "negative", "drop", "minimize", "info"}, 75},
        {"choices", [](PopupDetails& d) { d.actionChoiceButtons = std::make_shared<UIActionChoiceButtons>(); },
         {"choices", "close"}, 75},
        {"counters", [](PopupDetails& d) { d.showCoinCounter = true; }, {"counters", "close"}, 75},
        {"star power", [](PopupDetails& d) {
             d.showStarPowerLevelChange = std::make_shared<UIStarPowerLevelChange>();
             // Level 0 counts as set here as well, so the tutorial panel appears.
             d.showStarPowerTutorialWithLevel = 0;
         }, {"starPower", "starPowerTutorial", "close"}, 75},
        {"empty lists hide their sections", [](PopupDetails& d) {
             // These three lists are set but empty, and their sections stay hidden. The rule is
             // not general: an empty booster list, and empty shopItems and spinShopItems further
             // down, do show their panels.
             d.genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{};
             d.symbolListItems = std::vector<UISymbolListItem>{};
             d.shopItemGroups = std::vector<UIShopItemGroup>{};
         }, {"close"}, 75},
        {"an empty booster list still shows its panel", [](PopupDetails& d) {
             d.boosterItems = std::vector<UIBoosterPanelItem>{};
         }, {"close", "boosters"}, 75},
        {"switch texts without symbols", [](PopupDetails& d) {
             // A switch text without a symbol entry to pair with is not enough: with one text and
             // no symbols the whole switch panel stays hidden. The next case adds one symbol and
             // the panel appears.
             d.genericSwitchTexts = std::vector<std::optional<std::string>>{"a"};
             d.genericSwitchSymbols = std::vector<std::optional<std::string>>{};
         }, {"close"}, 75},
        {"content sections", [](PopupDetails& d) {
             // The inner braces make a list of one default item. That single blank entry is what
             // separates this from the empty list above, which hides the section.
             d.genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{{}};
             d.genericSwitchTexts = std::vector<std::optional<std::string>>{"a"};
             d.genericSwitchSymbols = std::vector<std::optional<std::string>>{"ui_symbol_sound"};
             d.linkPanelTexts = std::vector<std::string>{"l"};
             d.showBubblePassPromo = true;
             d.showInputField = true;
             d.giftWheelLayout = std::make_shared<GiftWheelDefinition>();
             d.progressBar = std::make_shared<UIProgressBarPanel>();
             d.tickedProgressBar = std::make_shared<UITickedProgressBarPanel>();
             d.symbolListItems = std::vector<UISymbolListItem>{{}};
             // Left empty on purpose: for these two fields being set is enough, whatever the list
             // holds.
             d.shopItems = std::vector<ShopItem>{};
             d.spinShopItems = std::vector<ShopItem>{};
             d.treasureQuestRewardsSequence = std::make_shared<UIRewardsSequencePanel>();
             d.starRaceRewardsSequence = std::make_shared<UIRewardsSequencePanel>();
         }, {"close", "buttonGroup", "switches", "links", "passPromo", "input", "giftWheel", "progressBar",
             "tickedProgressBar", "symbolList", "shop", "spinShop", "treasureQuest", "starRace"}, 75},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the expectations below share the same lines
        // for the whole table.
        SCOPED_TRACE(c.name);
        auto details = std::make_shared<PopupDetails>();
        c.fill(*details);
        ShowAndSettle(details);
        EXPECT_EQ(ShownSections(), c.shown);
        EXPECT_EQ(popup->popupPanelLayout->padding().top, c.topPadding);
    }
}

// Star k is lit when k is less than the count, so 2 gives on, on, off. A count above three, such
// as 5, lights the three stars there are and must not reach past them.
TEST_F(PopupSectionsTest, LevelStarsFillUpToThree) {
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}}, {5, {true, true, true}}};
    for (const auto& [stars, on] : cases) {
        SCOPED_TRACE(stars);
        auto details = std::make_shared<PopupDetails>();
        details->levelStars = stars;
        ShowAndSettle(details);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(popup->starOn[k]), on[k]);
            // The off image is the exact opposite of the on image, so a slot never shows both or
            // neither.
            EXPECT_EQ(Shown(popup->starOff[k]), !on[k]);
        }
    }
}

// Checks the vertical position of the drop button twice, right after the build and after any
// slide. It rests at -260 with an action button and at -120 without one. With the slide-in it
// starts at 100 and must end at the same -260 as without it.
TEST_F(PopupSectionsTest, TheDropButtonRestsBelowThePanelByWhetherThereIsAnActionButton) {
    struct Case {
        bool withAction;
        bool slideIn;
        float first;
        float rest;
    };
    for (const Case& c : std::vector<Case>{{true, false, -260, -260}, {false, false, -120, -120}, {true, true, 100, -260}}) {
        SCOPED_TRACE(std::to_string(c.withAction) + std::to_string(c.slideIn));
        auto details = std::make_shared<PopupDetails>();
        details->dropActionButtonText = "Drop";
        if (c.withAction) details->actionButtonText = "Go";
        details->dropActionSlideInAnimation = c.slideIn;
        // From the second case on the popup is still open from the previous pass. It is closed and
        // given half a second to finish hiding, because the first position can only be read right
        // after ShowPopup when the popup was hidden before.
        if (popup->IsPopupOpen()) {
            popup->ClosePopup();
            game.StepSeconds(0.5);
        }
        // Shown while hidden, the content is built at once.
        popup->ShowPopup(details, 0, 0, 0.4f);
        auto* rect = popup->dropActionButtonPanel->GetComponent<engine::RectTransform>();
        // Read before the game steps at all, so this is the starting position and not a point
        // along the slide.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.first);
        // Long enough for the slide to end. Without an animation the position must simply not have
        // moved.
        game.StepSeconds(1.2);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.rest);
    }
}

// A record that sets texts but no click handlers still gets working buttons: pressing any of these
// five must hide the popup and switch modal mode off. The popup is shown anew in each pass because
// the press before has closed it.
TEST_F(PopupSectionsTest, ARecordWithoutHandlersClosesThePopupFromEveryButton) {
    for (const char* which : {"action", "secondary", "negative", "drop", "close"}) {
        SCOPED_TRACE(which);
        auto details = std::make_shared<PopupDetails>();
        details->actionButtonText = "A";
        details->secondaryActionButtonText = "B";
        details->negativeActionButtonText = "C";
        details->dropActionButtonText = "D";
        ShowAndSettle(details);
        // Copied into a string so that the comparisons below compare text. Comparing the char
        // pointers would compare addresses.
        const std::string name = which;
        engine::Button* button = name == "action"      ? popup->actionButton
                                 : name == "secondary" ? popup->secondaryActionButton
                                 : name == "negative"  ? popup->negativeActionButton
                                 : name == "drop"      ? popup->dropActionButton
                                                       : popup->closeButton;
        button->onClick().Invoke();
        // Gives the closing time to run before the hidden state is read.
        game.StepSeconds(0.5);
        EXPECT_TRUE(popup->IsPopupSetToHidden());
        EXPECT_FALSE(popup->IsModalModeOn());
    }
}

// The two labels go through the same button in this order on purpose. The long one forces a
// smaller font, and the short one then proves that the build starts again from the full size
// instead of keeping the shrunken one.
TEST_F(PopupSectionsTest, ALongSideButtonLabelShrinksIntoItsButtonAndAShortOneGetsItsSizeBack) {
    struct Case {
        const char* label;
        bool shrunk;
    };
    for (const Case& c : {Case{"Yes, start from level 1234", true}, Case{"No", false}}) {
        SCOPED_TRACE(c.label);
        auto details = std::make_shared<PopupDetails>();
        details->negativeActionButtonText = c.label;
        ShowAndSettle(details);
        engine::Text* label = popup->negativeActionButtonText;
        // The width of the label's own rectangle, which the text has to fit, not the width of the
        // button around it.
        const float room = label->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
        // Half a unit of slack, so that a fit that is off by a fraction does not fail.
        EXPECT_LE(label->preferredWidth(), room + 0.5f);
        // One check for both cases: the long label must end up below the full size, the short one
        // must not.
        EXPECT_EQ(label->fontSize() < UIPopupTemplate::kSideButtonLabelSize, c.shrunk);
    }
}

// Two records are shown one after the other on the same buttons. If a build added its listeners
// without removing the old ones, the press would also run the first record's handler and the
// listener count would grow to two.
TEST_F(PopupSectionsTest, EveryBuildReplacesTheHandlersOfTheLastRecord) {
    int firstRuns = 0;
    int secondRuns = 0;
    auto first = std::make_shared<PopupDetails>();
    first->actionButtonText = "A";
    first->actionButtonOnClick = [&] { ++firstRuns; };
    first->secondaryActionButtonText = "B";
    first->secondaryActionButtonOnClick = [&] { ++firstRuns; };
    ShowAndSettle(first);
    auto second = std::make_shared<PopupDetails>();
    second->actionButtonText = "A";
    second->actionButtonOnClick = [&] { ++secondRuns; };
    // No handler is set for this button. Its count must still be one, so the first record's
    // handler has been replaced by the default one, not merely removed.
    second->secondaryActionButtonText = "B";
    ShowAndSettle(second);
    popup->actionButton->onClick().Invoke();
    EXPECT_EQ(popup->actionButton->onClick().listenerCount(), 1);
    EXPECT_EQ(popup->secondaryActionButton->onClick().listenerCount(), 1);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
}

// Pins down that a build without a title hides the title panel and leaves the rest of the title
// block alone. The marquee, the hard level symbol and the title gradient keep what the titled
// record gave them, so code that reads them must look at the title panel first.
TEST_F(PopupSectionsTest, WithoutATitleTheTitleBlockKeepsWhatTheLastTitledBuildSet) {
    auto titled = std::make_shared<PopupDetails>();
    titled->title = "T";
    titled->showShopMarquee = true;
    titled->showHardLevelVisualization = true;
    ShowAndSettle(titled);
    ShowAndSettle(std::make_shared<PopupDetails>());
    EXPECT_FALSE(Shown(popup->titlePanel));
    // Asks activeSelf, the object's own switch, because the question is what the last build left
    // set and not what can be seen.
    EXPECT_TRUE(popup->shopMarquee->activeSelf());
    EXPECT_TRUE(popup->hardLevelSymbol->activeSelf());
    EXPECT_EQ(popup->titleTextMesh->colorGradient(), popup->titleColorGradientHardLevel);
}

}  // namespace
