/*
 * Builds a scene that can run alone and repeats a five-second show of effects and sounds in it.
 * BuildScene first supplies the sorting layers, sounds and managers that are absent, then creates
 * the demo component with its board, bubbles and coil. The component's Start begins the music and
 * the first Cycle, and each Cycle ends by starting the next with a higher round number, which
 * varies the compliment and the order of the pops. Pops are effects played at the bubbles'
 * positions; the bubbles themselves stay.
 */
#include "frame/effects_demo_scene.h"

#include <array>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "frame/sound_manager.h"
#include "frame/sound_recipes.h"
#include "frame/special_fx_manager.h"
#include "frame/special_fx_templates.h"
#include "frame/vibration_manager.h"

namespace {

// Must stay above about 2.95 for the loop in Cycle to reach step 9, which ends the tesla bolts,
// and above about 3.45 to reach step 11.
constexpr float kCycleSeconds = 5.0f;
constexpr float kPopInterval = 0.25f;

// The cluster: three rows of bubbles, the middle row shifted half a bubble.
constexpr std::array<engine::Vec3, 11> kBubbles = {{
    {-1.76f, 2.6f, 0}, {-0.88f, 2.6f, 0}, {0, 2.6f, 0}, {0.88f, 2.6f, 0}, {1.76f, 2.6f, 0},
    {-1.32f, 1.84f, 0}, {-0.44f, 1.84f, 0}, {0.44f, 1.84f, 0}, {1.32f, 1.84f, 0},
    {-0.88f, 1.08f, 0}, {0.88f, 1.08f, 0},
}};
// Tesla-coil targets among the bubbles.
constexpr std::array<std::size_t, 3> kTargets = {0, 7, 4};

// Runs the show: one routine per cycle, started again when it ends.
class EffectsDemo final : public engine::Component {
  public:
    // Filled in kBubbles order, so the indices in kTargets pick the same bubbles in both.
    // BuildScene sets these three fields after AddComponent; Cycle first reads them after 0.2
    // seconds of waits.
    std::vector<engine::Transform*> bubbles;
    engine::Transform* board = nullptr;
    engine::Transform* coil = nullptr;

  protected:
    void Start() override {
        SoundManager::instance->PlayMusic(engine::AudioClips::Get("musicClip"));
        StartRoutine(Cycle(engine::HandleOf(this), 0));
    }

  private:
    // Static and given a handle instead of using this, because the component may be destroyed
    // while the routine is waiting. The handle is resolved again after a wait before the component
    // is used.
    static engine::Routine Cycle(engine::Handle<EffectsDemo> self, int round) {
        SpecialFXManager* fx = SpecialFXManager::instance;
        SoundManager* sound = SoundManager::instance;
        const auto pop = engine::AudioClips::Get("popEffectClip");
        const auto bounce = engine::AudioClips::Get("bounceWallClip");

        co_await engine::WaitSeconds(0.1f);
        fx->ConfettiEffect();
        sound->PlaySingleLong(engine::AudioClips::Get("winClip"));
        co_await engine::WaitSeconds(0.1f);
        // Counts down through four compliments and wraps: rounds 0 to 4 pass 3, 2, 1, 0, 3.
        fx->ShowCompliment(3 - round % 4, 0, false);
        sound->PlaySingleLong(engine::AudioClips::Get("complimentClip"));

        EffectsDemo* demo = self.Get();
        if (demo == nullptr) co_return;
        std::vector<engine::Transform*> targets;
        for (const std::size_t i : kTargets) targets.push_back(demo->bubbles[i]);
        const auto bolts = fx->InstantiateTeslaCoilEffect(demo->board, demo->coil, targets, 0.1f, 0.4f,
                                                          engine::AudioClips::Get("starPowerRayLaunch"));

        // Starts at the two 0.1 second waits already spent.
        float elapsed = 0.2f;
        // Runs 18 steps, 0 to 17: the last begins at 4.45 seconds and leaves elapsed at 4.7, so
        // the half second kept back gives the final wait a positive length of 0.3.
        for (int step = 0; elapsed < kCycleSeconds - 0.5f; ++step) {
            co_await engine::WaitSeconds(kPopInterval);
            elapsed += kPopInterval;
            demo = self.Get();
            if (demo == nullptr) co_return;
            // A stride of 3 shares no factor with the 11 bubbles, so 11 steps in a row visit each
            // bubble once: round 0 goes 0, 3, 6, 9, 1, 4 and so on. The round shifts the starting
            // bubble by one.
            const engine::Vec3 at = kBubbles[static_cast<std::size_t>(step * 3 + round) % kBubbles.size()];
            fx->PopEffect(at);
            sound->PlaySingleOncePerTimeInterval(pop, 1.0f, 0.02f);
            if (step % 2 == 1) sound->PlaySingle(bounce, 0.8f);
            if (step == 2) {
                fx->LargePopEffect(engine::Vec3{0, 0.2f, 0});
                fx->GlassEffect(engine::Vec3{-1.5f, -0.6f, 0});
                fx->EmitParticles("blue", "fx_bubble_bit", engine::Vec3{1.5f, -0.6f, 0}, 5, 3, 0.25f, 0.25f, 0.75f,
                                  1.25f);
            }
            // The bolts handed back at the start of the cycle are ended here, about 2.7 seconds
            // in, so they are gone before the next cycle creates its own.
            if (step == 9) fx->DestroyTeslaCoilEffect(bolts, engine::AudioClips::Get("starPowerComplete"));
            if (step == 11) fx->GameOverEffect(engine::Vec3{0, -1.6f, 0});
        }
        co_await engine::WaitSeconds(kCycleSeconds - elapsed);
        // A fresh routine takes over and this one ends, so cycles don't nest; if the component is
        // gone, the show stops.
        if (EffectsDemo* again = self.Get()) again->StartRoutine(Cycle(self, round + 1));
    }
};

engine::Transform* Sprite(const char* name, const char* sprite, engine::Vec3 position, engine::Transform* parent,
                          int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(sprite);
    renderer->SetSortingOrder(sortingOrder);
    return object->transform();
}

// Uses the game's managers when start-up has made them, else makes its own,
// so the scene also runs on its own (tests, a bare launch).
SpecialFXManager* EffectsManager() {
    // The star template stands for the whole set: if it is present, registration is skipped. This
    // comes before Assign, which fills the manager's effects when starEffect is still empty.
    if (!engine::Templates::Has(SpecialFXTemplates::kStar)) SpecialFXTemplates::Register();
    SpecialFXManager* fx = SpecialFXManager::instance;
    if (fx == nullptr) fx = engine::GameObject::Create("EffectsRoot")->AddComponent<SpecialFXManager>();
    if (fx->starEffect.empty()) SpecialFXTemplates::Assign(*fx);
    return fx;
}

void BuildScene() {
    // Layers, sounds and managers are each tested first, so that what start-up has already set up
    // is kept and not defined twice.
    if (!engine::SortingLayers::Exists("SpecialFX")) {
        engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
    }
    if (!engine::AudioClips::Has("musicClip")) RegisterSoundRecipes();

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(*engine::Color::FromHex("#2c3e75"));

    // The managers must exist before the demo starts, since Start and Cycle use their instances
    // without a null check.
    if (SoundManager::instance == nullptr) engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (VibrationManager::instance == nullptr) {
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
    }
    EffectsManager();

    auto* demo = engine::GameObject::Create("EffectsDemo")->AddComponent<EffectsDemo>();
    demo->board = engine::GameObject::Create("Board")->transform();
    static constexpr std::array<const char*, 6> kColours = {"bubble_light_1", "bubble_light_2", "bubble_light_3",
                                                            "bubble_light_4", "bubble_light_5", "bubble_light_6"};
    // Six colours serve eleven bubbles by wrapping round, so bubble 6 has the colour of bubble 0.
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        demo->bubbles.push_back(Sprite("Bubble", kColours[i % kColours.size()], kBubbles[i], demo->board, 1));
    }
    demo->coil = Sprite("TeslaCoil", "fx_tesla_coil", {0, -3.4f, 0}, demo->board, 2);
}

}  // namespace

void RegisterEffectsDemoScene() {
    engine::SceneManager::RegisterScene(kEffectsDemoSceneName, BuildScene);
}
