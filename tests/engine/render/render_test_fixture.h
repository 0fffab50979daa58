#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/backend/null/null_backend.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {

// A fresh headless run of 540 x 960 at 60 Hz for each test.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEverything();
        application_ = std::make_unique<Application>(std::make_unique<NullBackend>(540, 960, 60));
    }
    void TearDown() override {
        application_.reset();
        ResetEverything();
    }

    void StepFrame() { application_->StepFrame(1.0f / 60.0f); }

    static void ResetEverything() {
        ResetRunState();
        // Tests draw sprites that do not exist on purpose; keep the output readable.
        Log::SetStderrEnabled(false);
    }

    std::unique_ptr<Application> application_;
};

}  // namespace engine
