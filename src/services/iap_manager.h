#pragma once

#include "engine/core/component.h"

// The purchase facade. Only its lifecycle exists so far: the loader creates
// it on an object of its own and it keeps its first instance across scenes;
// the catalogue and the purchase flow come with the store.
class IAPManager : public engine::Component {
  public:
    static inline IAPManager* instance = nullptr;

    // Start-of-run state: no purchase facade.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
