#pragma once

#include <string>

#include "engine/core/component.h"

// Names the particles of a bubble kind, for the effects manager's emission
// by id; sits on the bubble object.
class TileParticleScript : public engine::Component {
  public:
    std::string particleID;
    // The sprite those particles show.
    std::string particleMaterial;

  protected:
    void Awake() override;
};
