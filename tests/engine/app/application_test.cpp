#include "engine/app/application.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../render/render_test_fixture.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A machine that reports a scripted list of events, one batch per poll.
class ScriptedBackend final : public Backend {
  public:
    explicit ScriptedBackend(std::deque<std::vector<SystemEvent>> polls) : polls_(std::move(polls)) {}

    // Once the script has run out, further polls give no events, so the loop can go on longer than
    // the script.
    std::vector<SystemEvent> PollEvents() override {
        if (polls_.empty()) return {};
        std::vector<SystemEvent> batch = std::move(polls_.front());
        polls_.pop_front();
        return batch;
    }
    void Present(const DrawList&) override {}
    int ScreenWidth() const override { return 540; }
    int ScreenHeight() const override { return 960; }
    // Differs from the 60 of the counting backend, so a test can tell that the display's rate was
    // taken from this one.
    int RefreshRate() const override { return 144; }
    bool RunsInRealTime() const override { return false; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  private:
    std::deque<std::vector<SystemEvent>> polls_;
};

// Counts the frames presented to it and the requests of the last one.
class CountingBackend final : public Backend {
  public:
    std::vector<SystemEvent> PollEvents() override { return {}; }
    void Present(const DrawList& list) override {
        presented += 1;
        // The number of draw commands, by which a test can tell an empty frame from one with a
        // sprite.
        lastRequests = list.commands().size();
    }
    int ScreenWidth() const override { return 540; }
    int ScreenHeight() const override { return 960; }
    int RefreshRate() const override { return 60; }
    bool RunsInRealTime() const override { return false; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    int presented = 0;
    std::size_t lastRequests = 0;
};

// The size matters only for Resized; the other kinds leave it at zero.
SystemEvent Event(SystemEvent::Kind kind, int width = 0, int height = 0) {
    SystemEvent event;
    event.kind = kind;
    event.width = width;
    event.height = height;
    return event;
}

// Writes down what reaches a component, with the frame it saw it in.
class Recorder final : public Component {
  public:
    // Not owned, and used without a null check, so it must be set before the first frame or
    // lifecycle event. Record does so as soon as the component is added.
    std::vector<std::string>* log = nullptr;

  protected:
    void Update() override {
        const auto frame = std::to_string(Time::frameCount());
        if (Input::GetPointerDown()) log->push_back("down@" + frame);
        if (Input::GetPointerUp()) log->push_back("up@" + frame);
    }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

class ApplicationTest : public RenderTest {
  protected:
    // The log is a member of the fixture, so entries written while a test's own application shuts
    // down still have somewhere to go.
    std::vector<std::string>* Record() {
        GameObject::Create("Recorder")->AddComponent<Recorder>()->log = &log_;
        return &log_;
    }
    std::vector<std::string> log_;
};

TEST_F(ApplicationTest, PauseResumeAndQuitFromTheMachineReachComponents) {
    application_.reset();
    // Each inner list is one poll. The pause takes effect in its own poll, so that one runs no
    // frame, while the resume lets its frame run.
    Application application(std::make_unique<ScriptedBackend>(
        std::deque<std::vector<SystemEvent>>{{},
                                             {Event(SystemEvent::Kind::Pause)},
                                             {Event(SystemEvent::Kind::Resume)},
                                             {},
                                             {Event(SystemEvent::Kind::Resized, 600, 800)},
                                             {Event(SystemEvent::Kind::Quit)}}));
    EXPECT_EQ(Display::RefreshRate(), 144);
    Record();
    // The limit lies far above the six polls, so it is the Quit event that ends the run.
    application.Run(100);

    EXPECT_EQ(log_, (std::vector<std::string>{"pause", "resume", "quit"}));
    // Frames ran on polls 1, 3 (after the resume), 4 and 5; the quit stops the loop before a frame.
    EXPECT_EQ(application.framesRun(), 4);
    EXPECT_EQ(Display::Width(), 600);
    EXPECT_EQ(Display::Height(), 800);
}

TEST_F(ApplicationTest, AWindowWiderThanThePortraitScreenShowsItWholeBetweenBars) {
    struct Case {
        int windowWidth, windowHeight;
        int x, width;  // of the screen in the window
    };
    application_.reset();
    // At most 0.75 of the height may be used as width. 1280x720 gives 720 * 0.75 = 540, with (1280
    // - 540) / 2 = 370 to its left; 1000x1000 gives 750 and 125. 360x640 is narrower than the
    // limit and keeps its full width. In the tiny 2x1 window the screen is still one pixel wide.
    for (const Case& c : {Case{360, 640, 0, 360}, Case{1080, 1920, 0, 1080}, Case{1280, 720, 370, 540},
                          Case{1000, 1000, 125, 750}, Case{2, 1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        Application application(std::make_unique<ScriptedBackend>(
            std::deque<std::vector<SystemEvent>>{{Event(SystemEvent::Kind::Resized, c.windowWidth, c.windowHeight)}}));
        application.KeepAspectAtMost(0.75f);
        // A click in the middle of the window is the middle of the screen.
        const auto script = InputScript::Parse(fmt::format("0 {} {} down\n", c.windowWidth / 2, c.windowHeight / 2));
        ASSERT_TRUE(script.ok());
        application.SetInputScript(script.value());
        application.Run(1);

        EXPECT_EQ(Display::Width(), c.width);
        EXPECT_EQ(Display::Height(), c.windowHeight);
        const PixelRect area = application.backend().FrameArea();
        EXPECT_EQ(area.x, c.x);
        EXPECT_EQ(area.y, 0);
        EXPECT_EQ(area.width, c.width);
        EXPECT_EQ(area.height, c.windowHeight);
        EXPECT_EQ(Input::pointerPosition(),
                  (Vec3{static_cast<float>(c.windowWidth / 2 - c.x),
                        static_cast<float>(c.windowHeight - c.windowHeight / 2), 0}));
        // The pointer is still down here, and as the input state is static it would carry over
        // into the next window size.
        Input::Reset();
    }
}

// The move shares its frame with the press and leaves no entry of its own, but it decides the
// final x of 120. The y is flipped: 860 from the top of a screen 960 high is 100 from the bottom.
// The closing \"quit\" comes from the run reaching its end.
TEST_F(ApplicationTest, ReplayedPointerEventsArriveOnTheirFrames) {
    const auto script = InputScript::Parse("1 100 860 down\n1 120 860 move\n3 120 860 up\n");
    ASSERT_TRUE(script.ok());
    application_->SetInputScript(script.value());
    Record();
    application_->Run(5);

    // Script frame 0 is the first frame, whose frameCount is 1.
    EXPECT_EQ(log_, (std::vector<std::string>{"down@2", "up@4", "quit"}));
    EXPECT_EQ(Input::pointerPosition(), (Vec3{120, 100, 0}));
}

TEST_F(ApplicationTest, HeadlessFramesStepAtTheTargetFrameRate) {
    struct Case {
        int target;
        float delta;
    };
    // A target of -1 means none is set and falls back to 60 frames per second.
    for (const Case& c : {Case{-1, 1.0f / 60}, Case{72, 1.0f / 72}, Case{30, 1.0f / 30}}) {
        SCOPED_TRACE(c.target);
        Time::SetTargetFrameRate(c.target);
        // Run takes the total number of frames to reach and not how many more to run, hence the
        // sum.
        application_->Run(application_->framesRun() + 2);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.delta);
    }
}

TEST_F(ApplicationTest, FramesWithoutDrawingStillUpdateButPresentNothing) {
    application_.reset();
    auto owned = std::make_unique<CountingBackend>();
    // Taken before ownership moves into the application; the backend itself stays where it is, so
    // the reference is valid as long as the application lives.
    CountingBackend& backend = *owned;
    Application application(std::move(owned));
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>("bubble");
    Record();

    application.StepFrame(1.0f / 60);
    EXPECT_EQ(backend.presented, 1);
    EXPECT_EQ(backend.lastRequests, 1u);

    application.SetDrawing(false);
    // Queued while drawing is off, so the log shows that input is still handled in a frame that
    // presents nothing.
    Input::Queue({PointerEvent::Kind::Down, 10, 10});
    application.StepFrame(1.0f / 60);
    EXPECT_EQ(backend.presented, 1) << "no frame is presented";
    EXPECT_EQ(log_, (std::vector<std::string>{"down@2"})) << "the frame itself still ran";

    application.SetDrawing(true);
    application.StepFrame(1.0f / 60);
    EXPECT_EQ(backend.presented, 2);
    EXPECT_EQ(backend.lastRequests, 1u) << "the sprite is drawn again";
}

}  // namespace
}  // namespace engine
