#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

// The full-screen input blocker: catches every touch and turns its loading
// symbol while it is up.
class UIBlockerScript : public engine::Component {
  public:
    engine::Handle<engine::Transform> loadingSymbol;

    // Stops the symbol's turn and destroys the blocker.
    void Remove();

  protected:
    void Start() override;
};
