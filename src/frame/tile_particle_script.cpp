/*
 * Logs a message when the component wakes without a particle id.
 */
#include "frame/tile_particle_script.h"

#include "engine/core/log.h"

void TileParticleScript::Awake() {
    if (particleID.empty()) engine::Log::Info("Particle ID not defined!");
}
