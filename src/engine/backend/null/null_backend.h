#pragma once

#include "engine/backend/backend.h"

namespace engine {

// No window, no drawing, no input of its own: for headless runs and tests,
// which feed input through Input or a replay. It keeps no frame, so it
// refuses screenshots and captures (logged).
class NullBackend final : public Backend {
  public:
    NullBackend(int width, int height, int refreshRate);

    std::vector<SystemEvent> PollEvents() override { return {}; }
    void Present(const DrawList&) override {}

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    int RefreshRate() const override { return refreshRate_; }
    bool RunsInRealTime() const override { return false; }

  private:
    int width_;
    int height_;
    int refreshRate_;
};

}  // namespace engine
