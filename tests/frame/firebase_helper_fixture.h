/*
 * Gives a test a run in which the static facade talks to fakes that record calls and the log can
 * be read back as text. Statics are cleared before the fakes are installed and again at the end,
 * so no test sees the state of another.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/log_capture.h"
#include "frame/apps_flyer_object.h"
#include "frame/firebase_helper.h"
#include "frame/frame_fixture.h"
#include "frame/game_manager.h"
#include "map/map_manager.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/cloud_functions/fake_cloud_functions.h"
#include "platform/remote_config/fake_remote_config.h"
#include "progress/progress_manager.h"

// A fresh headless run with the facade's services replaced by fakes, the
// game's statics at their start-of-run values and the log recorded.
class FirebaseHelperTest : public FrameFixture {
  protected:
    // Members are built before this body runs, so the log is already being captured and the
    // addresses of the fakes are valid when they are installed.
    FirebaseHelperTest() {
        ResetGameStatics();
        engine::Log::SetStderrEnabled(false);
        platform::Analytics::Install(&analytics);
        platform::RemoteConfig::Install(&remoteConfig);
        platform::CloudFunctions::Install(&functions);
    }
    // The body runs before the members are destroyed, so the fakes and the log still exist during
    // the reset.
    ~FirebaseHelperTest() override { ResetGameStatics(); }

    static void ResetGameStatics() {
        FirebaseHelper::ResetRunState();
        ProgressManager::ResetRunState();
        GameManager::ResetRunState();
        MapManager::ResetRunState();
        AppsFlyerObject::ResetRunState();
    }

    ProgressManager& Store() { return *ProgressManager::Instance(); }

    // Every logged text, whatever its level, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& entry : log.entries()) texts.push_back(entry.text);
        return texts;
    }
    std::vector<std::string> LinesAt(engine::LogLevel level) const { return log.Messages(level); }

    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
    platform::FakeRemoteConfig remoteConfig;
    platform::FakeCloudFunctions functions;
};
