/*
 * Follows the gift box from its opening to the claim: the earliest tap, the flight of the
 * contents, the title, the tweens and the lock on map scrolling. Open shows a box through the UI
 * manager and counts claims; TapScreen opens it, and the tests step the game to measure when
 * things happen. A new box replaces the one before, so a pointer from an earlier Open must not be
 * used after the next one. Most waits of 0.8 seconds are there to get past the 0.75 seconds in
 * which a tap does not yet open the box.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "events/reward_manager.h"
#include "map/map_manager.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class GiftBoxScreenTest : public UIShellTest {
  protected:
    // Builds the scene and a map manager before each test, because the box switches the map's
    // scrolling off and on.
    GiftBoxScreenTest() {
        InitializeScene();
        map = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    }

    static RewardItemGroup Group(const std::vector<const RewardStringEnum*>& kinds) {
        RewardItemGroup group;
        // The list is optional and starts without a value, so it has to be created before anything
        // can be added.
        group.rewardItems.emplace();
        for (const RewardStringEnum* kind : kinds)
            group.rewardItems->push_back(std::make_shared<RewardItem>(*kind, 1));
        return group;
    }

    // Returns null when no screen came up, as happens without a modal canvas. The callback only
    // counts, so a claim made twice shows as 2.
    UIGiftBoxScript* Open(const std::vector<const RewardStringEnum*>& kinds,
                          const RewardStringEnum& wrapper = RewardStringEnum::Gift) {
        manager->ShowGiftBoxScreen(
            Group(kinds), [this] { ++claims; }, wrapper);
        engine::GameObject* screen = manager->uiGiftBox.Get();
        return screen != nullptr ? screen->GetComponent<UIGiftBoxScript>() : nullptr;
    }

    // Frames until the condition holds; the seconds it took, or -1.
    template <class Condition>
    float SecondsUntil(Condition condition, float limit = 6) {
        // The condition is checked before each step, so one that already holds gives 0 and not a
        // frame's length. For that reason callers test for success with >= 0.
        for (float t = 0; t < limit; t += kFrame) {
            if (condition()) return t;
            game.Step();
        }
        return -1;
    }

    void TapScreen() {
        Pointer(engine::PointerEvent::Kind::Down, {270, 480});
        Pointer(engine::PointerEvent::Kind::Up, {270, 480});
    }

    // An icon has landed when it lies within half a unit of its parent's origin and has its final
    // scale in both x and y. Checking both keeps an icon that is in place but still growing from
    // counting.
    static bool Landed(const engine::GameObject* icon, float scale) {
        const engine::Transform* t = icon->transform();
        return t->localPosition().Length() < 0.5f && std::abs(t->localScale().x - scale) < 1e-3f &&
               std::abs(t->localScale().y - scale) < 1e-3f;
    }

    MapManager* map = nullptr;
    int claims = 0;
};

TEST_F(GiftBoxScreenTest, ATapOpensTheBoxNoEarlierThan750MillisecondsAndNothingElseDoes) {
    UIGiftBoxScript* box = Open({&RewardStringEnum::Spin});
    ASSERT_NE(box, nullptr);
    // The wall clock jumping a day ahead neither opens nor unlocks the box.
    game.clock().SetUtcNow(game.clock().UtcNow() + std::chrono::hours(24));
    // -1 means that five seconds passed without an opening, so neither waiting nor the clock's
    // jump is enough.
    EXPECT_EQ(SecondsUntil([box] { return box->IsOpenRequested(); }, 5), -1);

    box = Open({&RewardStringEnum::Spin});
    // Measured with the engine's real time, not with the clock that was just moved.
    const double shownAt = engine::Time::realtimeSinceStartupAsDouble();
    // A tap at 0.2 seconds is too early but is not lost: the box remembers it and opens at 0.75,
    // give or take two frames.
    game.StepSeconds(0.2);
    TapScreen();
    SecondsUntil([box] { return box->IsOpenRequested(); });
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - shownAt, 0.75, 2 * kFrame);

    // A tap after the guard opens at once.
    box = Open({&RewardStringEnum::Spin});
    game.StepSeconds(1.5);
    EXPECT_FALSE(box->IsOpenRequested());
    TapScreen();
    EXPECT_TRUE(box->IsOpenRequested());
}

TEST_F(GiftBoxScreenTest, ContentsLandInTheirCellsOneTenthApartThenTheClaimButtonComes) {
    struct Case {
        std::vector<const RewardStringEnum*> kinds;
        float endScale;
    };
    // A single item ends at one and a half times its size, while three share the row at normal
    // size.
    const std::vector<Case> cases = {
        {{&RewardStringEnum::Laser}, 1.5f},
        {{&RewardStringEnum::Spin, &RewardStringEnum::Laser, &RewardStringEnum::InfiniteLaser}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds.size());
        UIGiftBoxScript* box = Open(c.kinds);
        ASSERT_EQ(box->rewardItems.size(), c.kinds.size());
        ASSERT_EQ(box->gridTargets.size(), c.kinds.size());
        game.StepSeconds(0.8);
        TapScreen();
        // -1 stands for not landed yet, and only the first frame that meets the condition is kept,
        // so later movement cannot shift the times.
        std::vector<float> landedAt(c.kinds.size(), -1);
        float claimShownAt = -1;
        for (float t = 0; t < 4; t += kFrame) {
            for (std::size_t i = 0; i < landedAt.size(); ++i) {
                if (landedAt[i] < 0 && Landed(box->rewardItems[i], c.endScale)) landedAt[i] = t;
            }
            if (claimShownAt < 0 && box->claimButton->activeSelf()) claimShownAt = t;
            game.Step();
        }
        for (std::size_t i = 0; i < landedAt.size(); ++i) {
            ASSERT_GE(landedAt[i], 0) << i;
            // Each icon sits in the anchor of its own cell.
            EXPECT_EQ(box->rewardItems[i]->transform()->parent(),
                      box->gridTargets[i]->transform()->GetChild(0));
            // The third of three icons has to land 0.2 seconds after the first. Two frames of
            // slack cover the sampling once per frame.
            EXPECT_NEAR(landedAt[i] - landedAt[0], 0.1f * static_cast<float>(i), 2 * kFrame);
        }
        // The button waits for the last icon, not for a fixed time, so its moment depends on the
        // number of items.
        EXPECT_NEAR(claimShownAt, landedAt.back(), 2 * kFrame);
        EXPECT_NEAR(box->claimButton->transform()->localScale().x, 1, 1e-3f);
        // Showing the button must not claim anything by itself.
        EXPECT_EQ(claims, 0);
    }
}

TEST_F(GiftBoxScreenTest, OnlyTheLevelCompletionRewardShowsItsTitleWhichShrinksAwayOnOpening) {
    // The wrapper picks the pictures of the box: a chest uses its own top and bottom sprite,
    // without a title.
    UIGiftBoxScript* gift = Open({&RewardStringEnum::Spin}, RewardStringEnum::Chest);
    EXPECT_FALSE(gift->titlePanel->activeSelf());
    EXPECT_EQ(gift->giftTopImage->sprite(), RewardManager::instance->chestRewardTopSprite);
    EXPECT_EQ(gift->giftBottomImage->sprite(), RewardManager::instance->chestRewardBottomSprite);

    UIGiftBoxScript* bonus = Open({&RewardStringEnum::Spin}, RewardStringEnum::LevelCompletionReward);
    ASSERT_TRUE(bonus->titlePanel->activeSelf());
    EXPECT_EQ(bonus->titleText->text(), "3-Star Bonus!");
    // One second lets the title reach full size and also passes the tap guard, so the tap below
    // opens the box at once.
    game.StepSeconds(1);
    EXPECT_NEAR(bonus->titlePanel->transform()->localScale().x, 1, 1e-3f);
    TapScreen();
    game.StepSeconds(0.3);
    EXPECT_NEAR(bonus->titlePanel->transform()->localScale().x, 0, 1e-3f);
}

TEST_F(GiftBoxScreenTest, ASecondBoxReplacesTheFirstAndItsTweens) {
    UIGiftBoxScript* first = Open({&RewardStringEnum::Spin, &RewardStringEnum::Laser});
    game.StepSeconds(0.8);
    TapScreen();
    game.StepSeconds(1.5);
    // Kept only as an address to build the tween id from; the object is gone after the next box
    // opens and must not be dereferenced. The handle below is what tells whether it still exists.
    const engine::GameObject* firstObject = first->gameObject();
    // Makes sure that tweens are running just before the replacement; otherwise their absence
    // afterwards would prove nothing.
    ASSERT_TRUE(
        engine::TweenManager::Instance().IsTweening(engine::TweenId(static_cast<const void*>(firstObject))));
    const engine::Handle<engine::GameObject> firstHandle = engine::HandleOf(first->gameObject());
    Open({&RewardStringEnum::Laser});
    game.Step();
    EXPECT_EQ(firstHandle.Get(), nullptr);
    EXPECT_FALSE(
        engine::TweenManager::Instance().IsTweening(engine::TweenId(static_cast<const void*>(firstObject))));
}

TEST_F(GiftBoxScreenTest, TheMapStaysStillFromOpeningToTheOneClaim) {
    UIGiftBoxScript* box = Open({&RewardStringEnum::Spin});
    // Scrolling is locked as soon as the box appears, before any tap, and stays so until the
    // claim.
    EXPECT_TRUE(map->isScrollingDisabled);
    game.StepSeconds(0.8);
    TapScreen();
    game.StepSeconds(2);
    ASSERT_TRUE(box->claimButton->activeInHierarchy());
    EXPECT_TRUE(map->isScrollingDisabled);
    Tap(box->claimButton);
    // However often the claim comes, it runs once.
    box->claimButton->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(claims, 1);
    // The claim gives scrolling back and hides the box.
    EXPECT_FALSE(map->isScrollingDisabled);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

// An item with nothing to throw (no icon, or a cell without its anchor) is
// skipped; the claim still comes after the tosses that were made, or at once.
TEST_F(GiftBoxScreenTest, SkippedContentsNeverHoldBackTheClaimButton) {
    struct Case {
        const char* name;
        std::vector<std::size_t> skipped;
    };
    // The last item is the one that would normally bring up the button, and with both gone no toss
    // happens at all. These are the two ways in which the button could be left waiting.
    const std::vector<Case> cases = {{"the last", {1}}, {"all", {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIGiftBoxScript* box = Open({&RewardStringEnum::Spin, &RewardStringEnum::Laser});
        for (const std::size_t i : c.skipped) {
            // Destroyed and set to null, so the slot reads as having no icon. This has to happen
            // before the tap, which starts the tosses.
            engine::Object::Destroy(box->rewardItems[i]);
            box->rewardItems[i] = nullptr;
        }
        game.StepSeconds(0.8);
        TapScreen();
        EXPECT_GE(SecondsUntil([box] { return box->claimButton->activeSelf(); }, 3), 0);
    }
}

TEST_F(GiftBoxScreenTest, TheClaimStopsTheScreensEndlessTweens) {
    UIGiftBoxScript* box = Open({&RewardStringEnum::Spin, &RewardStringEnum::Laser});
    game.StepSeconds(0.8);
    TapScreen();
    game.StepSeconds(2.5);
    ASSERT_TRUE(box->claimButton->activeInHierarchy());
    // The id is taken while the box is alive, and the check before the claim shows that something
    // still runs 2.5 seconds after the tap.
    const engine::TweenId id(static_cast<const void*>(box->gameObject()));
    ASSERT_TRUE(engine::TweenManager::Instance().IsTweening(id));
    Tap(box->claimButton);
    game.Step();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(engine::TweenManager::Instance().IsTweening(id));
}

TEST_F(GiftBoxScreenTest, ALongRowOfContentsLandsOnScreen) {
    const std::vector<const RewardStringEnum*> all = {&RewardStringEnum::Spin,
                                                      &RewardStringEnum::Laser,
                                                      &RewardStringEnum::InfiniteLaser,
                                                      &RewardStringEnum::Bomb,
                                                      &RewardStringEnum::FlashBomb,
                                                      &RewardStringEnum::ColorBomb,
                                                      &RewardStringEnum::InfiniteBomb,
                                                      &RewardStringEnum::InfiniteFlashBomb,
                                                      &RewardStringEnum::InfiniteColorBomb};
    // Takes the first 3, 4 and 9 kinds, so the row grows up to the full list.
    for (const std::size_t n : {3u, 4u, 9u}) {
        SCOPED_TRACE(n);
        UIGiftBoxScript* box = Open({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)});
        game.StepSeconds(0.8);
        TapScreen();
        game.StepSeconds(2.5);
        ASSERT_TRUE(box->claimButton->activeInHierarchy());
        auto* screen = manager->uiCanvasModal.Get()->GetComponent<engine::RectTransform>();
        screen->SyncAncestry();
        const auto edges = screen->GetWorldCorners();
        for (engine::GameObject* icon : box->rewardItems) {
            auto* rect = icon->GetComponent<engine::RectTransform>();
            rect->SyncAncestry();
            const auto corners = rect->GetWorldCorners();
            // Corner 0 gives the left edge and corner 2 the right one. Only the horizontal extent
            // is checked, since a long row would leave the screen sideways.
            EXPECT_GE(corners[0].x, edges[0].x) << icon->name();
            EXPECT_LE(corners[2].x, edges[2].x) << icon->name();
        }
    }
}

TEST_F(GiftBoxScreenTest, WithoutAModalCanvasTheContentsAreClaimedAtOnce) {
    // Removes the parent that the box needs; the step lets the removal take effect before Open.
    engine::Object::Destroy(manager->uiCanvasModal.Get());
    game.Step();
    EXPECT_EQ(Open({&RewardStringEnum::Spin}), nullptr);
    // The player still gets the contents when there is nowhere to show them, and the map must not
    // be left locked.
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(map->isScrollingDisabled);
}

}  // namespace
