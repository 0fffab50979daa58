/*
 * Tests the particle bursts, compliment texts and lightning bolts of SpecialFXManager by stepping
 * frames and reading the objects it makes. The base fixture puts one manager on a persistent root
 * with the effect templates assigned; derived fixtures add helpers for the compliment panel, or a
 * board, a coil and targets for the bolts. Scripted random values are queued in the order in which
 * the manager draws them, so an added or reordered draw changes the expected particles. Lifetimes
 * are checked just before and just after their end, which ties the step times to the delays in the
 * manager.
 */
#include "frame/special_fx_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/device/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/particles/lightning_bolt.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scripted_random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/special_fx_templates.h"
#include "frame/tile_particle_script.h"

namespace {

using engine::ParticleSystem;
using engine::Vec3;

// Compares axis by axis with a tolerance, for positions that pass through transforms or tweens;
// values copied unchanged are compared exactly elsewhere.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SpecialFXManagerTest : public EffectsTest {
  protected:
    SpecialFXManagerTest() {
        // Layers and templates come first, since Assign hands the manager templates that must
        // already be registered. The root is persistent so that fx stays valid when a test loads
        // another scene.
        engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
        SpecialFXTemplates::Register();
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(root);
        fx = root->AddComponent<SpecialFXManager>();
        SpecialFXTemplates::Assign(*fx);
    }

    static int SystemsInScene() {
        return static_cast<int>(engine::GameObject::FindObjectsOfType<ParticleSystem>().size());
    }

    SpecialFXManager* fx = nullptr;
};

TEST_F(SpecialFXManagerTest, PopsAtAPositionShareOneStarAndOneRingSystem) {
    fx->PopEffect(Vec3{1, 2, 0});
    fx->PopEffect(Vec3{-1, 0, 0});
    ASSERT_TRUE(fx->starPS);
    ASSERT_TRUE(fx->ringPS);
    // One pop emits six stars and one ring, so two pops leave twelve halves of that pair only in
    // the shared systems: three stars and one ring each, six and two in all.
    EXPECT_EQ(fx->starPS.Get()->particleCount(), 6);
    EXPECT_EQ(fx->ringPS.Get()->particleCount(), 2);
    EXPECT_EQ(SystemsInScene(), 2);
    // The shared system stays at the origin and the place of the pop goes into each particle,
    // which lets one system serve pops anywhere.
    EXPECT_EQ(fx->starPS.Get()->transform()->position(), (Vec3{}));
    EXPECT_EQ(fx->ringPS.Get()->particles()[1].position, (Vec3{-1, 0, 0}));
}

TEST_F(SpecialFXManagerTest, AfterASceneChangeTheSharedSystemsAreMadeAgainInTheNewScene) {
    engine::SceneManager::RegisterScene("Map", [] {});
    engine::SceneManager::RegisterScene("Play", [] {});
    engine::SceneManager::LoadScene("Map");
    game.Step();
    fx->PopEffect(Vec3{});
    // The old handle is kept so that the system made in the second scene can be told from the
    // first one even though it sits in the same field.
    const engine::Handle<ParticleSystem> first = fx->starPS;
    engine::SceneManager::LoadScene("Play");
    game.Step();
    EXPECT_FALSE(fx->starPS) << "the effect objects belong to the scene";
    fx->PopEffect(Vec3{});
    ASSERT_TRUE(fx->starPS);
    EXPECT_FALSE(fx->starPS == first);
    EXPECT_FALSE(fx->starPS.Get()->gameObject()->persistent());
}

TEST_F(SpecialFXManagerTest, StarVelocitiesAndLargeStarSizesAreDrawnInOrder) {
    engine::testing::ScriptedRandom random;
    random.QueueFloats({2, -2, 0.5f});  // one star at speed 2: x, y, z
    fx->EmitStars(Vec3{1, 1, 0}, 1, 2);
    ParticleSystem* stars = fx->starPS.Get();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->particles()[0].velocity, (Vec3{2, -2, 0.5f}));
    EXPECT_EQ(stars->particles()[0].position, (Vec3{1, 1, 0}));

    // Fifteen large stars, each velocity x, y, z and then its size.
    random.QueueFloats({10, -10, 3, 2, -7, 0, 1, 1});
    for (int i = 2; i < 15; ++i) random.QueueFloats({0, 0, 0, 1.5f});
    fx->LargePopEffect(Vec3{0, 3, 0});
    // The star emitted earlier is still alive at index 0, which makes 1 + 15 = 16 and puts the
    // first large star at index 1.
    ASSERT_EQ(stars->particleCount(), 16);
    EXPECT_EQ(stars->particles()[1].velocity, (Vec3{10, -10, 3}));
    EXPECT_FLOAT_EQ(stars->particles()[1].startSize, 2);
    EXPECT_EQ(stars->particles()[2].velocity, (Vec3{-7, 0, 1}));
    EXPECT_FLOAT_EQ(stars->particles()[2].startSize, 1);
    EXPECT_EQ(stars->particles()[2].position, (Vec3{0, 3, 0}));
}

TEST_F(SpecialFXManagerTest, BurstsUnderAParentUseNewSystemsThatLeaveAfterThreeSeconds) {
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    bubble->transform()->SetPosition({2, 1, 0});
    // Passing a transform instead of a position takes the other path: new systems become children
    // of the bubble and move with it, so their particles sit at the local origin and not at (2, 1,
    // 0).
    fx->PopEffect(bubble->transform());
    const std::vector<ParticleSystem*> systems = bubble->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0]->particleCount(), 6);
    EXPECT_EQ(systems[1]->particleCount(), 1);
    for (const ParticleSystem* system : systems) {
        EXPECT_EQ(system->transform()->parent(), bubble->transform());
        EXPECT_EQ(system->particles()[0].position, (Vec3{})) << "at the system's own origin";
    }
    EXPECT_FALSE(fx->starPS) << "the shared systems stay untouched";

    // The two steps bracket the 3 s lifetime: both systems are present at 2.9 s and gone at 3.1 s.
    game.StepSeconds(2.9);
    EXPECT_EQ(bubble->GetComponentsInChildren<ParticleSystem>().size(), 2u);
    game.StepSeconds(0.2);
    EXPECT_TRUE(bubble->GetComponentsInChildren<ParticleSystem>().empty());
}

TEST_F(SpecialFXManagerTest, OneShotSystemsLastTwoAndAHalfLifetimes) {
    struct Case {
        const char* name;
        std::function<void()> make;
        Vec3 at;
    };
    // The confetti case has no position of its own and is placed by the camera's view, so a camera
    // must exist before it is made.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    const std::vector<Case> cases = {
        {"glass", [this] { fx->GlassEffect(Vec3{1, 1, 0}); }, {1, 1, 0}},
        {"game over", [this] { fx->GameOverEffect(Vec3{0, -2, 0}); }, {0, -2, 0}},
        {"confetti above the top centre", [this] { fx->ConfettiEffect(); }, {0, 5.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        std::vector<ParticleSystem*> made = engine::GameObject::FindObjectsOfType<ParticleSystem>();
        // A count of one also proves that the system of the previous case has left, as the cases
        // share one scene.
        ASSERT_EQ(made.size(), 1u);
        ParticleSystem* system = made.front();
        const engine::Handle<ParticleSystem> handle = engine::HandleOf(system);
        ExpectNear(system->transform()->position(), c.at);
        game.Step();
        EXPECT_GT(system->particleCount(), 0) << "the template's burst plays by itself";
        // The lifetime comes from the system itself, so the check follows a change in the
        // template: a particle lifetime of 2 s would give 5 s. The handle is then read shortly
        // before and shortly after that moment.
        const float lasts = 2.5f * system->main.startLifetime.constant();
        game.StepSeconds(lasts - 0.05f);
        EXPECT_TRUE(handle);
        game.StepSeconds(0.1);
        EXPECT_FALSE(handle);
    }
}

TEST_F(SpecialFXManagerTest, EmittersByIdTakeTheNextSortingOrderAndAreReused) {
    fx->EmitParticles("blue", "fx_bubble_bit", Vec3{}, 5, 3, 0.25f, 0.25f, 0.75f, 1.25f);
    fx->EmitParticles("ice", "fx_glass_shard", Vec3{}, 5, 3, 0.25f, 0.25f, 0.75f, 1.25f);
    fx->EmitParticles("blue", "fx_bubble_bit", Vec3{}, 5, 3, 0.25f, 0.25f, 0.75f, 1.25f);
    ASSERT_EQ(fx->particleEmitterDict.size(), 2u);
    ParticleSystem* blue = fx->particleEmitterDict["blue"].Get();
    ParticleSystem* ice = fx->particleEmitterDict["ice"].Get();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(ice, nullptr);
    // A new emitter takes the number of entries in the dictionary as its order, so the first gets
    // 1 and the second 2. The third call finds "blue" again and adds its five particles to the
    // five already there.
    EXPECT_EQ(blue->renderer.sortingOrder, 1);
    EXPECT_EQ(ice->renderer.sortingOrder, 2);
    EXPECT_EQ(blue->renderer.sortingLayerName, "SpecialFX");
    EXPECT_EQ(blue->renderer.sprite, "fx_bubble_bit");
    EXPECT_EQ(ice->renderer.sprite, "fx_glass_shard");
    EXPECT_EQ(blue->particleCount(), 10);
    EXPECT_EQ(SystemsInScene(), 2);

    engine::Object::Destroy(blue->gameObject());
    game.Step();
    // Destroying the object leaves its entry behind with a dead handle. The emitter is made anew
    // under the same key, the dictionary still has two entries, and so "blue" now gets order 2
    // instead of 1.
    fx->EmitParticles("blue", "fx_bubble_bit", Vec3{}, 1, 3, 0.25f, 0.25f, 0.75f, 1.25f);
    ParticleSystem* again = fx->particleEmitterDict["blue"].Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->renderer.sortingOrder, 2) << "a re-made emitter takes the current count";
}

TEST_F(SpecialFXManagerTest, EmittedParticlesFollowTheScaledDrawsAndTheGravityIsPutBack) {
    // Zero is the edge case: a gravity multiplied by it cannot be recovered by dividing again,
    // since 0 / 0 is not a number.
    for (const float scale : {1.25f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::testing::ScriptedRandom random;
        // Offset x, y, z within spread x scale; velocity within speed x scale; size within the scaled sizes.
        random.QueueFloats({0.25f * scale, -0.25f * scale, 0, 3 * scale, -3 * scale, scale, 0.75f * scale});
        fx->EmitParticles("kind", "fx_bubble_bit", Vec3{1, 2, 0}, 1, 3, 0.25f, 0.25f, 0.75f, scale);
        ParticleSystem* emitter = fx->particleEmitterDict["kind"].Get();
        ASSERT_NE(emitter, nullptr);
        // The second pass reuses the emitter of the first, so the particle just emitted is the
        // last one and not necessarily the first.
        const engine::Particle& particle = emitter->particles().back();
        EXPECT_EQ(particle.position, (Vec3{1 + 0.25f * scale, 2 - 0.25f * scale, 0}));
        EXPECT_EQ(particle.velocity, (Vec3{3 * scale, -3 * scale, scale}));
        EXPECT_FLOAT_EQ(particle.startSize, 0.75f * scale);
        EXPECT_FLOAT_EQ(emitter->main.gravityModifier, 1.0f) << "the template's own gravity, not NaN";
    }
}

class ComplimentTest : public SpecialFXManagerTest {
  protected:
    engine::Text* Text() const {
        // The panel does not exist until a compliment is requested or preloaded, so this may be
        // null. Y and H do not check for that and may be called only after such a request.
        engine::GameObject* panel = fx->compliment.Get();
        return panel != nullptr ? panel->GetComponentInChildren<engine::Text>() : nullptr;
    }
    float Y() const { return Text()->transform()->localPosition().y; }
    float H() const { return fx->compliment.Get()->GetComponent<engine::RectTransform>()->rect().height; }
    // The expected rise per frame, y² / 1,000,000 x 250 + 5. It is the same above and below the
    // middle: about 1053.6 at y = -2048 or 2048 and 5 at y = 0, so the text rushes in, slows down
    // and rushes out without ever standing still.
    static float Step(float y) { return ((y / 1000) * y) / 1000 * 250 + 5; }
};

TEST_F(ComplimentTest, PreloadingParksThePanelFarAboveAndShowsNothing) {
    engine::testing::ScriptedRandom random;
    random.QueueInts({1});
    // The last argument asks for a preload: the panel is made and parked at four times its height,
    // 8192 for a height of 2048, and no rise begins.
    fx->ShowCompliment(0, 0, true);
    ASSERT_NE(Text(), nullptr);
    EXPECT_FLOAT_EQ(Y(), 4 * H());
    game.StepSeconds(2);
    EXPECT_FLOAT_EQ(Y(), 4 * H());
    EXPECT_EQ(Text()->text(), "");
}

TEST_F(ComplimentTest, ALevelPicksOneOfItsTexts) {
    struct Case {
        int level;
        int pick;
        const char* text;
    };
    const Case cases[] = {{3, 1, "EXCELLENT!"}, {2, 2, "AWESOME!"}, {1, 3, "WELL DONE!"}, {4, 0, "SUPERB!"},
                          {0, 1, "BEAUTIFUL!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::testing::ScriptedRandom random;
        // The queued integer is the index into the texts of that level, so each case names both
        // the pick and the text it must lead to.
        random.QueueInts({c.pick});
        fx->ShowCompliment(c.level, 0, false);
        game.StepUntil([&] { return Text()->text() == c.text; }, 3);
        EXPECT_EQ(Text()->text(), c.text);
        // A request made during a rise would be dropped, so each case waits until the text has
        // passed the top of the panel before the next one begins.
        game.StepUntil([&] { return Y() >= H(); }, 200);
    }
}

TEST_F(ComplimentTest, TheTextWaitsItsDelayThenRisesFastSlowFastAndStaysAbove) {
    // The preload makes the panel exist, so that its height can be read before the real request.
    fx->ShowComplimentString("", 0, true);
    const float h = H();
    EXPECT_FLOAT_EQ(h, 2048) << "the panel fills the screen at its reference height";
    fx->ShowComplimentString("GREAT!", 0.5f, false);
    // At 60 frames a second 29 frames are about 0.483 s, just short of the 0.5 s delay; the start
    // must then come within the next two frames.
    game.Step(29);
    EXPECT_FLOAT_EQ(Y(), 4 * h) << "still waiting";
    EXPECT_TRUE(game.StepUntil([&] { return Y() < h; }, 2));
    EXPECT_EQ(Text()->text(), "GREAT!");
    // The rise begins at -h and already moves once in its first frame: -2048 + 1053.6 gives about
    // -994.4.
    EXPECT_FLOAT_EQ(Y(), -h + Step(-h)) << "it enters from below, one step on the frame it starts";

    int frames = 1;
    float slowest = 1e9f;
    while (Y() < h && frames < 200) {
        const float before = Y();
        game.Step();
        // Tracks the smallest gain of any frame, which falls near y = 0, where the squared part of
        // the step almost vanishes and 5 remains.
        slowest = std::min(slowest, Y() - before);
        ++frames;
    }
    EXPECT_NEAR(slowest, 5, 0.05f) << "through the middle at 5 units a frame";
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 100) << "about a second and a half at 60 frames a second";
    const float finalY = Y();
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(Y(), finalY) << "it stays above the panel until the next compliment";
}

TEST_F(ComplimentTest, ARequestDuringTheRiseIsDroppedAndOneNearItsEndWaitsFourDelays) {
    fx->ShowComplimentString("FIRST", 0, false);
    // The window lies below the middle, well under 0.8 h, which is where a new request is still
    // refused.
    ASSERT_TRUE(game.StepUntil([&] { return Y() > -100 && Y() < 0; }, 100)) << "half way up";
    fx->ShowComplimentString("DROPPED", 0, false);
    const float h = H();
    ASSERT_TRUE(game.StepUntil([&] { return Y() > 0.8f * h; }, 200));
    EXPECT_EQ(Text()->text(), "FIRST");
    // Guards the setting of the test: the second request has to arrive while the first text is
    // past 0.8 h but has not yet left, or another rule would apply.
    ASSERT_LT(Y(), h) << "the rise passes a frame between 0.8 h and h";

    fx->ShowComplimentString("SECOND", 0.25f, false);
    // The delay of 0.25 s is stretched fourfold to 1 s. At 0.9 s the first text still stands, and
    // at 1.05 s the second has replaced it and is on its way up from below.
    game.StepSeconds(0.9);
    EXPECT_EQ(Text()->text(), "FIRST") << "four times its delay while the first one finishes";
    EXPECT_GE(Y(), h);
    game.StepSeconds(0.15);
    EXPECT_EQ(Text()->text(), "SECOND");
    EXPECT_LT(Y(), 0);
}

class TeslaCoilTest : public SpecialFXManagerTest {
  protected:
    TeslaCoilTest() {
        // Recording begins before the sound manager exists, so no sound is missed. The manager
        // objects come before the first step, and the board, coil and targets after it.
        RecordAudio();
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        game.Step();  // haptics support is taken on the first frame
        board = engine::GameObject::Create("Board")->transform();
        // The board is moved off the origin on purpose: the bolts are its children, so a mix-up of
        // local and world positions would show as an error of 1 in x.
        board->SetPosition({1, 0, 0});
        source = engine::GameObject::Create("Coil")->transform();
        source->SetPosition({0, -3, 0});
        for (const Vec3 at : {Vec3{-1, 2, 0}, Vec3{2, 2, 0}, Vec3{0, 3, 0}}) {
            engine::Transform* target = engine::GameObject::Create("Target")->transform();
            target->SetPosition(at);
            targets.push_back(target);
        }
    }

    // The handle must still be alive, as nothing here checks for an object that has been removed.
    static engine::LightningBolt* Bolt(const engine::Handle<engine::GameObject>& object) {
        return object.Get()->GetComponent<engine::LightningBolt>();
    }
    static int Pulses(engine::HapticKind kind) {
        int count = 0;
        for (const engine::HapticKind played : engine::Haptics::Played()) count += played == kind ? 1 : 0;
        return count;
    }
    static engine::AudioClipPtr Clip(const char* name) {
        return std::make_shared<const engine::AudioClip>(name, std::vector<float>(4410, 0.5f));
    }

    engine::Transform* board = nullptr;
    engine::Transform* source = nullptr;
    std::vector<engine::Transform*> targets;
};

TEST_F(TeslaCoilTest, BoltsStartAtTheSourceAndShootOneAfterAnotherToTheirTargets) {
    const auto bolts = fx->InstantiateTeslaCoilEffect(board, source, targets, 0.2f, 0.4f, Clip("ray"));
    ASSERT_EQ(bolts.size(), 3u);
    for (const auto& bolt : bolts) {
        EXPECT_EQ(bolt.Get()->transform()->parent(), board);
        EXPECT_EQ(Bolt(bolt)->sortingOrder, 5) << "raised within its layer";
        // Both ends lie on the coil before launch, so a waiting bolt has no length; only the
        // destination travels later.
        ExpectNear(Bolt(bolt)->source()->position(), source->position());
        ExpectNear(Bolt(bolt)->destination()->position(), source->position());
    }

    // Each ray launches at 0.2 s + i x 0.4 s with its sound and a light pulse.
    const double launches[] = {0.2, 0.6, 1.0};
    double now = 0;
    for (int i = 0; i < 3; ++i) {
        // Stops 0.05 s before each launch and then steps 0.1 s across it. The second pass starts
        // at 0.25 s, steps 0.3 s to 0.55 s, finds one ray started, and finds two at 0.65 s.
        game.StepSeconds(launches[i] - now - 0.05);
        EXPECT_EQ(Started("ray"), i);
        EXPECT_EQ(Pulses(engine::HapticKind::LightImpact), i);
        game.StepSeconds(0.1);
        now = launches[i] + 0.05;
        EXPECT_EQ(Started("ray"), i + 1);
        EXPECT_EQ(Pulses(engine::HapticKind::LightImpact), i + 1);
    }
    // Gives the last ray, launched at 1.0 s, until about 1.55 s to reach its target.
    game.StepSeconds(0.5);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectNear(Bolt(bolts[i])->destination()->position(), targets[i]->position(), 1e-3f);
        ExpectNear(Bolt(bolts[i])->source()->position(), source->position());
    }
}

TEST_F(TeslaCoilTest, RetractingPlaysTheEndOnceThenDisablesAndRemovesTheBolts) {
    const auto bolts = fx->InstantiateTeslaCoilEffect(board, source, targets, 0, 0.1f, nullptr);
    // With no first delay and 0.1 s between rays the launches fall at 0, 0.1 and 0.2 s, so after 1
    // s all bolts are fully out and none is waiting.
    game.StepSeconds(1);
    EXPECT_TRUE(engine::Haptics::Played().empty()) << "no ray sound, so no pulse either";

    fx->DestroyTeslaCoilEffect(bolts, Clip("done"));
    game.Step(2);
    // One sound and one heavy pulse stand for the whole group, not one for each of the three
    // bolts.
    EXPECT_EQ(Started("done"), 1);
    EXPECT_EQ(Pulses(engine::HapticKind::HeavyImpact), 1);
    game.StepSeconds(0.3);
    for (const auto& bolt : bolts) {
        ExpectNear(Bolt(bolt)->destination()->position(), source->position(), 1e-3f);
        // Retracted bolts are switched off at once but their objects stay for a while, which is
        // why they can still be read here; they are gone only after the further 2.8 s, about 3.1 s
        // after the call.
        EXPECT_FALSE(Bolt(bolt)->enabled());
    }
    EXPECT_EQ(Started("done"), 1);
    game.StepSeconds(2.8);
    for (const auto& bolt : bolts) EXPECT_FALSE(bolt);
}

TEST_F(TeslaCoilTest, RetractingEarlyAlsoCancelsTheRaysStillWaiting) {
    const auto bolts = fx->InstantiateTeslaCoilEffect(board, source, targets, 0.2f, 0.4f, Clip("ray"));
    // At 0.3 s the ray due at 0.2 s is out and those due at 0.6 and 1.0 s are still waiting.
    game.StepSeconds(0.3);
    EXPECT_EQ(Started("ray"), 1);
    fx->DestroyTeslaCoilEffect(bolts, nullptr);
    // Runs on to 1.8 s, past both remaining launch times, so a launch that was not cancelled would
    // have added a sound and moved its bolt off the coil.
    game.StepSeconds(1.5);
    EXPECT_EQ(Started("ray"), 1);
    EXPECT_EQ(Pulses(engine::HapticKind::HeavyImpact), 0) << "no closing clip, no pulse";
    for (const auto& bolt : bolts) ExpectNear(Bolt(bolt)->destination()->position(), source->position(), 1e-3f);
}

TEST_F(TeslaCoilTest, NoBoltsMeansNothingToRetract) {
    // With an empty list there is no bolt to retract, and the closing clip stays silent although
    // one was passed.
    fx->DestroyTeslaCoilEffect({}, Clip("done"));
    game.Step(3);
    EXPECT_EQ(Started("done"), 0);
}

TEST_F(SpecialFXManagerTest, ASecondManagerIsReportedAndLeavesTheFirstInPlace) {
    engine::testing::LogCapture log;
    SpecialFXManager* second = engine::GameObject::Create("Other")->AddComponent<SpecialFXManager>();
    EXPECT_EQ(SpecialFXManager::instance, fx);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Two instances of SpecialFXManager found!"});
    // The rejected manager keeps an empty dictionary, and the static pointer still leads to the
    // one made by the fixture.
    EXPECT_TRUE(second->particleEmitterDict.empty());
}

TEST_F(SpecialFXManagerTest, ATileParticleScriptWithoutAnIdSaysSo) {
    for (const char* id : {"", "blue"}) {
        SCOPED_TRACE(id);
        // The capture is made anew on each pass, so a message from the first cannot answer for the
        // second.
        engine::testing::LogCapture log;
        engine::Templates::Register("Tile", [id] {
            engine::GameObject* tile = engine::GameObject::Create("Tile");
            // The id is set inside the template's function, so it is in place before Instantiate
            // returns the tile.
            tile->AddComponent<TileParticleScript>()->particleID = id;
            return tile;
        });
        engine::Templates::Instantiate("Tile", Vec3{});
        EXPECT_EQ(log.Contains("Particle ID not defined!"), std::string(id).empty());
    }
}

}  // namespace
