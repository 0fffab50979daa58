/*
 * Checks what reaches the analytics service when the static facade logs events, sets a user
 * property and fetches an instance id, and how its two text helpers format their input. The
 * fixture tests put state into the shared ProgressManager store, call the facade and compare what
 * the fake service recorded. FillStore and Common belong together: one writes the state, the other
 * lists the parameters that state must produce, so a change to either needs the same change in the
 * other. Replies about the instance id arrive only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "frame/firebase_helper_fixture.h"

namespace {

using engine::LogLevel;
using platform::AnalyticsParameter;

class FirebaseAnalyticsTest : public FirebaseHelperTest {
  protected:
    // A player whose every common parameter differs from the others.
    void FillStore() {
        ProgressManager& store = Store();
        store.progress.activeLevel = 7;
        store.progress.spinCount = 11;
        // A negative balance is passed on as it stands; Common expects -12, not 0.
        store.progress.laserCount = -12;
        store.progress.meteorCount = 13;
        store.progress.boostersused = 14;
        store.progress.highestLevelStarted = 9;
        // The largest 32-bit signed value, which has to come back unchanged as a 64-bit parameter.
        store.progress.cumulativeRevenueUSDCents = 2'147'483'647;
        store.progress.isBuyer = true;
        // Levels 1 and 2 with 3 and 2 stars give totalStars 3 + 2 = 5 and highestLevelCompleted 2
        // in Common.
        store.UpdateStarProgress(1, 3);
        store.UpdateStarProgress(2, 2);
    }

    // Registers a scene with an empty setup function, so any name can be loaded, then runs one
    // frame before the caller goes on to log.
    void EnterScene(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [] {});
        engine::SceneManager::LoadScene(name);
        game.Step();
    }

    // Expected common parameters after FillStore, in the order they must appear. Only activeLevel
    // varies, since it also depends on the scene and the special level. Numbers are spelt as
    // std::int64_t to match the type the facade sends, while isBuyer is the text "true" and not a
    // number.
    static std::vector<AnalyticsParameter> Common(std::int64_t activeLevel) {
        return {{"activeLevel", activeLevel},
                {"highestLevelCompleted", std::int64_t{2}},
                {"totalStars", std::int64_t{5}},
                {"boosterBalance_spin", std::int64_t{11}},
                {"boosterBalance_laser", std::int64_t{-12}},
                {"boosterBalance_meteor", std::int64_t{13}},
                {"boostersUsed", std::int64_t{14}},
                {"highestLevelStarted", std::int64_t{9}},
                {"cumulativeRevenueInUSDCents", std::int64_t{2'147'483'647}},
                {"isBuyer", std::string("true")}};
    }
};

TEST_F(FirebaseAnalyticsTest, EventCarriesTheCallersParametersThenTheTenCommonOnes) {
    FillStore();
    FirebaseHelper::Log("NoOwn");
    // The names b, a, c are out of alphabetical order on purpose: the caller's order has to
    // survive, with the common parameters after it. The plain int 4 has to arrive as a 64-bit
    // integer.
    FirebaseHelper::Log(
        "ThreeOwn", {FirebaseHelper::FirebaseParameter("b", "x"), FirebaseHelper::FirebaseParameter("a", 4),
                     FirebaseHelper::FirebaseParameter("c", 0.5)});
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0], (platform::FakeAnalytics::Event{"NoOwn", Common(7)}));
    std::vector<AnalyticsParameter> expected = {{"b", std::string("x")}, {"a", std::int64_t{4}}, {"c", 0.5}};
    for (const auto& p : Common(7)) expected.push_back(p);
    EXPECT_EQ(analytics.events[1], (platform::FakeAnalytics::Event{"ThreeOwn", expected}));
}

// In the Play scene an open dailyPuzzle is reported as -1 and championsLeague as -2 in place of
// the stored level 7. With no special level open, or in the Map scene even while openSpecialLevel
// is set, the event carries 7.
TEST_F(FirebaseAnalyticsTest, ActiveLevelMarksSpecialLevelsOnlyInThePlayScene) {
    FillStore();
    engine::GameObject* root = engine::GameObject::Create("GameManager");
    // The loop loads a scene for every case and keeps using the manager pointer, so the object has
    // to outlive those loads.
    engine::GameObject::DontDestroyOnLoad(root);
    auto* manager = root->AddComponent<GameManager>();
    struct Case {
        const char* scene;
        const char* special;
        std::int64_t expected;
    };
    for (const Case c :
         {Case{"Play", "dailyPuzzle", -1}, Case{"Play", "championsLeague", -2}, Case{"Play", "", 7},
          Case{"Map", "dailyPuzzle", 7}, Case{"Map", "championsLeague", 7}}) {
        EnterScene(c.scene);
        manager->openSpecialLevel = c.special;
        // Drops the event of the case before, so that index 0 is this case's event. Its first
        // parameter is activeLevel because the event has no parameters of its own.
        analytics.events.clear();
        FirebaseHelper::Log("E");
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].parameters[0], (AnalyticsParameter{"activeLevel", c.expected}))
            << c.scene << " " << c.special;
    }
}

// A missing title is replaced by a name that depends on the value's type, and a missing text by an
// empty string; each replacement logs one error. When both are missing, the content error comes
// first, and each of the two messages ends with nothing after "was ".
TEST_F(FirebaseAnalyticsTest, MissingTitlesAndContentsAreReplacedAndLogged) {
    struct Case {
        AnalyticsParameter made;
        AnalyticsParameter expected;
        std::vector<std::string> errors;
    };
    // Building this table runs the code under test. Braced initialisers are evaluated from left to
    // right, so the errors are logged in row order, and the log must not be cleared before the
    // comparison at the end.
    const Case cases[] = {
        {FirebaseHelper::FirebaseParameter(std::nullopt, std::optional<std::string_view>()),
         {"NullFirebaseTitleForString", std::string()},
         {"Trying to give null content string to Firebase. Title was ",
          "Trying to give null title string to Firebase. Content was "}},
        {FirebaseHelper::FirebaseParameter("t", std::optional<std::string_view>()),
         {"t", std::string()},
         {"Trying to give null content string to Firebase. Title was t"}},
        {FirebaseHelper::FirebaseParameter(std::nullopt, "text"),
         {"NullFirebaseTitleForString", std::string("text")},
         {"Trying to give null title string to Firebase. Content was text"}},
        {FirebaseHelper::FirebaseParameter(std::nullopt, std::int64_t{-5}),
         {"NullFirebaseTitleLong", std::int64_t{-5}},
         {"Trying to give null title string to Firebase. Long int content was -5"}},
        {FirebaseHelper::FirebaseParameter(std::nullopt, 2.5),
         {"NullFirebaseTitleDouble", 2.5},
         {"Trying to give null title string to Firebase. Double content was 2.5"}},
    };
    // Each construction above logged its errors in turn.
    std::vector<std::string> allErrors;
    for (const Case& c : cases) {
        EXPECT_EQ(c.made, c.expected);
        allErrors.insert(allErrors.end(), c.errors.begin(), c.errors.end());
    }
    // The whole error log is compared at once: 2 + 1 + 1 + 1 + 1 = 6 lines, so an extra, lost or
    // reordered error fails.
    EXPECT_EQ(LinesAt(LogLevel::Error), allErrors);
}

TEST_F(FirebaseAnalyticsTest, AppOpenUserPropertyAndInstanceId) {
    Store().progress.isLongAimlineDisabled = true;
    FirebaseHelper::SetUserPropertyHasValidBubblePass();
    // Granting the pass records no property by itself. The list below holds exactly two entries,
    // one for each explicit call, with the value as it was at that moment.
    Store().GrantBubblePass();
    FirebaseHelper::SetUserPropertyHasValidBubblePass();
    EXPECT_EQ(analytics.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"hasValidBubblePass", "false"},
                                                                {"hasValidBubblePass", "true"}}));

    FirebaseHelper::LogAppOpenEvents();
    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& open = analytics.events[0];
    EXPECT_EQ(open.name, "AppOpen");
    // Two parameters of its own and the ten common ones.
    ASSERT_EQ(open.parameters.size(), 12u);
    EXPECT_EQ(open.parameters[0],
              (AnalyticsParameter{"freeDiskSpace", std::int64_t{Helper::GetStorageSpaceMB()}}));
    // This flag goes out as the integer 1, unlike isBuyer, which goes out as text.
    EXPECT_EQ(open.parameters[1], (AnalyticsParameter{"isLongAimlineDisabled", std::int64_t{1}}));

    // One queued reply for each of the next two calls. A faulted and a cancelled task both leave
    // the id at "N/A".
    analytics.instanceIdReplies.Queue(platform::TaskResult<std::string>::Faulted("offline"));
    analytics.instanceIdReplies.Queue(platform::TaskResult<std::string>::Canceled());
    FirebaseHelper::CacheFirebaseInstanceId();
    FirebaseHelper::CacheFirebaseInstanceId();
    game.Step();
    EXPECT_EQ(FirebaseHelper::GetFirebaseInstanceId(), "N/A");
    // The queued failures are used up by now, so the fake answers with its own id, one frame
    // later.
    FirebaseHelper::CacheFirebaseInstanceId();
    EXPECT_EQ(FirebaseHelper::GetFirebaseInstanceId(), "N/A") << "the answer comes on a later frame";
    game.Step();
    EXPECT_EQ(FirebaseHelper::GetFirebaseInstanceId(), "fake-instance-id");
}

TEST(FirebaseDebugTextTest, QuoteAndDebugString) {
    // Quotation marks and line breaks are escaped, while a backslash passes through unchanged.
    EXPECT_EQ(FirebaseHelper::Quote("say \"hi\"\nback\\slash"), "\"say \\\"hi\\\"\\nback\\slash\"");
    struct Case {
        const char* json;
        const char* expected;
    };
    // Numbers are tagged with the type the parser chose: -3 is int64, 1 is uint64 and 0.5 is
    // double. Members keep their order in the text, b before a, and each nested element is
    // followed by a comma, the last one too.
    const Case cases[] = {
        {"null", "null"},
        {"[]", "[\n]"},
        {"\"t\"", "\"t\""},
        {"true", "(bool) True"},
        {"-3", "(int64) -3"},
        // Closing brackets stand at the start of their line, however deep.
        {"{\"b\": [1, {\"c\": 0.5}], \"a\": null}",
         "{\n  \"b\": [\n    (uint64) 1,\n    {\n      \"c\": (double) 0.5,\n},\n],\n  \"a\": null,\n}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirebaseHelper::DebugString(engine::Json::parse(c.json)), c.expected) << c.json;
}

}  // namespace
