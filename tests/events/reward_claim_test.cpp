/*
 * Follows a reward from the store to the screen. AddToProgress grants it and reports it to
 * analytics, DecreaseCounterDisplayValue holds the shown counters back by the same amount, and
 * ClaimReward opens boxes, flies the icons that bring the counters up again and then calls its
 * callback. ClaimReward's two closing flags say whether granting and holding back were already
 * done: with both false it does them itself, with both true it only shows. The tests read the
 * balances before a grant, work out what must be added and compare that with the store afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "events/reward_manager.h"
#include "frame/pregame_booster_string_enum.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_shell_fixture.h"
#include "ui/ui_widget_templates.h"

namespace {

using ui_testing::UIShellTest;

constexpr int kUnitSeconds = 45 * 60;

// Every balance a reward can change, as the store holds it.
struct Balances {
    // Both maps are keyed by a reward's itemTypeString. Expected treats a kind missing from counts
    // as an infinite one, so a new counted kind must be added in Read as well.
    std::map<std::string, int> counts;
    std::map<std::string, int> seconds;
};

// Seconds an infinite period has left, read from its end (the store's own
// reading calls a period younger than a second off).
int Left(int untilTimestamp) {
    // An end that has passed or was never set gives 0 rather than a negative number. Expected can
    // then add to it directly, and the sum is right for a period that starts now.
    return std::max(0, untilTimestamp - Helper::getUTCTimeStamp());
}

Balances Read(ProgressManager& store) {
    Balances b;
    b.counts["spin"] = store.GetSpinCount();
    b.counts["laser"] = store.GetLaserCount();
    b.seconds["infiniteLaser"] = Left(store.progress.infiniteLaserUntilTimestamp);
    const std::vector<std::pair<std::string, const PregameBoosterStringEnum*>> boosters = {
        {"bomb", &PregameBoosterStringEnum::Bomb},
        {"flashBomb", &PregameBoosterStringEnum::FlashBomb},
        {"colorBomb", &PregameBoosterStringEnum::ColorBomb}};
    for (const auto& [name, booster] : boosters) {
        b.counts[name] = store.GetPregameBoosterCount(*booster);
        std::string infinite = "infinite" + name;
        // The prefix "infinite" has eight letters, so index 8 is the first letter of the booster's
        // name: "infiniteflashBomb" becomes "infiniteFlashBomb", the spelling the reward kind
        // uses.
        infinite[8] = static_cast<char>(std::toupper(infinite[8]));
        b.seconds[infinite] = Left(store.GetPregameBoosterData(*booster).infiniteUntilTimestamp);
    }
    return b;
}

// What a grant of these contents must add: counted kinds by their
// quantity, infinite kinds by 45 minutes a unit.
Balances Expected(Balances before, const RewardItemGroup& contents) {
    // The list is dereferenced unchecked, so contents must hold one. Its entries must be final
    // kinds: a box among them would be taken for an infinite kind. The balances come in by value,
    // so the caller's snapshot stays as it was.
    for (const auto& item : *contents.rewardItems) {
        if (before.counts.contains(item->itemTypeString)) {
            before.counts[item->itemTypeString] += item->quantity;
        } else {
            // A period not yet running starts now; a running one is extended.
            before.seconds[item->itemTypeString] += item->quantity * kUnitSeconds;
        }
    }
    return before;
}

void ExpectBalances(const Balances& actual, const Balances& expected) {
    // Comparing whole maps also catches a change in a kind the reward should not have touched.
    EXPECT_EQ(actual.counts, expected.counts);
    for (const auto& [name, seconds] : expected.seconds) {
        // The clock moves on while the icons fly.
        EXPECT_NEAR(actual.seconds.at(name), seconds, 10) << name;
    }
}

class RewardClaimTest : public UIShellTest {
  protected:
    RewardClaimTest() {
        platform::Analytics::Install(&analytics);
        ProgressManager::Instance()->ConstructDummyProgress(30, true);
        InitializeScene();
        rewards = RewardManager::instance;
        engine::Transform* canvas = manager->GetUICanvas()->transform();
        // The callbacks ask for the ProgressManager instance on every call instead of capturing a
        // pointer, because a test may reset the store and continue with a new instance.
        spinCounter = AddCounter(canvas, [] { return ProgressManager::Instance()->GetSpinCount(); });
        laserCounter = AddCounter(canvas, [] { return ProgressManager::Instance()->GetLaserCount(); });
        laserCounter->SetSecondsRemainingWithOffset(
            [](int offset) { return ProgressManager::Instance()->GetInfiniteLaserSecondsRemaining(offset); });
        // Points the shell's handles at the two counters built here, the same ones whose buffers
        // and text the tests read.
        manager->uiSpinCounter = engine::HandleOf(spinCounter->gameObject());
        manager->uiLaserCounter = engine::HandleOf(laserCounter->gameObject());
        // Drops whatever was logged while the scene was set up, so a test that expects no claims
        // starts from an empty list.
        analytics.events.clear();
    }

    static UIDisplayCounterScript* AddCounter(engine::Transform* parent, std::function<int()> balance) {
        auto* counter =
            UIWidgetTemplates::BuildCurrencyCounter(parent)->GetComponent<UIDisplayCounterScript>();
        // The balance function moves into the counter's own callback and so lives on after this
        // function returns; the text is worked out afresh on each call.
        counter->SetCounter([balance = std::move(balance)] { return std::to_string(balance()); });
        return counter;
    }

    std::vector<platform::FakeAnalytics::Event> Claimed() const {
        std::vector<platform::FakeAnalytics::Event> claimed;
        for (const auto& event : analytics.events) {
            if (event.name != "RewardItemClaimed") continue;
            auto copy = event;
            // Keeping the first four works because a claim logs its own parameters ahead of the
            // common ones. Event() lists the same four in the same order, which the comparison of
            // whole events depends on.
            copy.parameters.resize(4);  // the claim's own, without the common ones
            claimed.push_back(copy);
        }
        return claimed;
    }

    static platform::FakeAnalytics::Event Event(const std::string& kind, std::int64_t quantity,
                                                const std::string& parent, const std::string& source) {
        return {"RewardItemClaimed",
                {{"itemType", kind},
                 {"quantity", quantity},
                 {"parentItemType", parent},
                 {"sourceEvent", source}}};
    }

    static int FlyingIcons(const engine::Transform* root) {
        // An icon that has asked to be destroyed may still hang in the tree, so it is left out of
        // the count. The search covers the root itself and everything below it.
        int n = root->gameObject()->name() == "AnimateRewardsItem" && !root->gameObject()->destroyRequested()
                    ? 1
                    : 0;
        for (const engine::Transform* child : root->children()) n += FlyingIcons(child);
        return n;
    }

    // A seed whose gift of three draws two of one kind and one of another.
    std::string SeedWithARepeat() const {
        for (int k = 0; k < 200; ++k) {
            const std::string seed = "gift-" + std::to_string(k);
            std::vector<std::string> picks;
            for (int i = 0; i < 3; ++i) {
                // Draws with the seed followed by the index, as the contents of a wrapped reward
                // do: "gift-70", "gift-71" and "gift-72" for the seed "gift-7".
                picks.push_back(rewards->PickRandomRewardItem(seed + std::to_string(i), 100, false, -1, false)
                                    ->itemTypeString);
            }
            // The pattern must be A, B, A. The repeat is then not next to its twin, so merging has
            // to look further back than the previous entry, and the merged list is A twice
            // followed by B once.
            if (picks[0] == picks[2] && picks[1] != picks[0]) return seed;
        }
        // An empty result means that no seed tried gave the pattern; the first test asserts
        // against it before using the seed.
        return "";
    }

    platform::FakeAnalytics analytics;
    RewardManager* rewards = nullptr;
    UIDisplayCounterScript* spinCounter = nullptr;
    UIDisplayCounterScript* laserCounter = nullptr;
};

TEST_F(RewardClaimTest, WrappedContentsAreSingleDrawsFromTheSeedFollowedByTheirNumberMergedByKind) {
    const std::string seed = SeedWithARepeat();
    ASSERT_FALSE(seed.empty());
    const std::string first =
        rewards->PickRandomRewardItem(seed + "0", 100, false, -1, false)->itemTypeString;
    const std::string second =
        rewards->PickRandomRewardItem(seed + "1", 100, false, -1, false)->itemTypeString;
    for (const RewardStringEnum* wrapper :
         {&RewardStringEnum::Gift, &RewardStringEnum::LevelCompletionReward, &RewardStringEnum::Chest}) {
        SCOPED_TRACE(wrapper->StringValue);
        // Three draws merge into two entries, in the order in which each kind first came up. All
        // three wrappers must give the same contents from the same seed, so the wrapper's kind
        // plays no part in the draw.
        const RewardItemGroup contents =
            rewards->GetRewardContents(RewardItem(wrapper->StringValue, 3, seed));
        ASSERT_TRUE(contents.rewardItems);
        ASSERT_EQ(contents.rewardItems->size(), 2u);
        EXPECT_EQ((*contents.rewardItems)[0]->itemTypeString, first);
        EXPECT_EQ((*contents.rewardItems)[0]->quantity, 2);
        EXPECT_EQ((*contents.rewardItems)[1]->itemTypeString, second);
        EXPECT_EQ((*contents.rewardItems)[1]->quantity, 1);
        // The drawn items carry the default seed and do not inherit the wrapper's.
        for (const auto& item : *contents.rewardItems) EXPECT_EQ(item->rngSeed, "default");
        // A quantity of zero still gives a list, but an empty one, so callers can iterate over the
        // contents without a special case.
        EXPECT_TRUE(
            rewards->GetRewardContents(RewardItem(wrapper->StringValue, 0, seed)).rewardItems->empty());
    }
}

TEST_F(RewardClaimTest, AGrantReportsEachContentEntryWithItsParentAndSource) {
    const std::string seed = SeedWithARepeat();
    const RewardItem gift(RewardStringEnum::Gift.StringValue, 3, seed);
    const RewardItemGroup contents = rewards->GetRewardContents(gift);
    const std::string first = (*contents.rewardItems)[0]->itemTypeString;
    const std::string second = (*contents.rewardItems)[1]->itemTypeString;
    for (const char* source : {"GiftWheel", "DailyPuzzle", "LevelCompletionReward", "WelcomeBackGift",
                               "TimedChallenge_StarRace"}) {
        SCOPED_TRACE(source);
        analytics.events.clear();
        rewards->AddToProgress(gift, source);
        rewards->AddToProgress(RewardItem(RewardStringEnum::Spin, 4), source);
        // Reports come one per merged entry, not one per draw or per box, and follow the order of
        // the grants. Contents name the box as their parent, while a reward granted directly names
        // itself.
        const std::vector<platform::FakeAnalytics::Event> expected = {Event(first, 2, "gift", source),
                                                                      Event(second, 1, "gift", source),
                                                                      Event("spin", 4, "spin", source)};
        EXPECT_EQ(Claimed(), expected);
    }
}

TEST_F(RewardClaimTest, AClaimGrantsAndReportsOnlyWhatWasNotGrantedBefore) {
    const RewardItem spin(RewardStringEnum::Spin, 3);
    const int before = ProgressManager::Instance()->GetSpinCount();
    int completed = 0;
    // Both flags are true although nothing was granted beforehand, so any change in the balance or
    // any report could come only from the claim itself.
    rewards->ClaimReward(
        spin, [&] { ++completed; }, "GiftWheel", true, true);
    game.StepSeconds(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ProgressManager::Instance()->GetSpinCount(), before);
    EXPECT_TRUE(Claimed().empty());

    const int offsetBefore = spinCounter->displayValueBuffer;
    rewards->ClaimReward(
        spin, [&] { ++completed; }, "GiftWheel", false, false);
    // Checked before any frame has run: the grant and the hold-back both happen inside the call.
    // The counter therefore does not jump ahead of its icons.
    EXPECT_EQ(spinCounter->displayValueBuffer, offsetBefore - 3);
    EXPECT_EQ(ProgressManager::Instance()->GetSpinCount(), before + 3);
    EXPECT_EQ(Claimed(), std::vector<platform::FakeAnalytics::Event>{Event("spin", 3, "spin", "GiftWheel")});
    game.StepSeconds(3);
    EXPECT_EQ(completed, 2);
    // Held back by the claim itself and brought back by its icons.
    EXPECT_EQ(spinCounter->displayValueBuffer, offsetBefore);

    // A chest already granted and offset only opens the box and flies its contents.
    const Balances held = Read(*ProgressManager::Instance());
    rewards->ClaimReward(
        RewardItem(RewardStringEnum::Chest.StringValue, 2, "chest"), [&] { ++completed; },
        "TimedChallenge_TreasureQuest", true, true);
    // A boxed reward needs the player's part, so the test opens the box and claims before it waits
    // for the icons.
    OpenAndClaimBox();
    game.StepSeconds(3);
    EXPECT_EQ(completed, 3);
    // Only the counts are compared, because the seconds of a running infinite period fall as the
    // clock moves on.
    EXPECT_EQ(Read(*ProgressManager::Instance()).counts, held.counts);
    // The log has not been cleared since the spins were claimed, so the one event is still theirs
    // and the chest added none.
    EXPECT_EQ(Claimed().size(), 1u);
}

TEST_F(RewardClaimTest, HeldBackCountersRiseAsTheIconsLand) {
    ProgressManager* store = ProgressManager::Instance();
    const RewardItem spins(RewardStringEnum::Spin, 4);
    rewards->AddToProgress(spins, "GiftWheel");
    rewards->DecreaseCounterDisplayValue(spins);
    // Read after the grant, so balance - 4 is the figure from before it, and the counter must go
    // on showing that until icons land.
    const int balance = store->GetSpinCount();
    EXPECT_EQ(spinCounter->CounterDisplayValue(), std::to_string(balance - 4));
    std::vector<std::string> shown;
    rewards->ClaimReward(
        spins, [] {}, "GiftWheel", true, true);
    // Stepping one frame at a time and noting only changed values records each figure the counter
    // passes through. With a balance of 10 the list must read 6, 7, 8, 9, 10, so two icons landing
    // in one frame or a jump at the start would fail.
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        const std::string now = spinCounter->CounterDisplayValue();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    std::vector<std::string> rising;
    for (int k = 0; k <= 4; ++k) rising.push_back(std::to_string(balance - 4 + k));
    EXPECT_EQ(shown, rising);

    // Unlimited laser: one icon brings the whole 90 minutes back on the counter.
    const RewardItem unlimited(RewardStringEnum::InfiniteLaser, 2);
    const int secondsBefore = Left(store->progress.infiniteLaserUntilTimestamp);
    rewards->AddToProgress(unlimited, "GiftWheel");
    // An exact comparison is possible because no frame is stepped between the two readings: two
    // units of 45 minutes are 5400 seconds.
    EXPECT_EQ(Left(store->progress.infiniteLaserUntilTimestamp), secondsBefore + 5400);
    rewards->DecreaseCounterDisplayValue(unlimited);
    EXPECT_EQ(laserCounter->secondsRemainingDisplayValueBuffer, -5400);
    // The number of icons is taken as a difference, so any still in the tree from the spins above
    // do not count towards the laser's single one.
    const int iconsBefore = FlyingIcons(manager->GetUICanvas()->transform());
    rewards->ClaimReward(
        unlimited, [] {}, "GiftWheel", true, true);
    EXPECT_EQ(FlyingIcons(manager->GetUICanvas()->transform()) - iconsBefore, 1);
    game.StepSeconds(3);
    EXPECT_EQ(laserCounter->secondsRemainingDisplayValueBuffer, 0);
}

TEST_F(RewardClaimTest, NothingToShowCompletesAtOnce) {
    // A zero, a negative quantity, an empty box and an unknown kind. For each the callback must
    // run inside the call, since no frame is stepped before the check, and no gift box may appear.
    const std::vector<RewardItem> cases = {
        RewardItem(RewardStringEnum::Spin, 0), RewardItem(RewardStringEnum::Laser, -2),
        RewardItem(RewardStringEnum::Gift.StringValue, 0, "empty"), RewardItem("notAKind", 3, "default")};
    for (const RewardItem& reward : cases) {
        SCOPED_TRACE(reward.itemTypeString + " x" + std::to_string(reward.quantity));
        int completed = 0;
        rewards->ClaimReward(
            reward, [&] { ++completed; }, "GiftWheel", true, true);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(manager->uiGiftBox.Get(), nullptr);
    }
    // Pregame boosters have no counter: their icons leave the screen, and the
    // claim still ends.
    const int before = ProgressManager::Instance()->GetPregameBoosterCount(PregameBoosterStringEnum::Bomb);
    int completed = 0;
    rewards->ClaimReward(
        RewardItem(RewardStringEnum::Bomb, 2), [&] { ++completed; }, "GiftWheel", true, true);
    game.StepSeconds(3);
    EXPECT_EQ(completed, 1);
    // Both flags were true, so the two bombs were only shown and the stored number must not move.
    EXPECT_EQ(ProgressManager::Instance()->GetPregameBoosterCount(PregameBoosterStringEnum::Bomb), before);
}

// A box inside a box opens with the inner box's own seed, the seed it was
// granted with, never the outer one's.
TEST_F(RewardClaimTest, ABoxInsideABoxOpensWithItsOwnSeed) {
    const std::string outer = "outer";
    // Describes the first draw of a seed by kind and quantity, which is what a box of one unit
    // holds.
    const auto draw = [this](const std::string& seed) {
        const auto pick = rewards->PickRandomRewardItem(seed + "0", 100, false, -1, false);
        return pick->itemTypeString + "x" + std::to_string(pick->quantity);
    };
    std::string inner;
    for (int k = 0; k < 200 && inner.empty(); ++k) {
        // The inner seed must draw something different from the outer one. With equal draws the
        // test would pass even if the box were opened with the wrong seed.
        if (draw("inner-" + std::to_string(k)) != draw(outer)) inner = "inner-" + std::to_string(k);
    }
    ASSERT_FALSE(inner.empty());
    for (RewardManager::RewardDefinition& definition : rewards->rewardDefinitions) {
        if (definition.itemType != &RewardStringEnum::Gift) continue;
        // Any gift now holds exactly one chest carrying the inner seed, whatever its own quantity
        // and seed. The seed is captured by value because the function is stored in the
        // definition.
        definition.GetContentsGroup = [inner](int, const std::string&) {
            RewardItemGroup group;
            group.rewardItems.emplace();
            group.rewardItems->push_back(std::make_shared<RewardItem>(RewardStringEnum::Chest.StringValue, 1, inner));
            return group;
        };
    }
    // Worked out from the inner chest and not from the gift, because Expected cannot add up a box.
    // The balances must be read before the claim, which does the granting here.
    const Balances expected = Expected(Read(*ProgressManager::Instance()),
                                       rewards->GetRewardContents(RewardItem(RewardStringEnum::Chest.StringValue, 1, inner)));
    int completed = 0;
    rewards->ClaimReward(
        RewardItem(RewardStringEnum::Gift.StringValue, 1, outer), [&] { ++completed; }, "GiftWheel", false, false);
    // The first call empties the gift, and the second, a frame later, the chest that was inside
    // it. The callback must have run once for the whole chain, not once per box.
    OpenAndClaimBox();
    game.Step();
    OpenAndClaimBox();
    game.StepSeconds(3);
    EXPECT_EQ(completed, 1);
    ExpectBalances(Read(*ProgressManager::Instance()), expected);
}

// Every kind is in the store before anything is shown: the scene ends half
// way through the claim, the store is read back from "data.json", and the
// grant is there once; a claim after the restart adds nothing.
TEST_F(RewardClaimTest, AGrantSurvivesTheSceneEndingMidClaimAndIsNeverRepeated) {
    // The UI shell lives on the root object, which outlives scenes.
    engine::GameObject::DontDestroyOnLoad(manager->gameObject());
    // The scene to leave for holds nothing but a camera, so loading it takes the running claim's
    // scene away.
    engine::SceneManager::RegisterScene("Elsewhere", [] {
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(13.653333f);
    });
    for (const RewardStringEnum* kind : RewardStringEnum::Members()) {
        SCOPED_TRACE(kind->StringValue);
        if (manager->GetUICanvas() == nullptr) {
            InitializeScene();
        }
        const RewardItem reward(kind->StringValue, 2, "survive-" + kind->StringValue);
        // The contents follow from the reward's kind, quantity and seed, so they can be read in
        // advance and still match what AddToProgress grants from the same reward.
        const RewardItemGroup contents = rewards->GetRewardContents(reward);
        const Balances expected = Expected(Read(*ProgressManager::Instance()), contents);
        rewards->AddToProgress(reward, "GiftWheel");
        rewards->DecreaseCounterDisplayValue(reward);
        bool completed = false;
        rewards->ClaimReward(
            reward, [&] { completed = true; }, "GiftWheel", true, true);
        // Half a second is enough for the claim to have begun and too short for it to end, as the
        // check on completed below confirms. For a wrapped reward the box is open at this point
        // and still waiting to be claimed.
        game.StepSeconds(0.5);
        if (rewards->IsWrappedReward(kind)) {
            EXPECT_NE(manager->uiGiftBox.Get(), nullptr);
        }
        engine::SceneManager::LoadScene("Elsewhere");
        game.Step(2);
        EXPECT_FALSE(completed);

        // Dropping the instance in memory forces the next Instance() call to build the store from
        // what was saved. The earlier instance must not be used past this point, hence the new
        // reference.
        ProgressManager::ResetRunState();
        ProgressManager& reloaded = *ProgressManager::Instance();
        ExpectBalances(Read(reloaded), expected);

        InitializeScene();
        // A fresh snapshot, since infinite periods have run on in the meantime. Showing the same
        // reward again with both flags true must leave it unchanged, apart from the seconds that
        // pass.
        const Balances afterRestart = Read(reloaded);
        rewards->ClaimReward(
            reward, [] {}, "GiftWheel", true, true);
        if (rewards->IsWrappedReward(kind)) {
            OpenAndClaimBox();
        }
        game.StepSeconds(3);
        ExpectBalances(Read(reloaded), afterRestart);
    }
}

}  // namespace
