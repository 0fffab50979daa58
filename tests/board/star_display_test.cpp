/*
 * Runs handleStars frame by frame, without the game loop, and checks where the three star slots of
 * the centre object come to rest, which picture each one draws and when the new-star clip starts.
 * The number of stars comes either from victoryStars, set by hand, or from the colour bubbles left
 * measured against starLimits. Positions are local to the centre object, so it has to be on the
 * board before any star is read. Tests that prepare a second board therefore place the centre and
 * its bubbles again before they go on.
 */
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/middle_object_component.h"
#include "board/star_component.h"
#include "board_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/handle.h"
#include "frame/sound_manager.h"
#include "frame/sound_recipes.h"
#include "shots_fixture.h"
#include "ui/ui_progress_bar_script.h"

namespace {

// An expected resting place in the centre's local space; scale is a multiple of the star's own
// origScale, not an absolute size.
struct Point {
    float x, y, scale;
};

// The centre object with its stars on an otherwise empty board, a score bar
// whose three star anchors sit at known world points, and the new-star sounds
// counted.
class StarDisplayTest : public board_testing::BoardTest {
  protected:
    explicit StarDisplayTest(int refreshRate = 60) : BoardTest(refreshRate) {
        SoundManager::ResetRunState();
        // The league test switches modes through root.openSpecialLevel, so the game has to see
        // this GameManager as the current one.
        GameManager::instance = &root;
        RegisterSoundRecipes();
        engine::AudioMixer::UseOutput(std::make_unique<shot_testing::ClipCounter>(&clips));
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        play->setGrid(0, 0, PlayManager::Empty);
        for (const auto& [i, j] : PlayManager::kNeighbourOffsets) play->setGrid(i, j, PlayManager::JewelColour);
    }
    ~StarDisplayTest() override {
        SoundManager::ResetRunState();
        // The clip counter holds a raw pointer to clips, which is destroyed right after this body,
        // so the mixer has to let go of the counter first.
        engine::AudioMixer::UseOutput(nullptr);
    }

    // Optional on purpose: the constructor attaches no bar, and one test relies on a new star
    // having no anchor to fly in from.
    void AttachScoreBar() {
        engine::GameObject* object = engine::GameObject::Create("scoreBar");
        auto* bar = object->AddComponent<UIProgressBarScript>();
        for (std::size_t k = 0; k < 3; ++k) {
            engine::GameObject* anchor = engine::GameObject::Create("anchor", object->transform());
            anchor->transform()->SetPosition(kAnchors[k]);
            bar->starLocations[k] = anchor->transform();
        }
        gs().progressBarScript = engine::HandleOf(bar);
    }

    // Colour bubbles on the second ring, counted for the stars.
    void PlaceBubbles(int n) {
        // There are six cells, so n may be at most 6; a larger n would read past the end of the
        // array.
        const std::array<std::array<int, 2>, 6> cells{{{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, -2}, {-2, 2}}};
        for (int k = 0; k < n; ++k) play->setGrid(cells[k][0], cells[k][1], 1);
    }

    // Slot 2 of the grid is read directly as the centre object; its middleObjectComponent holds
    // the handles of the three stars.
    engine::GameObject* centre() { return gs().grid[2].Get(); }
    engine::GameObject* star(int slot) {
        return centre()->GetComponent<PlayManager::middleObjectComponent>()->stars[slot].Get();
    }
    PlayManager::starComponent* starRecord(int slot) {
        return star(slot)->GetComponent<PlayManager::starComponent>();
    }
    static bool Draws(const GameObjectHandle& part) { return sprite(part.Get())->enabled(); }
    // A hidden star still exists and keeps its transform; only its two pictures are switched off,
    // so its position can be read at any time.
    bool Hidden(int slot) { return !Draws(starRecord(slot)->bigger) && !Draws(starRecord(slot)->smaller); }
    // Wider than Hidden: it looks at every sprite renderer below each star, not just at the two
    // pictures.
    bool AnyStarDraws() {
        for (int slot = 0; slot < 3; ++slot)
            for (engine::SpriteRenderer* s : star(slot)->GetComponentsInChildren<engine::SpriteRenderer>(true))
                if (s->enabled()) return true;
        return false;
    }

    // The counter moves before the stars are handled, so the first call after a setup already sees
    // frameCounter one higher. Nothing else on the board advances, which keeps the easing steps
    // countable.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            gs().frameCounter += 1;
            play->handleStars();
        }
    }

    void ExpectAt(int slot, Point p) {
        const engine::Transform* at = star(slot)->transform();
        const float orig = starRecord(slot)->origScale;
        EXPECT_NEAR(at->localPosition().x, p.x, 1e-4f) << "slot " << slot;
        EXPECT_NEAR(at->localPosition().y, p.y, 1e-4f) << "slot " << slot;
        EXPECT_NEAR(at->localScale().x, p.scale * orig, 1e-4f * orig) << "slot " << slot;
    }

    static constexpr std::array<engine::Vec3, 3> kAnchors{{{-3, 8, 0}, {2, 8.5f, 0}, {3, 8, 0}}};
    GameManager root;
    std::map<std::string, int> clips;
};

TEST_F(StarDisplayTest, OneStarAtLevelStartShowsSmallOverTheJewelWithoutASound) {
    PlaceBubbles(6);
    // Long enough for a late sound or a wrongly earned second star to show up.
    Frames(300);
    EXPECT_TRUE(Draws(starRecord(0)->smaller));
    EXPECT_FALSE(Draws(starRecord(0)->bigger));
    ExpectAt(0, {0, 0, 1});
    EXPECT_TRUE(Hidden(1));
    EXPECT_TRUE(Hidden(2));
    EXPECT_EQ(clips["newstarClip"], 0);
}

TEST_F(StarDisplayTest, StarsSettleOnTheClusterWhilePlayingAndOnTheArcAtVictory) {
    struct Case {
        const char* name;
        int stars;
        bool victory;
        float centreScale;
        std::array<Point, 3> at;  // scale 0: the slot stays hidden
    };
    // The won positions lie on an arc of radius 1.4 around the centre. Three stars stand at -45, 0
    // and 45 degrees from the vertical (1.4 * sin 45° = 0.98995), two at about 27.5 degrees to
    // either side. With two or three stars the arc waits for the centre to grow: at scale 2.5 they
    // still sit in the playing cluster, at 2.6 they have left it. A single star does not wait.
    const std::vector<Case> cases{
        {"one star playing", 1, false, 1, {{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}}},
        {"two stars playing", 2, false, 1, {{{-0.5f, 0, 0.9f}, {0.5f, 0, 0.9f}, {0, 0, 0}}}},
        {"three stars playing", 3, false, 1, {{{-0.4f, -0.2f, 0.8f}, {0, 0.4f, 0.8f}, {0.4f, -0.2f, 0.8f}}}},
        {"one star won, arc at once", 1, true, 1, {{{0, 1.4f, 0.7f}, {0, 0, 0}, {0, 0, 0}}}},
        {"two stars won, centre still small", 2, true, 2.5f, {{{-0.5f, 0, 0.9f}, {0.5f, 0, 0.9f}, {0, 0, 0}}}},
        {"two stars won, centre grown", 2, true, 2.6f,
         {{{-0.64644814f, 1.2418151f, 0.7f}, {0.646448f, 1.2418152f, 0.7f}, {0, 0, 0}}}},
        {"three stars won, centre still small", 3, true, 1,
         {{{-0.4f, -0.2f, 0.8f}, {0, 0.4f, 0.8f}, {0.4f, -0.2f, 0.8f}}}},
        {"three stars won, centre grown", 3, true, 3,
         {{{-0.98994946f, 0.98994946f, 0.7f}, {0, 1.4f, 0.7f}, {0.98994946f, 0.98994946f, 0.7f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The board is prepared before the case's fields are written, and the centre is scaled
        // only once setGrid has put it there.
        PrepareEmptyBoard(*play, 5);
        play->setGrid(0, 0, PlayManager::Empty);
        PlaceBubbles(6);
        gs().victoryStars = c.stars;
        gs().gameVictory = c.victory;
        gs().gameOver = c.victory;
        // Far from the swell windows, which start 160 frames after the win.
        gs().victorytime = 100000;
        centre()->transform()->SetLocalScale({c.centreScale, c.centreScale, c.centreScale});
        // Each step closes at least 0.025 of the remaining distance, so after 800 steps about
        // 0.975^800, or 2e-9 of it, is left, far below the tolerance in ExpectAt.
        Frames(800);
        for (int slot = 0; slot < 3; ++slot) {
            if (c.at[slot].scale == 0) {
                // Where a hidden slot rests is left open; the zeros in the table are not expected
                // positions.
                EXPECT_TRUE(Hidden(slot)) << "slot " << slot;
                continue;
            }
            ExpectAt(slot, c.at[slot]);
            // Won stars switch to their big picture.
            EXPECT_EQ(Draws(starRecord(slot)->bigger), c.victory) << "slot " << slot;
            EXPECT_EQ(Draws(starRecord(slot)->smaller), !c.victory) << "slot " << slot;
        }
    }
}

TEST_F(StarDisplayTest, TheSecondStarFliesInFromItsScoreBarSlotWithOneSound) {
    AttachScoreBar();
    // With a limit of 8, the six bubbles placed next are still too many for a second star, which
    // the 200 quiet frames confirm.
    gs().starLimits = 8;
    PlaceBubbles(6);
    Frames(200);
    ASSERT_TRUE(Hidden(1));

    // Two bubbles go: 4 left of 8 earns the second star.
    play->emptyGridLocation(2, 0, false);
    play->emptyGridLocation(-2, 0, false);
    const float orig = starRecord(1)->origScale;
    Frames(1);
    EXPECT_EQ(clips["newstarClip"], 1);
    EXPECT_TRUE(Draws(starRecord(1)->smaller));
    // It appeared on the slot's world point and took one easing step from it.
    const engine::Vec3 slot = centre()->transform()->InverseTransformPoint(kAnchors[1]);
    // The horizontal share depends on how far out the star starts, in the centre's local units.
    // From a local x of 2, for example, the share is 0.025 and one step leads to 2 - 1.5 * 0.025 =
    // 1.9625. The vertical share is 0.025 either way.
    const float xSpeed = slot.x < 1.2f ? 0.04f : 0.025f;
    const engine::Transform* entering = star(1)->transform();
    EXPECT_NEAR(entering->localPosition().x, slot.x + (0.5f - slot.x) * xSpeed, 1e-4f);
    EXPECT_NEAR(entering->localPosition().y, slot.y * (1 - 0.025f), 1e-4f);
    // An entering star starts at scale 0.06 and grows towards 0.9 of origScale, the size used for
    // two stars.
    EXPECT_NEAR(entering->localScale().x, 0.06f + (0.9f * orig - 0.06f) * 0.025f, 1e-5f);
    // Slot 0 leaves the middle in the same frame, closing 0.04 of the way to -0.5, which puts it
    // at -0.02.
    EXPECT_NEAR(star(0)->transform()->localPosition().x, -0.5f * 0.04f, 1e-5f) << "slot 0 makes room";

    Frames(800);
    EXPECT_EQ(clips["newstarClip"], 1) << "a star enters once";
    ExpectAt(0, {-0.5f, 0, 0.9f});
    ExpectAt(1, {0.5f, 0, 0.9f});
    EXPECT_TRUE(Hidden(2));
}

TEST_F(StarDisplayTest, WithoutAScoreBarANewStarEntersAtItsOwnPlace) {
    gs().starLimits = 8;
    // Four bubbles against a limit of 8 earn the second star on the very first frame.
    PlaceBubbles(4);
    const engine::Vec3 before = star(1)->transform()->localPosition();
    Frames(1);
    EXPECT_EQ(clips["newstarClip"], 1);
    EXPECT_NEAR(star(1)->transform()->localPosition().y, before.y, 1e-5f);
    // Without an anchor the star keeps its own y and only eases sideways towards 0.5, by the 0.04
    // share.
    EXPECT_NEAR(star(1)->transform()->localPosition().x, before.x + (0.5f - before.x) * 0.04f, 1e-5f);
}

TEST_F(StarDisplayTest, TheThirdStarBlastsTheRestOfTheBoard) {
    AttachScoreBar();
    PlaceBubbles(6);
    // The rock shows that the blast takes more than colour bubbles.
    play->setGrid(3, 0, PlayManager::Rock);
    gs().victoryStars = 3;  // the star's arrival, not the count, blasts
    Frames(1);
    // Slot 0 appears silently, so three stars make two sounds.
    EXPECT_EQ(clips["newstarClip"], 2) << "slots 1 and 2 enter together";
    // Effects are filed by frame and then by index; gathering the cells in a set makes the check
    // independent of when each one is due.
    std::set<std::pair<int, int>> filed;
    for (const auto& [frame, records] : gs().delayedEffects)
        for (const auto& [index, record] : records) {
            EXPECT_TRUE(record.skipSeasonalStampCollection);
            filed.insert({record.i, record.j});
        }
    // The jewel ring and the centre placed by the constructor are not listed, so the blast has to
    // spare them.
    const std::set<std::pair<int, int>> expected{{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, -2}, {-2, 2}, {3, 0}};
    EXPECT_EQ(filed, expected);

    // Arriving again is impossible: the stars now draw.
    gs().delayedEffects.clear();
    Frames(5);
    EXPECT_TRUE(gs().delayedEffects.empty());
}

TEST_F(StarDisplayTest, WonStarsSwellOneAfterAnotherInTheirWindows) {
    PlaceBubbles(6);
    gs().victoryStars = 3;
    gs().gameVictory = true;
    gs().gameOver = true;
    gs().victorytime = 1000;
    centre()->transform()->SetLocalScale({3, 3, 3});
    Frames(999);  // settled on the arc before the win's frame counts

    std::array<std::vector<int>, 3> growing;
    // Running to 260 goes past the last window, which ends at 236, so a swell that comes late or
    // repeats would be noticed.
    for (int d = 0; d <= 260; ++d) {
        std::array<float, 3> before{};
        for (int slot = 0; slot < 3; ++slot) before[slot] = star(slot)->transform()->localScale().x;
        Frames(1);
        // Holds only if the counter started at 0: the 999 settling frames plus this one make 1000,
        // the win's frame, so d starts at 0.
        ASSERT_EQ(gs().frameCounter - gs().victorytime, d);
        for (int slot = 0; slot < 3; ++slot) {
            const float orig = starRecord(slot)->origScale;
            // The margin, relative to origScale, keeps tiny remainders of the easing from counting
            // as growth.
            if (star(slot)->transform()->localScale().x > before[slot] + 1e-4f * orig) growing[slot].push_back(d);
        }
    }
    // Both ends are included, so each window below is 21 frames long; the starts lie 28 frames
    // apart, leaving a pause between two stars.
    const auto window = [](int from, int to) {
        std::vector<int> frames;
        for (int d = from; d <= to; ++d) frames.push_back(d);
        return frames;
    };
    EXPECT_EQ(growing[0], window(160, 180));
    EXPECT_EQ(growing[1], window(188, 208));
    EXPECT_EQ(growing[2], window(216, 236));
}

TEST_F(StarDisplayTest, TheLeagueDrawsNoStarAndRefillsAnEmptiedBoard) {
    root.openSpecialLevel = "championsLeague";
    // A quiet board: a queue to shoot from and the countdown running.
    play->GS.reset();
    PrepareEmptyBoard(*play, std::nullopt);
    play->setGrid(0, 0, PlayManager::Empty);
    // The jewel ring is not put back here, so these two bubbles are all that holds off the refill.
    PlaceBubbles(2);
    gs().newbubbles.emplace();
    gs().newbubbles->table.push_back(play->getNewBubbleObject(1)->handle());
    gs().punishmentcounter = 3;
    gs().frameCounter = 50;

    Frames(30);
    EXPECT_FALSE(AnyStarDraws());
    EXPECT_EQ(clips["newstarClip"], 0);
    EXPECT_FALSE(gs().isRefilling) << "bubbles are left";

    play->emptyGridLocation(2, 0, false);
    play->emptyGridLocation(-2, 0, false);
    // One frame is enough: the refill starts as soon as the last colour bubble is gone.
    Frames(1);
    EXPECT_TRUE(gs().isRefilling);
    EXPECT_FALSE(AnyStarDraws());
}

// 90 Hz stands for any rate other than 60: the game never targets 120
// (a 120 Hz display runs at 60), and the easing is the same at every rate.
class StarDisplayAt90Test : public StarDisplayTest {
  protected:
    StarDisplayAt90Test() : StarDisplayTest(90) {}
};

TEST_F(StarDisplayAt90Test, AStarEasesTheSameDistancePerSecondAsAt60) {
    ASSERT_FLOAT_EQ(PlayManager::fpsFactor(), 60.0f / 90);
    gs().victoryStars = 2;
    PlaceBubbles(6);
    // Half a second: 45 frames here, 30 at 60 frames per second.
    Frames(45);
    const float here = star(0)->transform()->localPosition().x;

    // The second run uses a freshly prepared board, so star 0 starts from the middle again and not
    // from where the 90 Hz run left it.
    engine::Display::SetRefreshRate(60);
    PrepareEmptyBoard(*play, 5);
    play->setGrid(0, 0, PlayManager::Empty);
    PlaceBubbles(6);
    gs().victoryStars = 2;
    Frames(30);
    const float at60 = star(0)->transform()->localPosition().x;
    EXPECT_NEAR(here, at60, 1e-5f);
    // At 60 Hz each frame leaves 0.96 of the distance, so 30 frames leave 0.96^30 = 0.2939 and the
    // star stands at about -0.353. At 90 Hz a frame has to leave 0.96^(2/3); simply scaling the
    // share to 0.04 * 2/3 would leave 0.2963 after 45 frames and miss the tolerance.
    EXPECT_NEAR(at60, -0.5f * (1 - std::pow(0.96f, 30.0f)), 1e-5f);
}

}  // namespace
