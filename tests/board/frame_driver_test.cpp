/*
 * Drives the level frame, either directly through updateGameElements or through whole game steps
 * with scenes loaded, and checks what one frame does and in which order. An observer on the
 * controller reports each step by name, which lets a test compare the whole order or look at the
 * state in the middle of a frame. The remaining tests cover single parts of the frame: camera fit,
 * the end of a spin, the quit freeze, eye blinks and the touch history.
 */
#include <memory>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board_fixture.h"
#include "engine/app/input.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/scripted_random.h"

namespace {

using board_testing::BoardTest;

// Compared for exact equality, so adding, renaming or moving a step in the level frame means
// changing this list too. The order matters: "spin end" comes before "in-game save", so a spin
// that ends in a frame no longer counts as busy when that frame's save check runs.
const std::vector<std::string> kLevelFrameOrder{
    "frame counter and touch history", "grid rotation", "stars", "touch", "shooter queue", "aim line",
    "flying effects", "punishment", "cloud trails", "shots", "delayed effects", "game over", "laser",
    "tutorial hand", "winning star", "eye blink", "spin end", "in-game save"};

// The observer writes into a local vector by reference, so it is removed before the function
// returns. Names are copied into strings because a string_view does not own its text.
std::vector<std::string> RecordOneFrame(PlayManager& play) {
    std::vector<std::string> steps;
    play.levelFrameStepObserver = [&steps](std::string_view step) { steps.emplace_back(step); };
    play.updateGameElements();
    play.levelFrameStepObserver = nullptr;
    return steps;
}

// The full list is expected even with gameOver set: a lost level still runs through all the steps.
TEST_F(BoardTest, LevelFrameRunsEveryStepInItsOrder) {
    gs().gameOver = true;
    EXPECT_EQ(RecordOneFrame(*play), kLevelFrameOrder);
    EXPECT_EQ(gs().frameCounter, 1);
}

TEST_F(BoardTest, FrameRunsOnlyWhileThePlaySceneIsActive) {
    // The controller sits on the persistent root object, as in the game.
    engine::GameObject::DontDestroyOnLoad(play->gameObject());
    engine::SceneManager::RegisterScene("Map", [] {});
    engine::SceneManager::RegisterScene("Play", [this] {
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        PrepareEmptyBoard(*play, 5);
    });
    engine::SceneManager::LoadScene("Play");
    game.Step();
    // Read after the load and one step, so the test does not depend on how many level frames the
    // scene change itself takes.
    const int first = gs().frameCounter;
    game.Step(2);
    EXPECT_EQ(gs().frameCounter, first + 2);
    engine::SceneManager::LoadScene("Map");
    game.Step(3);
    // The load may let one more level frame through, but no more: of the three steps at most one
    // counts. The exact check follows once the counter has settled.
    EXPECT_LE(gs().frameCounter, first + 3);
    const int stopped = gs().frameCounter;
    game.Step(2);
    EXPECT_EQ(gs().frameCounter, stopped);
}

// With GS gone a level frame would have no state to work on, so the steps must neither run one nor
// create a new GS.
TEST_F(BoardTest, PlaySceneWithoutALevelRunsNoLevelFrame) {
    engine::GameObject::DontDestroyOnLoad(play->gameObject());
    play->GS.reset();
    engine::SceneManager::RegisterScene("Play", [] {});
    engine::SceneManager::LoadScene("Play");
    game.Step(3);
    EXPECT_EQ(play->GS, nullptr);
}

TEST_F(BoardTest, CameraFitsThePlayAreaToTheScreen) {
    struct Case {
        int width, height;
        float halfHeight;
    };
    // Narrow screens keep a half width of 7.68 in view: 540 x 960 has aspect 0.5625, giving 7.68 /
    // 0.5625 ≈ 13.65. At 600 x 800 this gives 10.24, which is also the lower limit: 1000 x 800
    // would come to 6.144 but stays at 10.24.
    const std::vector<Case> cases{{540, 960, 7.68f / (540.0f / 960.0f)},
                                  {600, 800, 10.24f},
                                  {1000, 800, 10.24f},
                                  {1125, 2436, 7.68f / (1125.0f / 2436.0f)}};
    engine::Camera* camera = engine::Camera::main();
    for (const Case& c : cases) {
        engine::Display::SetSize(c.width, c.height);
        play->updateRandomStuff();
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.halfHeight) << c.width << " x " << c.height;
    }
    // Within 0.001 of the wanted size the camera is left alone.
    engine::Display::SetSize(600, 800);
    camera->SetOrthographicSize(10.2405f);
    play->updateRandomStuff();
    // Compared exactly, since a tolerance would hide a camera that was set again to 10.24.
    EXPECT_EQ(camera->orthographicSize(), 10.2405f);
}

TEST_F(BoardTest, SpinEndsBelowTwoDegreesBeforeTheSaveCheck) {
    // A level friction of 1 keeps the speed as set.
    gs().currentLevel->friction = 1;
    gs().spinning = true;
    gs().halted = true;
    spin()->rotationSpeed = 2;
    play->updateGameElements();
    // Exactly 2 still counts as spinning; the limit is strict and applies to the magnitude, as
    // -1.99 shows below.
    EXPECT_TRUE(gs().spinning);

    spin()->rotationSpeed = -1.99f;
    // Starts as true, so the test also fails if the save step is never reported.
    bool spinningAtSave = true;
    play->levelFrameStepObserver = [&](std::string_view step) {
        if (step == "in-game save") spinningAtSave = gs().spinning;
    };
    play->updateGameElements();
    EXPECT_FALSE(spinningAtSave);
    EXPECT_FALSE(gs().spinning);
    EXPECT_FALSE(gs().halted);
}

TEST_F(BoardTest, QuitFreezeStopsTheLevel) {
    gs().laserMode = true;
    spin()->rotationSpeed = 7;
    play->levelQuitFreezeAndStop();
    EXPECT_TRUE(gs().gameOver);
    EXPECT_FALSE(gs().laserMode);
    EXPECT_EQ(spin()->rotationSpeed, 0);
}

// A board at rest with an open eyeball, long after any blink.
class EyeBlinkTest : public BoardTest {
  protected:
    // The scripted random is created last, so draws made while the board is built cannot use up
    // values a test queues. The frame counter starts at 500 to leave room for setting an earlier
    // blink frame.
    EyeBlinkTest() {
        gs().punishmentcounter = 3;
        gs().newbubbles.emplace();
        gs().newbubbles->table.push_back(engine::GameObject::Create("queued")->handle());
        gs().frameCounter = 500;
        eye = play->setGrid(2, 0, PlayManager::EyeBall, nullptr, std::nullopt, 1);
        game.StepSeconds(0.2);  // the lid fades out when the eye is built open
        random = std::make_unique<engine::testing::ScriptedRandom>();
    }
    // Looks the lid up through the eye's record on each call. Its alpha tells the state: 1 is
    // shut, 0 is open.
    engine::SpriteRenderer* lid() { return sprite(record(eye)->icegraphics[2].Get()); }

    engine::GameObject* eye = nullptr;
    std::unique_ptr<engine::testing::ScriptedRandom> random;
};

// The float decides whether to blink: 0.01 is low enough, while 0.02 in the next test is not. An
// integer is queued only where a blink is expected.
TEST_F(EyeBlinkTest, AnOpenEyeBlinksOnALowDrawAndOpensAgain) {
    ASSERT_LT(lid()->color().a, 0.5f);
    random->QueueFloats({0.01f});
    random->QueueInts({0});
    play->handleEyeBlink();
    EXPECT_EQ(lid()->color().a, 1);
    EXPECT_EQ(play->previousBlinkFrame, gs().frameCounter);
    game.StepSeconds(0.2);
    EXPECT_EQ(lid()->color().a, 0);
}

TEST_F(EyeBlinkTest, NoBlinkOnAHighDrawWhileBusyOrSoonAfterTheLast) {
    random->QueueFloats({0.02f});
    play->handleEyeBlink();
    gs().halted = true;
    // A draw of 0 would blink on an idle board, so only the halted flag can hold it back here.
    // Should a blocked call leave its 0 in the queue, nothing changes, because the later draws are
    // 0 as well.
    random->QueueFloats({0.0f});
    play->handleEyeBlink();
    gs().halted = false;
    play->previousBlinkFrame = gs().frameCounter - 100;
    random->QueueFloats({0.0f});
    play->handleEyeBlink();
    EXPECT_LT(lid()->color().a, 0.5f);
    // Two nominal seconds after the last blink the next one may come.
    play->previousBlinkFrame = gs().frameCounter - 121;
    random->QueueFloats({0.0f});
    random->QueueInts({0});
    play->handleEyeBlink();
    EXPECT_EQ(lid()->color().a, 1);
}

// Whole frames, so that queued pointer input arrives, each followed by a
// level frame.
class TouchHistoryTest : public BoardTest {
  protected:
    // The input has to arrive first, as the level frame reads the pointer. The level frame is
    // called by hand, so the counter rises by one per Frame.
    void Frame() {
        game.Step();
        play->updateGameElements();
    }
};

TEST_F(TouchHistoryTest, HeldPointerFillsTheLastTwentyOneFrames) {
    gs().frameCounter = 99;
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 270, 480});
    Frame();
    ASSERT_TRUE(gs().previoustouch);
    // A reference into the live state, so the later checks see each frame's changes without
    // fetching it again.
    const std::map<int, engine::Vec2>& history = *gs().previoustouch;
    // The first touch fills the whole window at once: the counter goes from 99 to 100 and the keys
    // run from 80 to 100, both included, all with the same position.
    ASSERT_EQ(history.size(), 21u);
    EXPECT_EQ(history.begin()->first, 80);
    EXPECT_EQ(history.rbegin()->first, 100);
    const engine::Vec2 first = history.at(100);
    for (const auto& [frame, at] : history) EXPECT_EQ(at, first) << frame;

    engine::Input::Queue({engine::PointerEvent::Kind::Move, 400, 300});
    Frame();
    EXPECT_EQ(history.size(), 21u);
    // The window slides: 101 is added, 80 is dropped, and positions already stored keep their
    // values.
    EXPECT_EQ(history.begin()->first, 81);
    EXPECT_NE(history.at(101), first);
    EXPECT_EQ(history.at(100), first);

    engine::Input::Queue({engine::PointerEvent::Kind::Up, 400, 300});
    Frame();
    // The history is still full in the frame that handles the release and is emptied one frame
    // later.
    EXPECT_EQ(history.size(), 21u);
    Frame();
    EXPECT_TRUE(history.empty());
}

}  // namespace
