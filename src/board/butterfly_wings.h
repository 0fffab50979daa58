#pragma once

#include "engine/core/component.h"

// The butterfly decoration's wing beat: the picture narrows and widens
// again, a beat every period.
class ButterflyWings : public engine::Component {
  public:
    static constexpr float period = 0.6f;

    // Where in the beat it is, 0 to 1.
    float normalizedTime = 0;

  protected:
    void Update() override;
};
