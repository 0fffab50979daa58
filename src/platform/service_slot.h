#pragma once

#include <memory>

#include "platform/platform_system.h"

namespace platform {

// The one service of a kind that the game talks to: the installed one (a test
// fake, not owned) or else the local implementation, made on first use so that
// it reads the data folder of the current run.
template <class Interface, class Local>
class ServiceSlot {
  public:
    Interface& Current() {
        InstallPlatformSystem();
        if (installed_ != nullptr) return *installed_;
        if (!local_) local_ = std::make_unique<Local>();
        return *local_;
    }

    void Install(Interface* service) {
        InstallPlatformSystem();
        installed_ = service;
    }

    // Forgets the installed service and the local one with its state.
    void Reset() {
        installed_ = nullptr;
        local_.reset();
    }

  private:
    Interface* installed_ = nullptr;
    std::unique_ptr<Local> local_;
};

}  // namespace platform
