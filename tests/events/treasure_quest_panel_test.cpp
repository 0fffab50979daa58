/*
 * Plays the treasure quest panel inside the real popup and checks where its pillars, pin and chest
 * are as time passes. Each test describes a quest stage through the popup's details, opens the
 * popup, steps the game clock and reads positions from the live objects. Pillar 0 is the start and
 * the pillar with the goal's number carries the chest, so a goal of 4 gives five pillars. The pin
 * moves between pillars by changing its parent, which is why the tests follow the pin object and
 * look up its holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/ui_treasure_quest_panel_script.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_shell_fixture.h"

namespace {

class TreasureQuestPanelTest : public ui_testing::UIShellTest {
  protected:
    TreasureQuestPanelTest() { InitializeScene(); }

    // A stage of `goal` wins at `count`, adding `add`, in a quest of `stages` stages.
    UITreasureQuestPanelScript* Show(int goal, int count, int add, int stages = 3, bool titled = true,
                                     int endTimestamp = 0) {
        auto section = std::make_shared<UIRewardsSequencePanel>();
        if (titled) section->title = "Rewards";
        section->endTimestamp = endTimestamp;
        section->progressItemCount = count;
        section->animateAddToProgressItemCount = add;
        section->progressItemMax = goal;
        section->progressItemSprite = "ui_star_on";
        // The active stage is always the second one, which the title shows as "Stage 2/3".
        section->activeRewardIndex = 1;
        // Stage s gives s + 2 spins, so the quantities 2, 3, 4 differ and the "x3" on the chest
        // can only come from stage index 1.
        for (int s = 0; s < stages; ++s)
            section->rewardItems.push_back(std::make_shared<RewardItem>(RewardStringEnum::Spin, s + 2, "tq"));
        auto details = std::make_shared<PopupDetails>();
        details->title = "Treasure Quest";
        details->treasureQuestRewardsSequence = section;
        popup->ShowPopup(details, 0, 0, 0.4f);
        // One frame runs before the panel is handed out, so the times in the tests count from just
        // after the opening.
        game.Step();
        return popup->treasureQuestPanel->GetComponent<UITreasureQuestPanelScript>();
    }
    static float Y(const UITreasureQuestPillarScript* pillar) { return pillar->container->anchoredPosition().y; }
    // Climbs from the pin through its parents until it meets a pillar's transform, so it works
    // however deep the pin hangs inside the pillar. Gives null when no pillar holds it.
    static const UITreasureQuestPillarScript* PillarHoldingPin(const UITreasureQuestPanelScript* panel,
                                                               const engine::GameObject* pin) {
        for (const UITreasureQuestPillarScript* pillar : panel->itemObjects) {
            for (const engine::Transform* at = pin->transform(); at != nullptr; at = at->parent())
                if (at == pillar->transform()) return pillar;
        }
        return nullptr;
    }
};

TEST_F(TreasureQuestPanelTest, PillarsRiseFromLeftToRightWithThePinOnTheCountAndTheChestLast) {
    const UITreasureQuestPanelScript* panel = Show(4, 1, 0);
    ASSERT_EQ(panel->itemObjects.size(), 5u);
    const std::vector<float> heights{-600, -50, 0, 50, 100};
    // The standing pillars climb by 50 up to 100 under the chest. Pillar 0 would be at -100 by
    // that pattern but starts sunk, as a count of 1 means the pin has already left it.
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const UITreasureQuestPillarScript* pillar = panel->itemObjects[i];
        EXPECT_FLOAT_EQ(Y(pillar), heights[i]) << i;
        EXPECT_EQ(Shown(pillar->pin), i == 1) << i;
        EXPECT_EQ(Shown(pillar->chest->gameObject()), i == 4) << i;
        EXPECT_EQ(Shown(pillar->label), i != 0) << i;
        if (i != 0) {
            EXPECT_EQ(pillar->labelText->text(), std::to_string(i));
        }
    }
    // The chest holds the current stage's reward.
    EXPECT_EQ(panel->itemObjects.back()->chest->multiplier->text(), "x3");
    EXPECT_EQ(panel->groupTitleText->text(), "Stage 2/3");
    EXPECT_FALSE(Shown(panel->groupTimer)) << "no end time, no countdown";
}

TEST_F(TreasureQuestPanelTest, AWinJumpsThePinOnWhileThePillarItLeftSinks) {
    const UITreasureQuestPanelScript* panel = Show(4, 1, 1);
    // Take the pin before time runs: it is this object that moves to pillar 2, and its holder
    // tells where it is.
    engine::GameObject* pin = panel->itemObjects[1]->pin;
    game.StepSeconds(0.45);
    EXPECT_EQ(PillarHoldingPin(panel, pin), panel->itemObjects[1]);
    // About 1.05 s in, the pin already belongs to pillar 2 while pillar 1 has barely begun to
    // sink.
    game.StepSeconds(0.6);
    EXPECT_EQ(PillarHoldingPin(panel, pin), panel->itemObjects[2]);
    EXPECT_GT(Y(panel->itemObjects[1]), -500) << "pillar 1 sinks from 1.0 s to 2.0 s";
    game.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Y(panel->itemObjects[1]), -500);
    EXPECT_FALSE(Shown(panel->itemObjects.back()->chest->highlighter)) << "no treasure yet";
}

TEST_F(TreasureQuestPanelTest, ReachingTheChestHighlightsIt) {
    // Count 2 plus 2 reaches the goal of 4, so the jumps end on the chest pillar.
    const UITreasureQuestPanelScript* panel = Show(4, 2, 2);
    engine::GameObject* pin = panel->itemObjects[2]->pin;
    game.StepSeconds(3.0);
    EXPECT_EQ(PillarHoldingPin(panel, pin), panel->itemObjects[4]);
    // On the chest pillar the pin hangs from the top of the chest, not from the pillar itself.
    EXPECT_EQ(pin->transform()->parent(), panel->itemObjects[4]->chestTop->transform());
    EXPECT_TRUE(Shown(panel->itemObjects.back()->chest->highlighter));
}

TEST_F(TreasureQuestPanelTest, AFailedQuestSinksThePillarAndSendsThePinBackToTheStart) {
    // A negative addition stands for a lost quest: 3 - 3 = 0 sends the pin back to pillar 0.
    const UITreasureQuestPanelScript* panel = Show(4, 3, -3);
    engine::GameObject* pin = panel->itemObjects[3]->pin;
    game.StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Y(panel->itemObjects[3]), 50 - 500);
    // The pin changes its parent before its jump is over, so this tells its destination; the local
    // position at the end of the test shows its arrival.
    EXPECT_EQ(PillarHoldingPin(panel, pin), panel->itemObjects[0]);
    game.StepSeconds(3.0);
    // The pillar that has just sunk and those left earlier must all be back at their resting
    // heights, ready for a new try.
    for (int i = 0; i <= 3; ++i)
        EXPECT_FLOAT_EQ(Y(panel->itemObjects[static_cast<std::size_t>(i)]), UITreasureQuestPanelScript::PillarY(i, 4));
    EXPECT_NEAR(pin->transform()->localPosition().x, 0, 0.01f) << "the pin has jumped onto pillar 0";
}

TEST_F(TreasureQuestPanelTest, ASingleStageOrUntitledQuestShowsNoStageAndAnEndShowsTheCountdown) {
    // One stage with a title, then three stages without one: either condition alone hides the
    // stage line.
    EXPECT_FALSE(Shown(Show(3, 0, 0, 1)->groupTitle));
    EXPECT_FALSE(Shown(Show(3, 0, 0, 3, false)->groupTitle));
    const UITreasureQuestPanelScript* panel = Show(3, 0, 0, 3, true, Helper::getLocalTimeStamp() + 3 * 3600);
    game.StepSeconds(1.0);
    EXPECT_TRUE(Shown(panel->groupTimer));
    // Finding the prefix at position 0 is a starts-with test. The time after it is left out
    // because it changes as the clock runs.
    EXPECT_EQ(panel->groupTimerText->text().rfind("Time Remaining: ", 0), 0u);
}

TEST_F(TreasureQuestPanelTest, TappingAPillarOnlyShowsTheHint) {
    const UITreasureQuestPanelScript* panel = Show(4, 1, 0);
    game.StepSeconds(1.0);
    // Pillar 3 is ahead of the pin on pillar 1. Its height of 50 afterwards shows that a tap
    // neither moves the pillar nor sinks it.
    Tap(panel->itemObjects[3]->container->transform()->children().front()->gameObject());
    const auto* overlay = manager->uiOverlayMessage.Get()->GetComponent<UIOverlayMessageScript>();
    EXPECT_EQ(overlay->text->text(), "<smallcaps>Pass new levels to jump to the next step!</smallcaps>");
    EXPECT_FLOAT_EQ(Y(panel->itemObjects[3]), 50);
}

}  // namespace
