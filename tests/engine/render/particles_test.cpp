/*
 * Checks the particle system frame by frame: emission by call, burst and rate, ageing, motion,
 * life curves, and the sprites or screen images it submits. MakeSystem gives a quiet system, a
 * test changes the settings it cares about, emits, steps frames and reads either the particles or
 * the draw commands. Time advances through StepFrame, so durations are turned into frame counts. A
 * particle does not age in the frame of its birth, which is why many counts are one higher than
 * the seconds suggest.
 */
#include "engine/render/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/templates.h"
#include "engine/render/particles/delayed_destroy.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "render_test_fixture.h"

namespace engine {
namespace {

// The length of a StepFrame in seconds, which these tests rely on when they turn seconds into
// frames.
constexpr float kFrame = 1.0f / 60.0f;

class ParticlesTest : public RenderTest {
  protected:
    // A system that does nothing by itself: no emission, long-lived particles.
    ParticleSystem* MakeSystem(const std::string& name = "Sparks") {
        ParticleSystem* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        // Far longer than the longest test run, so particles do not expire unless a test sets a
        // shorter life.
        system->main.startLifetime = ParticleRange::Constant(100);
        system->main.startSpeed = ParticleRange::Constant(0);
        system->renderer.sprite = "engine_demo_star";
        return system;
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) StepFrame();
    }

    // Returns a copy, so what a test holds stays valid when a later frame refills the list.
    static std::vector<DrawCommand> Commands() { return DrawList::Current().commands(); }
};

TEST_F(ParticlesTest, AParticleShowsForItsLifetimeAndIsGoneAfterIt) {
    for (const float lifetime : {0.25f, 0.5f, 1.0f, 1.3f}) {
        SCOPED_TRACE(lifetime);
        ParticleSystem* system = MakeSystem();
        system->main.startLifetime = ParticleRange::Constant(lifetime);
        system->Emit(EmitParams{});
        // Rounded because the float division can land just below a whole number, and a plain cast
        // would then lose a frame. A life of 0.25 s gives 15 frames and 1.3 s gives 78.
        const int frames = static_cast<int>(std::lround(lifetime / kFrame));
        int framesShown = 0;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            if (Commands().size() == 1) ++framesShown;
        }
        EXPECT_EQ(framesShown, frames);
        // For 0.25 s, the 15 frames above show ages 0 to 14/60. This sixteenth frame brings the
        // age to 15/60, the full lifetime, and the particle must be gone.
        StepFrame();
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_TRUE(Commands().empty());
        // Clears the scene so that the next lifetime starts with no other commands in the list.
        Object::Destroy(system->gameObject());
        StepFrame();
    }
}

TEST_F(ParticlesTest, RandomLifetimesStayWithinTheirRange) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = ParticleRange::Between(0.2f, 0.6f);
    // Many samples make a value outside the range likely to show up.
    system->Emit(200);
    for (const Particle& particle : system->particles()) {
        EXPECT_GE(particle.lifetime, 0.2f);
        EXPECT_LE(particle.lifetime, 0.6f);
    }
    StepFrames(37);  // the frame of birth and 0.6 s of ageing
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticlesTest, BurstsFireAtTheirTimesInEachCycle) {
    struct Case {
        const char* name;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float seconds;
        int expected;
    };
    // The duration is one second in each case. In 2.5 s a looping system starts cycles at 0, 1 and
    // 2 s, so two particles per burst make 6, while a single cycle leaves 2.
    const std::vector<Case> cases = {
        {"one burst at the start", {{0, 5}}, false, 0.1f, 5},
        {"a later burst waits for its time", {{0, 3}, {0.5f, 4}}, false, 0.4f, 3},
        {"both bursts of the cycle", {{0, 3}, {0.5f, 4}}, false, 0.6f, 7},
        {"a single cycle does not repeat", {{0, 2}}, false, 2.5f, 2},
        {"a looping system bursts in every cycle", {{0, 2}}, true, 2.5f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = MakeSystem();
        system->main.duration = 1;
        system->main.looping = c.looping;
        system->emission.bursts = c.bursts;
        // Restarts the system once the settings are in place, so the bursts are counted from the
        // start of a cycle whatever the component did when it was added.
        system->Stop();
        system->Play();
        StepFrames(static_cast<int>(std::lround(c.seconds / kFrame)));
        EXPECT_EQ(system->particleCount(), c.expected);
        // A system that does not loop stops playing when its one-second cycle is over, so just the
        // 2.5 s case has ended.
        EXPECT_EQ(system->isPlaying(), c.looping || c.seconds < 1);
        Object::Destroy(system->gameObject());
        StepFrame();
    }
}

TEST_F(ParticlesTest, PlayOnAwakeStartsTheEmissionOfAnInstantiatedTemplate) {
    Templates::Register("burst", [] {
        GameObject* root = GameObject::Create("Burst");
        auto* system = root->AddComponent<ParticleSystem>();
        system->main.looping = false;
        // Set inside the factory, before the first frame. Nobody calls Play, so the 12 particles
        // must come from the system starting itself.
        system->emission.bursts = {{0, 12}};
        return root;
    });
    GameObject* made = Templates::Instantiate("burst", Vec3{1, 2, 0});
    ASSERT_NE(made, nullptr);
    StepFrame();
    EXPECT_EQ(made->GetComponent<ParticleSystem>()->particleCount(), 12);
}

TEST_F(ParticlesTest, RateStopAndCapacityLimitTheOwnEmission) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 30;
    system->Play();
    // One second at 30 per second.
    StepFrames(60);
    EXPECT_EQ(system->particleCount(), 30);

    system->Stop();
    StepFrames(30);
    EXPECT_EQ(system->particleCount(), 30) << "stopping ends the emission, not the particles";
    // Passing true also removes the living particles. The capacity check below needs this, as the
    // 30 old ones would already exceed a limit of 4.
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);

    system->main.maxParticles = 4;
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticlesTest, GravityPullsByItsModifier) {
    for (const float modifier : {0.0f, 1.0f, 2.5f}) {
        SCOPED_TRACE(modifier);
        ParticleSystem* system = MakeSystem();
        system->main.gravityModifier = modifier;
        // The fields are position, velocity and size. An empty size is taken from the system's own
        // settings.
        system->Emit(EmitParams{Vec3{0, 0, 0}, Vec3{1, 0, 0}, std::nullopt});
        StepFrames(61);  // one second of ageing after the frame of its birth
        const Particle& particle = system->particles().front();
        EXPECT_NEAR(particle.velocity.x, 1, 1e-4f);
        EXPECT_NEAR(particle.velocity.y, -9.81f * modifier, 1e-3f);
        // Adding up motion in steps of 1/60 s misses the exact fall by about 9.81 / 120 = 0.08 per
        // unit of modifier, which the 0.1 * modifier tolerance for y allows.
        EXPECT_NEAR(particle.position.x, 1, 1e-3f);
        // Half g t squared, give or take the frame steps.
        EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * modifier, 0.1f * modifier + 1e-4f);
        Object::Destroy(system->gameObject());
        StepFrame();
    }
}

TEST_F(ParticlesTest, ExplicitValuesWinAndTheRestComesFromTheTemplate) {
    ParticleSystem* system = MakeSystem();
    system->main.startSize = ParticleRange::Constant(0.7f);
    system->main.startLifetime = ParticleRange::Constant(2);
    // A single colour leaves nothing to chance, so the exact comparison below is possible.
    system->main.startColors = {Color{1, 0, 0, 1}};
    system->Emit(EmitParams{Vec3{3, 4, 0}, Vec3{0, 1, 0}, 1.5f});
    system->Emit(EmitParams{});
    // Taken after both emissions, since adding a particle could move the storage this refers to.
    const Particle& given = system->particles()[0];
    EXPECT_EQ(given.position, (Vec3{3, 4, 0}));
    EXPECT_EQ(given.velocity, (Vec3{0, 1, 0}));
    EXPECT_FLOAT_EQ(given.startSize, 1.5f);
    EXPECT_FLOAT_EQ(given.lifetime, 2);
    EXPECT_EQ(given.startColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(system->particles()[1].startSize, 0.7f);
}

TEST_F(ParticlesTest, ColourAndSizeFollowTheLifeCurves) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = ParticleRange::Constant(1);
    system->main.startColors = {Color{1, 1, 1, 1}};
    // At half its life, green and alpha are halfway from 1 to 0, so 0.5 each. The size curve has a
    // key of 2 there, which multiplies the start size of 1.
    system->colorOverLifetime.keys = {{0, Color{1, 1, 0, 1}}, {1, Color{1, 0, 0, 0}}};
    system->sizeOverLifetime.keys = {{0, 1}, {0.5f, 2}, {1, 0}};
    system->Emit(EmitParams{Vec3{}, Vec3{}, 1.0f});
    StepFrames(31);  // 30 frames of ageing: half its life

    const std::vector<DrawCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    const auto& sprite = std::get<SpriteDraw>(commands[0].shape);
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3f);
    // The distance between these corners is the width of the drawn square.
    EXPECT_NEAR(sprite.quad.corners[1].x - sprite.quad.corners[0].x, 2, 1e-3f);
}

TEST_F(ParticlesTest, DrawsOnItsSortingLayerAndOrder) {
    SortingLayers::Define({"Default", "SpecialFX"});
    ParticleSystem* system = MakeSystem();
    system->renderer.sortingLayerName = "SpecialFX";
    system->renderer.sortingOrder = 7;
    system->Emit(3);
    StepFrame();
    const std::vector<DrawCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 3u);
    for (const DrawCommand& command : commands) {
        EXPECT_EQ(command.sortingLayer, SortingLayers::ValueOf("SpecialFX"));
        EXPECT_EQ(command.sortingOrder, 7);
        EXPECT_TRUE(std::holds_alternative<SpriteDraw>(command.shape));
    }
}

TEST_F(ParticlesTest, LocalParticlesMoveWithTheSystemAndWorldOnesStay) {
    for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleSystem* system = MakeSystem();
        system->main.simulationSpace = space;
        system->Emit(EmitParams{Vec3{}, Vec3{}, 1.0f});
        // Moved after the emission on purpose: the particle was born at the origin, so a local one
        // now appears at x = 5 and a world one stays at 0.
        system->transform()->SetPosition({5, 0, 0});
        StepFrame();
        const std::vector<DrawCommand> commands = Commands();
        ASSERT_EQ(commands.size(), 1u);
        const auto& sprite = std::get<SpriteDraw>(commands[0].shape);
        // Opposite corners average to the centre of the quad.
        const float centre = (sprite.quad.corners[0].x + sprite.quad.corners[2].x) / 2;
        EXPECT_NEAR(centre, space == ParticleSpace::Local ? 5 : 0, 1e-4f);
        Object::Destroy(system->gameObject());
        StepFrame();
    }
}

TEST_F(ParticlesTest, InsideAnOverlayCanvasParticlesAreScreenImagesInTheCanvasOrder) {
    SortingLayers::Define({"Default", "SpecialFX"});
    GameObject* canvasObject = GameObject::Create("Canvas");
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetSortingOrder(3);
    ParticleSystem* system = MakeSystem();
    system->transform()->SetParent(canvasObject->transform(), false);
    system->transform()->SetLocalPosition({100, 50, 0});
    // A layer other than the canvas's own, to show that it is overridden: the command must carry
    // the canvas's draw layer but keep the renderer's order 4, not the canvas's 3.
    system->renderer.sortingLayerName = "SpecialFX";
    system->renderer.sortingOrder = 4;
    system->Emit(EmitParams{Vec3{}, Vec3{}, 20.0f});
    StepFrame();

    const std::vector<DrawCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    const auto* image = std::get_if<ImageDraw>(&commands[0].shape);
    // An ImageDraw instead of a SpriteDraw shows that the particle is placed in screen pixels and
    // not seen through a camera.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(commands[0].sortingLayer, canvas->drawLayer());
    EXPECT_EQ(commands[0].sortingOrder, 4);
    // The canvas's centre is the screen's (270, 480); a 20-unit square at 1 px per unit.
    EXPECT_NEAR(image->quad.corners[0].x, 270 + 100 - 10, 1e-3f);
    EXPECT_NEAR(image->quad.corners[0].y, 480 + 50 - 10, 1e-3f);
    EXPECT_NEAR(image->quad.corners[2].x, 270 + 100 + 10, 1e-3f);
}

// Particles age only while their system is enabled on an active object,
// however the object got inactive; a destroyed system is simply gone.
TEST_F(ParticlesTest, OnlyActiveEnabledSystemsAgeTheirParticles) {
    GameObject* parent = GameObject::Create("Parent");
    ParticleSystem* system = MakeSystem();
    system->transform()->SetParent(parent->transform(), false);
    // Half a second is 30 frames of ageing after the frame of birth. The active frames are 10
    // before the pauses and 25 after them, enough to end the life.
    system->main.startLifetime = ParticleRange::Constant(0.5f);
    system->Emit(EmitParams{});
    StepFrames(10);
    // Three ways to pause: through the parent, the object itself and the component. They are
    // wrapped in std::function because each lambda has its own type and a list needs one common
    // type.
    const auto pauses = {std::function<void(bool)>([&](bool on) { parent->SetActive(on); }),
                         std::function<void(bool)>([&](bool on) { system->gameObject()->SetActive(on); }),
                         std::function<void(bool)>([&](bool on) { system->SetEnabled(on); })};
    for (const auto& pause : pauses) {
        pause(false);
        // Twice the particle's whole life, so if any pause let it age, the count after it would be
        // 0.
        StepFrames(60);
        pause(true);
        EXPECT_EQ(system->particleCount(), 1);
    }
    StepFrames(25);
    EXPECT_EQ(system->particleCount(), 0) << "the particle lived its half second of active frames";
    Object::Destroy(system->gameObject());
    // Stepping on after the destruction shows that no later frame still draws or updates the
    // system.
    StepFrames(2);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ParticlesTest, DelayedDestroyRemovesTheObjectAfterItsDelay) {
    GameObject* object = GameObject::Create("Temporary");
    // A handle can be asked whether its object still lives, which a raw pointer cannot once the
    // object is destroyed.
    Handle<GameObject> handle = object->handle();
    DestroyAfterDelay(object, 0.5f);
    // 29 frames are just short of 0.5 s. The thirtieth reaches it and the object must go in that
    // same frame.
    StepFrames(29);
    EXPECT_TRUE(handle);
    StepFrame();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
