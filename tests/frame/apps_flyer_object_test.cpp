/*
 * Checks how the attribution object starts its service, turns event parameters into values and
 * passes callback texts on. A fake service takes the place of the real one and records the calls
 * and events it receives, while a log capture collects the errors. The object keeps static state,
 * so it is reset before and after each test.
 */
#include "frame/apps_flyer_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/log_capture.h"
#include "frame/frame_fixture.h"
#include "platform/attribution/fake_attribution.h"

namespace {

using engine::LogLevel;
using platform::AttributionValues;

class AppsFlyerObjectTest : public FrameFixture {
  protected:
    AppsFlyerObjectTest() {
        AppsFlyerObject::ResetRunState();
        engine::Log::SetStderrEnabled(false);
        // The fake has to be in place before an object is created and stepped, or the calls would
        // miss its record.
        platform::Attribution::Install(&attribution);
    }
    ~AppsFlyerObjectTest() override { AppsFlyerObject::ResetRunState(); }

    AppsFlyerObject* Create() {
        // The name differs from "AppsFlyerObject" on purpose, so that the first test can see the
        // object rename itself.
        return engine::GameObject::Create("from template")->AddComponent<AppsFlyerObject>();
    }

    engine::testing::LogCapture log;
    platform::FakeAttribution attribution;
};

TEST_F(AppsFlyerObjectTest, FirstInstanceStartsTheServiceOnceWithTheBuildsSettings) {
    AppsFlyerObject* first = Create();
    AppsFlyerObject* second = Create();
    game.Step(2);
    EXPECT_EQ(AppsFlyerObject::instance, first);
    EXPECT_EQ(first->gameObject()->name(), "AppsFlyerObject");
    // The extra instance is gone after the steps, so its pointer is printed on failure but not
    // followed.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AppsFlyerObject>().size(), 1u) << second;
    // Comparing the whole list fixes the order, with the debug flag set before the start, and
    // rules out a second start by the other instance.
    EXPECT_EQ(attribution.calls, (std::vector<std::string>{"SetIsDebug(false)", "InitSdk", "StartSdk"}));
    EXPECT_EQ(attribution.devKey, BuildSettings::kAttributionDevKey);
    EXPECT_EQ(attribution.appId, BuildSettings::kAttributionAppId);
}

TEST_F(AppsFlyerObjectTest, EventParametersArePairedIntoValues) {
    struct Case {
        std::vector<std::string> parameters;
        bool sent;
        AttributionValues values;
    };
    // Keys and values alternate. An empty list is a valid event without values, while an odd count
    // or a repeated key drops the whole event and logs one error.
    const Case cases[] = {
        {{"af_level", "12", "af_score", "0"}, true, {{"af_level", "12"}, {"af_score", "0"}}},
        {{}, true, {}},
        {{"af_level", "12", "af_score"}, false, {}},
        {{"af_level", "12", "af_level", "13"}, false, {}},
    };
    AppsFlyerObject* object = Create();
    for (const Case& c : cases) {
        // The fake and the capture both collect across calls, so each case begins with empty
        // lists.
        attribution.events.clear();
        log.Clear();
        object->LogEvent("af_level_achieved", c.parameters);
        if (c.sent) {
            EXPECT_EQ(attribution.events,
                      (std::vector<platform::FakeAttribution::Event>{{"af_level_achieved", c.values}}));
            EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
        } else {
            EXPECT_TRUE(attribution.events.empty()) << c.parameters.size();
            EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        }
    }
}

TEST_F(AppsFlyerObjectTest, CallbackTextsGoToTheServicesLog) {
    AppsFlyerObject* object = Create();
    object->onConversionDataSuccess("{\"af_status\":\"Organic\"}");
    object->onAppOpenAttributionFailure("no link");
    // No frame has been stepped, so the start calls are not in the list and just the two log texts
    // remain, each led by the name of its callback.
    EXPECT_EQ(attribution.calls,
              (std::vector<std::string>{"Log(onConversionDataSuccess: {\"af_status\":\"Organic\"})",
                                        "Log(onAppOpenAttributionFailure: no link)"}));
}

}  // namespace
