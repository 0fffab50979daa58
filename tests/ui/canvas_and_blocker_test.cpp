/*
 * Checks how the UI manager lays out its canvases for a given screen shape and how it shuts input
 * off. The first two tests feed numbers straight into static formulas and need no scene; the rest
 * run on a fixture with a stepped game, a manager and a popup. Whatever eases, fades or waits is
 * observed by stepping that game and reading the state back through the manager. Blocker tests
 * build the scene in their constructor, while canvas tests set it up themselves, so each can
 * choose its display size or kind of scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_scale_popup_script.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

// At 0.7 the expected match lies on a straight line from 0.15 at 0.61875 to 0.5 at 0.75: 0.15 +
// 0.35 * 0.08125 / 0.13125 = 0.36667. The margin there equals half of 1536 / 0.7 - 2048, about
// 73.14, an expression that reaches 0 at 0.75.
TEST(CanvasRulesTest, MatchAndPlaySceneMarginFollowTheAspect) {
    struct Case {
        // Width divided by height, so a display of 1536 by 2048 has 0.75.
        float aspect;
        float match;
        float margin;
    };
    // At 0.61875 exactly and below, the device margin (0 on a desktop) applies.
    const std::vector<Case> cases = {
        {0.5f, 0, 0},       {0.5625f, 0, 0},      {0.61875f, 0.15f, 0},
        {0.7f, 0.3666667f, 73.142853f}, {0.75f, 0.5f, 0}, {1.0f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_NEAR(UIManager::CanvasMatchForAspect(c.aspect), c.match, 1e-5f);
        EXPECT_NEAR(UIManager::SafeMarginForAspect(c.aspect), c.margin, 1e-3f);
    }
}

// The three results equal 0.95 times the smaller of width / 1536 and height / 2048. For 1080 by
// 2340 the ratios are 0.703 and 1.143, so the width decides and the scale is about 0.668.
TEST(CanvasRulesTest, PopupsScaleByWidthOnTallCanvasesAndByHeightOnWideOnes) {
    EXPECT_FLOAT_EQ(UIScalePopupScript::ScaleFor(1536, 2048), 0.95f);
    EXPECT_FLOAT_EQ(UIScalePopupScript::ScaleFor(1080, 2340), 0.95f * 1080 / 1536);
    EXPECT_FLOAT_EQ(UIScalePopupScript::ScaleFor(2048, 1536), 0.95f * 1536 / 2048);
}

class CanvasTest : public UIShellTest {};

TEST_F(CanvasTest, ASceneGetsItsFiveCanvasesAndThePopupOnTop) {
    InitializeScene();
    struct Expected {
        engine::Canvas* canvas;
        const char* name;
        const char* layer;
        float plane;
    };
    const std::vector<Expected> expected = {
        {manager->uiCanvas.Get(), "UICanvas", "UIDefault", 50},
        {manager->uiCanvasNonscaled.Get(), "UICanvasNonscaled", "UIDefault", 40},
        {manager->uiCanvasPopup.Get(), "UICanvasPopup", "UIPopup", 30},
        {manager->uiCanvasModal.Get(), "uiCanvasModal", "UIPopup", 25},
        {manager->uiCanvasBackground.Get(), "UICanvasBackground", "Default", 20},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        // Ends the test on a null canvas, because the checks below dereference it.
        ASSERT_NE(e.canvas, nullptr);
        EXPECT_EQ(e.canvas->gameObject()->name(), e.name);
        EXPECT_EQ(e.canvas->sortingLayerName(), e.layer);
        EXPECT_FLOAT_EQ(e.canvas->planeDistance(), e.plane);
        EXPECT_EQ(e.canvas->worldCamera(), engine::Camera::main());
    }
    EXPECT_EQ(manager->uiCanvasBackground.Get()->sortingOrder(), -10);
    engine::Transform* popupCanvas = manager->uiCanvasPopup.Get()->transform();
    EXPECT_EQ(popupCanvas->GetChild(popupCanvas->childCount() - 1)->gameObject(), popup->gameObject());
    EXPECT_FALSE(manager->uiBlockerExPopup.Get()->activeSelf());
    EXPECT_TRUE(popup->IsPopupSetToHidden());
    EXPECT_FALSE(popup->popupPanel->gameObject()->activeSelf());
}

TEST_F(CanvasTest, OnlyThePlaySceneGetsTheComputedSafeMargin) {
    engine::Display::SetSize(1536, 2048);  // aspect 0.75: a margin of 0 by the formula, match 0.5
    // At this aspect both kinds of scene give the same numbers; the 0.7 display further down is
    // what tells them apart.
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play);
        manager->InitializeCanvas(play);
        auto* script = manager->GetUICanvas()->GetComponent<UICanvasScript>();
        EXPECT_FLOAT_EQ(script->targetTopSafeMargin, 0);
        EXPECT_FLOAT_EQ(manager->GetUICanvas()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), 0.5f);
    }
    engine::Display::SetSize(700, 1000);  // aspect 0.7
    manager->InitializeCanvas(true);
    // The canvas is fetched again after each InitializeCanvas call, so the test does not depend on
    // the old objects surviving it.
    EXPECT_NEAR(manager->GetUICanvas()->GetComponent<UICanvasScript>()->targetTopSafeMargin, 73.142853f, 1e-3f);
    EXPECT_NEAR(manager->GetUICanvasBackground()->GetComponent<UICanvasScript>()->BottomInset(), 73.142853f, 1e-3f);
    manager->InitializeCanvas(false);
    EXPECT_FLOAT_EQ(manager->GetUICanvas()->GetComponent<UICanvasScript>()->targetTopSafeMargin, 0);
}

TEST_F(CanvasTest, HiddenSafeMarginsEaseOffScreenAndSettle) {
    InitializeScene(true);
    auto* script = manager->GetUICanvas()->GetComponent<UICanvasScript>();
    script->HideEverythingFromSafeMargins();
    // From an inset of 0, the first frame goes a tenth of the way to -750 at the bottom and to 750
    // at the top.
    game.Step();
    // Each frame closes a tenth of the gap.
    EXPECT_NEAR(script->BottomInset(), -75, 1e-3f);
    EXPECT_NEAR(script->TopInset(), 75, 1e-3f);
    EXPECT_FALSE(script->GetIsStatic());
    // After n frames the gap is 750 * 0.9^n, which falls below the tolerance of 3 at about frame
    // 53, well within the 200 allowed.
    ASSERT_TRUE(game.StepUntil([&] { return script->GetIsStatic(); }, 200));
    EXPECT_NEAR(script->BottomInset(), -750, 3);
    EXPECT_NEAR(script->TopInset(), 750, 3);
    const float settled = script->BottomInset();
    game.Step(5);
    EXPECT_FLOAT_EQ(script->BottomInset(), settled);
}

class BlockerTest : public UIShellTest {
  protected:
    BlockerTest() { InitializeScene(); }

    int Blockers() const {
        int count = 0;
        // The comparison adds 0 or 1. A blocker nested under another canvas would not be counted,
        // since just the root canvases are visited.
        for (auto* canvas : engine::Canvas::RootCanvases()) count += canvas->gameObject()->name() == "UIBlocker";
        return count;
    }
};

// Requests are not counted: one false undoes two trues, and a false with no blocker up changes
// nothing.
TEST_F(BlockerTest, TheBlockerIsOneAndGoesWithOneFalse) {
    manager->SetBlocker(true, false);
    manager->SetBlocker(true, false);
    game.Step();
    EXPECT_EQ(Blockers(), 1);
    // It takes every touch, over the UI and the board.
    EXPECT_TRUE(UIManager::IsPointerOverUIObject(manager->uiBlocker.Get()->GetComponent<engine::Canvas>(), {10, 10}));
    manager->SetBlocker(false, false);
    game.Step();
    EXPECT_EQ(Blockers(), 0);
    manager->SetBlocker(false, false);
    game.Step();
    EXPECT_EQ(Blockers(), 0);
}

TEST_F(BlockerTest, AnInvisibleBlockerStillCatchesTouches) {
    manager->SetBlocker(true, true);
    game.Step();
    engine::GameObject* blocker = manager->uiBlocker.Get();
    for (engine::Image* image : blocker->GetComponentsInChildren<engine::Image>(true)) EXPECT_FLOAT_EQ(image->alpha(), 0);
    EXPECT_TRUE(UIManager::IsPointerOverUIObject(blocker->GetComponent<engine::Canvas>(), {270, 480}));
}

TEST_F(BlockerTest, TheUIHoldsTheInputWhileAPopupIsUpOrTheMapStopsScrolling) {
    EXPECT_FALSE(manager->IsUIModeOn());
    auto details = std::make_shared<PopupDetails>();
    ShowAndSettle(details);
    EXPECT_TRUE(manager->IsUIModeOn());
    // The popup has to be gone before the map is made, so that the last check can be true on
    // account of the map alone.
    popup->ClosePopup();
    game.StepSeconds(0.5);
    EXPECT_FALSE(manager->IsUIModeOn());
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapManager>();
    map->isScrollingDisabled = true;
    EXPECT_TRUE(manager->IsUIModeOn());
}

TEST_F(BlockerTest, TheFadeRunsItsActionAtFullCoverAndEndsAfterTheWait) {
    // A value no alpha can have, so an action that did not run fails the check below.
    float alphaAtAction = -1;
    bool completed = false;
    manager->DoOverlayFadeInOutWithAction(
        [&] { alphaAtAction = manager->uiOverlayFadeInOut.Get()->GetComponentInChildren<engine::Image>()->alpha(); },
        [&] { completed = true; }, 0.5f, 0.25f);
    // The checkpoints at 0.3, 0.8 and 1.1 s fit a cover of 0.25 s, a wait of 0.5 s and an uncover
    // of 0.25 s: the action falls before the first, the end at about 1.0 s between the other two.
    game.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(alphaAtAction, 1.0f);
    game.StepSeconds(0.5);
    EXPECT_FALSE(completed);
    game.StepSeconds(0.3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(manager->uiOverlayFadeInOut.Get()->activeSelf());
}

TEST_F(BlockerTest, ASecondUIManagerIsRefusedAndTheFirstStays) {
    auto* second = engine::GameObject::Create("Another")->AddComponent<UIManager>();
    EXPECT_EQ(UIManager::instance, manager);
    // Compares addresses only, so nothing is read through the refused component.
    EXPECT_NE(second, manager);
}

}  // namespace
