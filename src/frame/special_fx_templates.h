#pragma once

class SpecialFXManager;

// The templates of the game's effects (particle systems, the compliment
// panel, the lightning bolt) and their names. The looks live here as the
// effects' asset data; the sprites are the "fx_" files of the sprite library.
struct SpecialFXTemplates {
    static constexpr const char* kStar = "StarEffect";
    static constexpr const char* kRing = "RingEffect";
    static constexpr const char* kSparkle = "SparkleEffect";
    static constexpr const char* kGlass = "GlassEffect";
    static constexpr const char* kConfetti = "ConfettiEffect";
    static constexpr const char* kGenericEmitter = "GenericParticleEmitter";
    static constexpr const char* kCompliment = "ComplimentPanel";
    static constexpr const char* kLightningBolt = "LightningBolt";

    static void Register();
    // Points the manager's template fields at the templates above.
    static void Assign(SpecialFXManager& manager);
};
