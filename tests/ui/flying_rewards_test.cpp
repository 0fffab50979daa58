/*
 * Checks the timing and path of reward items flying across the UI, and number displays that can
 * hold part of their value back. Flight tests start one animation and step the game, while
 * callbacks and polling note on a shared clock when things happened; the asserts compare those
 * times with the expected schedule. Counter tests give a display a source and an offset and read
 * its text a frame later. The count-up tests watch the display's buffer instead, which drops below
 * zero at the call and climbs back in steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "ui/ui_builder.h"
#include "ui/ui_display_counter_script.h"
#include "engine/testing/log_capture.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class FlyingRewardsTest : public UIShellTest {
  protected:
    FlyingRewardsTest() {
        InitializeScene();
        engine::Transform* canvas = manager->GetUICanvas()->transform();
        // Origin and target share x = 0 and lie 1500 units apart, so a direct flight would be
        // vertical. The test of the sideways bow relies on this.
        origin = UIBuilder::Centered("Origin", canvas, {10, 10}, {0, -600});
        target = UIBuilder::Centered("Target", canvas, {120, 120}, {0, 900});
    }

    // Both callbacks stamp their result with elapsed, which moves only inside Run. A test that
    // wants times must therefore advance through Run and not through game.Step.
    void Fly(int items, float wait, std::optional<engine::Vec3> appear = std::nullopt) {
        manager->AnimateRewards(
            items, "ui_reward_spin", origin, target, [this](int i) { hits.push_back({i, elapsed}); },
            [this] { completedAt = elapsed; }, wait, std::nullopt, appear, true);
    }

    // Steps frame by frame, keeping the time since the call.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::round(seconds / kFrame));
        for (int k = 0; k < frames; ++k) {
            game.Step();
            // Added after the step, so a callback fired within the frame records the time before
            // it, while the polling below records the time after it. The asserts allow two frames
            // for such differences.
            elapsed += kFrame;
            for (engine::GameObject* item : Items()) {
                // Keeps the first sighting; later frames must not overwrite it.
                if (item->activeSelf() && !appeared.contains(item)) appeared[item] = elapsed;
            }
        }
    }

    // Looks at direct children of the UI canvas. Items made without a target hang under the origin
    // and are not found here.
    std::vector<engine::GameObject*> Items() const {
        std::vector<engine::GameObject*> items;
        for (engine::Transform* child : manager->GetUICanvas()->transform()->children()) {
            if (child->gameObject()->name() == "AnimateRewardsItem") items.push_back(child->gameObject());
        }
        return items;
    }

    struct Hit {
        int index;
        float at;
    };
    engine::RectTransform* origin = nullptr;
    engine::RectTransform* target = nullptr;
    std::vector<Hit> hits;
    // Stays at -1 until the completion callback runs.
    float completedAt = -1;
    float elapsed = 0;
    std::map<engine::GameObject*, float> appeared;
};

TEST_F(FlyingRewardsTest, OneItemPopsFliesAndLandsThenThePunchEnds) {
    Fly(1, 0.25f);
    EXPECT_NE(manager->uiBlocker.Get(), nullptr);
    Run(2.0f);
    ASSERT_EQ(appeared.size(), 1u);
    EXPECT_NEAR(appeared.begin()->second, 0.25f, 2 * kFrame);
    ASSERT_EQ(hits.size(), 1u);
    // 0.25 s wait, 0.25 s pop, 0.5 s flight; the punch of the target takes 0.25 s more.
    EXPECT_NEAR(hits[0].at, 1.0f, 2 * kFrame);
    EXPECT_NEAR(completedAt, 1.25f, 2 * kFrame);
    EXPECT_EQ(manager->uiBlocker.Get(), nullptr);
    // The item landed on the target, and is gone 5 s after landing.
    EXPECT_NEAR((Items().front()->transform()->position() - target->transform()->position()).Length(), 0, 1e-3f);
    // Landing at 1.0 s plus 5 s puts the removal near 6.0 s. The first run stopped at 2.0 s, with
    // the item still there to measure, and this one reaches 7.0 s.
    Run(5.0f);
    EXPECT_TRUE(Items().empty());
}

TEST_F(FlyingRewardsTest, ItemsAppearAStepApartAndEachArrivalIsReported) {
    Fly(10, 0.25f);
    Run(4.0f);
    std::vector<float> times;
    for (const auto& [item, at] : appeared) times.push_back(at);
    // The map is ordered by object address, not by time.
    std::sort(times.begin(), times.end());
    ASSERT_EQ(times.size(), 10u);
    // The step shrinks with the fourth root of the item count: 0.3 / 1.778 = 0.169 s for ten. The
    // last item thus appears near 1.77 s and lands near 2.52 s, inside the 4 s run.
    const float step = 0.3f / std::pow(10.0f, 0.25f);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.25f + step * static_cast<float>(i), 2 * kFrame) << i;
    ASSERT_EQ(hits.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hits[static_cast<std::size_t>(i)].index, i);
    // The end comes once, after the last arrival's punch.
    EXPECT_NEAR(completedAt, hits.back().at + 0.25f, 2 * kFrame);
}

TEST_F(FlyingRewardsTest, AGivenAppearPositionIsWhereEveryItemStarts) {
    const engine::Vec3 start = origin->transform()->position() + engine::Vec3{1, 2, 0};
    Fly(3, 0, start);
    // With no wait, one frame is still within the 0.25 s pop, before the first item starts to fly.
    game.Step();
    for (engine::GameObject* item : Items()) EXPECT_NEAR((item->transform()->position() - start).Length(), 0, 1e-3f);
}

TEST_F(FlyingRewardsTest, AFlightStraightUpBowsToThePlusXSide) {
    Fly(1, 0, origin->transform()->position());
    float widest = 0;
    for (int k = 0; k < 60; ++k) {
        game.Step();
        // As both ends have x = 0, the local x is the sideways distance from the straight path,
        // and its sign tells the side.
        if (!Items().empty()) widest = std::max(widest, Items().front()->transform()->localPosition().x);
    }
    EXPECT_GT(widest, 100);
}

TEST_F(FlyingRewardsTest, AFlightOntoItsOwnTargetStaysFinite) {
    const engine::Vec3 at = target->transform()->position();
    // Start and end now coincide, so the flight has length zero. Dividing by that length to get a
    // direction would give NaN, which the finite checks would catch.
    origin->transform()->SetPosition(at);
    Fly(1, 0, at);
    Run(1.0f);
    ASSERT_EQ(hits.size(), 1u);
    const engine::Vec3 landed = Items().front()->transform()->localPosition();
    EXPECT_TRUE(std::isfinite(landed.x) && std::isfinite(landed.y));
}

TEST_F(FlyingRewardsTest, NoItemsMeansNothingAtAll) {
    Fly(0, 0.25f);
    Run(1.0f);
    EXPECT_EQ(manager->uiBlocker.Get(), nullptr);
    EXPECT_TRUE(Items().empty());
    // The completion callback is not called either, so a caller cannot count on it when there are
    // no items.
    EXPECT_FLOAT_EQ(completedAt, -1);
}

TEST_F(FlyingRewardsTest, WithoutATargetItemsJumpAwayUnderTheOrigin) {
    bool done = false;
    manager->AnimateRewards(2, "ui_reward_laser", origin, nullptr, [](int) {}, [&] { done = true; }, 0, std::nullopt,
                            std::nullopt, false);
    // Read before any frame has run: the call itself creates the items.
    EXPECT_EQ(origin->transform()->childCount(), 2);
    game.StepSeconds(1.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(manager->uiBlocker.Get(), nullptr);
}

class CounterTest : public UIShellTest {
  protected:
    CounterTest() {
        InitializeScene();
        counter = engine::GameObject::Create("Counter", manager->GetUICanvas()->transform())
                      ->AddComponent<UIDisplayCounterScript>();
        counter->counterText = UIBuilder::Label(UIBuilder::Fill("Text", counter->transform()), "", 40,
                                                engine::Alignment::MiddleCenter, engine::Color::White());
    }

    std::string Shown() {
        // The display refreshes its text in a frame, so a change is visible only after a step.
        game.Step();
        return counter->counterText->text();
    }

    UIDisplayCounterScript* counter = nullptr;
};

TEST_F(CounterTest, TheTextIsTheValuePlusTheOffsetOrTheCountdown) {
    EXPECT_EQ(Shown(), "-");
    counter->SetCounter([] { return std::string("12"); });
    EXPECT_EQ(Shown(), "12");
    counter->IncreasePermanently(-3);
    EXPECT_EQ(Shown(), "9");
    int seconds = 90;
    // The countdown wins over the text and ignores the permanent -3, so 90 s reads 1 m 30 s. A
    // buffer of -90 then leaves 0 s, and the display falls back to 12 - 3 = 9.
    counter->SetSecondsRemainingWithOffset([&seconds](int offset) { return seconds + offset; });
    EXPECT_EQ(Shown(), "<smallcaps>1 m 30 s</smallcaps>");
    EXPECT_TRUE(counter->IsDisplayingSecondsRemaining());
    counter->IncreaseSecondsRemainingDisplayValueBuffer(-90);
    EXPECT_EQ(Shown(), "9");
    EXPECT_FALSE(counter->IsDisplayingSecondsRemaining());
}

TEST_F(CounterTest, AnOffsetOnATextThatIsNoNumberShowsADashAndSaysSoOnce) {
    engine::testing::LogCapture log;
    counter->SetCounter([] { return std::string("lots"); });
    EXPECT_EQ(Shown(), "lots");
    // Text that is no number passes through untouched until there is an offset to add. The second
    // look at the dash makes sure that a further frame does not log again.
    counter->IncreasePermanently(1);
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(Shown(), "-");
    int reports = 0;
    for (const std::string& message : log.Messages(engine::LogLevel::Error)) reports += message.find("lots") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(CounterTest, CountingUpHoldsTheCountBackAndRegainsItStepByStep) {
    struct Case {
        int count;
        float total;
    };
    // The logarithm of 1 is 0, so a count of 1 has its own 0.5 s. A count of 10 takes about 1.15 s
    // and 300 about 2.85 s.
    for (const Case& c : std::vector<Case>{{1, 0.5f}, {10, std::log(10.0f) * 0.5f}, {300, std::log(300.0f) * 0.5f}}) {
        SCOPED_TRACE(c.count);
        counter->displayValueBuffer = 0;
        manager->AnimateCounter(counter->gameObject(), c.count);
        // The first step is rolled back at once (no delay).
        EXPECT_EQ(counter->displayValueBuffer, -(c.count - 1));
        game.StepSeconds(c.total / 2);
        // A count of 1 is already back at 0 and has no halfway value.
        if (c.count > 1) {
            EXPECT_LT(counter->displayValueBuffer, 0);
            EXPECT_GT(counter->displayValueBuffer, -(c.count - 1));
        }
        game.StepSeconds(c.total / 2 + 0.1f);
        EXPECT_EQ(counter->displayValueBuffer, 0);
    }
}

TEST_F(CounterTest, OverlappingCountUpsAddUp) {
    manager->AnimateCounter(counter->gameObject(), 5);
    manager->AnimateCounter(counter->gameObject(), 5);
    // Each call holds back 5 and returns 1 at once, giving -4 twice. Both finish after about 0.8
    // s, the logarithm of 5 times 0.5.
    EXPECT_EQ(counter->displayValueBuffer, -8);
    game.StepSeconds(1.0);
    EXPECT_EQ(counter->displayValueBuffer, 0);
    // A null object and a count of zero are both accepted and leave the buffer alone.
    manager->AnimateCounter(nullptr, 3);
    manager->AnimateCounter(counter->gameObject(), 0);
    EXPECT_EQ(counter->displayValueBuffer, 0);
}

}  // namespace
