#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/render/particles/particle_system.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Draws the game's short-lived effects on request: star and ring bursts,
// large bursts, glass and game-over sparkles, confetti, particles of a
// bubble kind, the rising praise texts and the tesla-coil bolts. A component
// of the persistent root object that holds no game state: the effect objects
// belong to the scene active at the time and are made again after a scene
// change.
//
// Implemented by topic: special_fx_manager.cpp (lifecycle and particles),
// special_fx_manager_compliment.cpp and special_fx_manager_tesla_coil.cpp.
class SpecialFXManager : public engine::Component {
  public:
    static SpecialFXManager* instance;

    // Template names, set with the root object.
    std::string starEffect;
    std::string ringEffect;
    std::string sparkleEffect;
    std::string glassEffect;
    std::string confettiEffect;
    std::string genericParticleEmitter;
    // A panel with its own rectangle and a text inside.
    std::string complimentPrefab;
    // An object carrying a lightning bolt.
    std::string lightningBoltPrefab;
    engine::Handle<engine::GameObject> movingStars;

    // The shared bursts at a position, made on first use in the active scene.
    engine::Handle<engine::ParticleSystem> starPS;
    engine::Handle<engine::ParticleSystem> ringPS;
    engine::Handle<engine::GameObject> compliment;
    // One emitter per particle kind.
    std::map<std::string, engine::Handle<engine::ParticleSystem>> particleEmitterDict;

    void PopEffect(engine::Vec3 position);
    void PopEffect(engine::Transform* parent);
    void EmitStars(engine::Vec3 position, int count, float speed);
    void EmitStars(engine::Transform* parent, int count, float speed);
    void EmitRing(engine::Vec3 position);
    void EmitRing(engine::Transform* parent);
    void LargePopEffect(engine::Vec3 position);
    void GlassEffect(engine::Vec3 position);
    void GameOverEffect(engine::Vec3 position);
    void ConfettiEffect();
    // A one-shot system at position, removed after 2.5 times its start lifetime.
    engine::ParticleSystem* InstantiateParticles(const std::string& templateName, engine::Vec3 position);
    // material is the sprite the kind's particles show.
    void EmitParticles(const std::string& particlesID, const std::string& material, engine::Vec3 position,
                       int count, float speed, float spread, float minStartSize, float maxStartSize, float scale);

    // Levels 1 (good) to 3 (best), any other for the rest.
    void ShowCompliment(int complimentLevel, float delaySeconds, bool preloadOnly);
    void ShowComplimentString(const std::string& complimentString, float delaySeconds, bool preloadOnly);
    // The texts of a level, in list order.
    static const std::vector<std::string>& ComplimentTexts(int complimentLevel);

    // Bolts from source to each destination under parent, shot one after
    // another; rayLaunch may be absent. The bolt objects in destination order.
    std::vector<engine::Handle<engine::GameObject>> InstantiateTeslaCoilEffect(
        engine::Transform* parent, engine::Transform* source, const std::vector<engine::Transform*>& destinations,
        float shootingStartingTime, float shootingTimeInterval, const engine::AudioClipPtr& rayLaunch);
    // Pulls the bolts back to their source and removes them; animationComplete may be absent.
    void DestroyTeslaCoilEffect(const std::vector<engine::Handle<engine::GameObject>>& lb,
                                const engine::AudioClipPtr& animationComplete);

    // Start-of-run state: no effects manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::ParticleSystem* SharedSystem(engine::Handle<engine::ParticleSystem>& system,
                                         const std::string& templateName);
    // A new system under parent, removed after a few seconds.
    engine::GameObject* ChildSystem(const std::string& templateName, engine::Transform* parent);
    engine::ParticleSystem* Emitter(const std::string& particlesID, const std::string& material);
};
