/*
 * Checks three overlays that the shell's manager puts on the canvas: a message that rises and
 * fades, a hint bubble and a pointing hand. Each test calls the manager, advances the game by
 * fixed spans of time, then reads the widget's transform, text or active flag. The spans are
 * chosen to fall between or just after animation phases, so changing a duration in a widget means
 * changing them here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/url.h"
#include "ui/ui_notification_script.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_tutorial_hand_script.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class OverlaysTest : public UIShellTest {
  protected:
    OverlaysTest() { InitializeScene(); }

    // Expected positions are worked out from the live canvas size, so the tests hold for whatever
    // resolution the fixture uses.
    engine::Vec2 CanvasSize() const { return manager->GetUICanvas()->rectTransform()->rect().size(); }
};

TEST_F(OverlaysTest, ANewOverlayMessageStartsOverFromScaleZero) {
    manager->ShowOverlayMessage("first");
    game.StepSeconds(1.0);
    auto* overlay = manager->uiOverlayMessage.Get()->GetComponent<UIOverlayMessageScript>();
    EXPECT_GT(overlay->container->localPosition().y, 0);
    manager->ShowOverlayMessage("second");
    // Text, scale and position are read without a step in between, so the restart has to happen
    // inside the call and not on the next frame.
    EXPECT_EQ(overlay->text->text(), "second");
    EXPECT_FLOAT_EQ(overlay->container->localScale().x, 0);
    EXPECT_FLOAT_EQ(overlay->container->localPosition().y, 0);
    // One overlay object per scene, reused.
    EXPECT_EQ(manager->uiOverlayMessage.Get(), overlay->gameObject());
    // Scale in 0.1 s, rise 2.5 s, fade 1 s, then hidden.
    game.StepSeconds(0.15);
    // 0.15 s lies just past the 0.1 s scale-in. The next step brings the total to 2.65 s, after
    // the rise ends at 2.6 s but before the fade is over, and the last one to 3.65 s, past the end
    // at 3.6 s.
    EXPECT_NEAR(overlay->container->localScale().x, 1, 1e-4f);
    game.StepSeconds(2.5);
    EXPECT_NEAR(overlay->container->localPosition().y, 200, 0.5f);
    EXPECT_TRUE(overlay->container->gameObject()->activeSelf());
    game.StepSeconds(1.0);
    EXPECT_FALSE(overlay->container->gameObject()->activeSelf());
    EXPECT_NEAR(overlay->text->alpha(), 0, 1e-4f);
}

TEST_F(OverlaysTest, ALinkThatCannotBeOpenedSaysSoOnScreen) {
    engine::Url::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(engine::Url::Open("https://example.com/help"));
    ASSERT_NE(manager->uiOverlayMessage.Get(), nullptr);
    auto* overlay = manager->uiOverlayMessage.Get()->GetComponent<UIOverlayMessageScript>();
    EXPECT_EQ(overlay->text->text(), UIManager::kLinkNotOpenedMessage);
    // Without the UI shell a failed link tells nobody, and nothing breaks.
    engine::Object::Destroy(manager->gameObject());
    game.Step();
    EXPECT_FALSE(engine::Url::Open("https://example.com/help"));
    // The opener is set through a static function and not on the fixture, so it is put back here.
    engine::Url::Reset();
}

TEST_F(OverlaysTest, AHintPopsTowardsTheMiddleAndAnotherWhileItShowsIsDropped) {
    manager->ShowNotification("Aim here", {0.5f, 0.9f, 0}, 2, "lock");
    auto* hint = manager->uiNotification.Get()->GetComponent<UINotificationScript>();
    // The point is a fraction of the canvas, while local positions count from its centre: 0.9
    // becomes 0.4 of the height above the middle.
    const float startY = (0.9f - 0.5f) * CanvasSize().y;
    EXPECT_NEAR(hint->refPosition.y, startY, 1e-3f);
    EXPECT_TRUE(hint->lockSymbol->activeSelf());
    EXPECT_FALSE(hint->tutorialSymbol->activeSelf());
    game.StepSeconds(0.6);
    const float height = hint->cartoonBubble->gameObject()->GetComponent<engine::RectTransform>()->rect().height;
    EXPECT_NEAR(hint->cartoonBubble->localPosition().y, startY - height, 0.5f);
    EXPECT_NEAR(hint->cartoonBubble->localPosition().x, 0, 0.5f);

    manager->ShowNotification("Other", {0.2f, 0.2f, 0}, 2, "laser");
    EXPECT_EQ(hint->text->text(), "Aim here");
    // This makes 3.1 s since the first hint, well past its 2 s, so the next request is accepted.
    game.StepSeconds(2.5);
    EXPECT_TRUE(hint->isHidden);
    manager->ShowNotification("Now", {0.2f, 0.2f, 0}, 2, "laser");
    EXPECT_EQ(hint->text->text(), "Now");
    EXPECT_TRUE(hint->laserSymbol->activeSelf());
}

TEST_F(OverlaysTest, AHandNearAnEdgeTurnsToPointInwards) {
    // Each row holds a point in canvas fractions and the expected turn in degrees. Along the top,
    // x = 0.5 still gives 0 while x = 0.6 gives 270, so the choice there depends on the side as
    // well as the edge.
    const std::vector<std::pair<engine::Vec2, float>> cases = {
        {{0.1f, 0.1f}, 90}, {{0.9f, 0.9f}, 270}, {{0.5f, 0.5f}, 0}, {{0.1f, 0.9f}, 0}, {{0.9f, 0.1f}, 180},
        {{0.6f, 0.9f}, 270}, {{0.3f, 0.1f}, 90}, {{0.5f, 0.9f}, 0}};
    for (const auto& [point, turn] : cases) {
        SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
        EXPECT_FLOAT_EQ(UITutorialHandScript::AutoRotation(point.x, point.y), turn);
    }
}

TEST_F(OverlaysTest, PlacingAHandReplacesTheOldOneAndRemovingTwiceDoesNothingMore) {
    manager->PlaceTutorialHand({0.25f, 0.75f, 0}, nullptr, true);
    engine::GameObject* first = manager->GetTutorialHand();
    ASSERT_NE(first, nullptr);
    const engine::Vec2 size = CanvasSize();
    EXPECT_NEAR(first->transform()->localPosition().x, -0.25f * size.x, 1e-2f);
    EXPECT_NEAR(first->transform()->localPosition().y, 0.25f * size.y, 1e-2f);
    game.StepSeconds(1.6);
    EXPECT_NEAR(first->transform()->localScale().x, 1, 1e-3f);

    manager->PlaceTutorialHand({0.6f, 0.4f, 0}, nullptr, false);
    engine::GameObject* second = manager->GetTutorialHand();
    EXPECT_NE(second, first);
    game.StepSeconds(0.8);
    EXPECT_EQ(engine::GameObject::Find("UITutorialHand"), second);

    // A handle can be asked whether the object still exists, which a raw pointer cannot once the
    // object is destroyed.
    const engine::Handle<engine::GameObject> secondHandle = second->handle();
    manager->RemoveTutorialHand();
    EXPECT_EQ(manager->GetTutorialHand(), nullptr);
    for (int k = 0; k < 10; ++k) {
        manager->RemoveTutorialHand();
        game.Step();
    }
    // Ten frames are about 0.17 s, so the hand is still on its way out; the repeated removals must
    // not cut that short.
    EXPECT_TRUE(secondHandle.Get() != nullptr);
    game.StepSeconds(0.8);
    EXPECT_EQ(secondHandle.Get(), nullptr);
}

}  // namespace
