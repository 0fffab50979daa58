/*
 * Keeps one attribution object alive across scene loads, starts the attribution service from it
 * and passes events and callback texts on. Awake claims the shared instance pointer or destroys
 * the newcomer, Start goes on only for the claimant, and OnDestroy gives the pointer up. LogEvent
 * checks its whole parameter list before it sends anything.
 */
#include "frame/apps_flyer_object.h"

#include <algorithm>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "frame/debug_console.h"
#include "platform/attribution/attribution.h"

// Only forgets the pointer; an object that still exists is not destroyed here.
void AppsFlyerObject::ResetRunState() {
    instance = nullptr;
}

void AppsFlyerObject::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->SetName("AppsFlyerObject");
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AppsFlyerObject::Start() {
    // A second instance is on its way out and must not start the service again.
    if (instance != this) return;
    platform::Attribution& attribution = platform::Attribution::Current();
    attribution.SetIsDebug(false);
    attribution.InitSdk(BuildSettings::kAttributionDevKey, BuildSettings::kAttributionAppId);
    attribution.StartSdk();
}

void AppsFlyerObject::OnDestroy() {
    // A destroyed duplicate also passes through here, and the test keeps it from clearing the
    // pointer to the surviving object.
    if (instance == this) instance = nullptr;
}

void AppsFlyerObject::LogEvent(std::string_view eventName, const std::vector<std::string>& parameters) {
    if (parameters.size() % 2 != 0) {
        DebugConsole::LogError("Attribution event " + std::string(eventName) +
                               " not sent: a key has no value");
        return;
    }
    platform::AttributionValues values;
    // The even size checked above makes i + 1 a valid index. The list {"level", "3", "mode",
    // "hard"} becomes two pairs, and an empty list sends the event with no values.
    for (std::size_t i = 0; i < parameters.size(); i += 2) {
        const std::string& key = parameters[i];
        // Compares the key with the pairs gathered so far; returning here drops those pairs too,
        // so no partial event goes out.
        if (std::any_of(values.begin(), values.end(),
                        [&key](const auto& pair) { return pair.first == key; })) {
            DebugConsole::LogError("Attribution event " + std::string(eventName) + " not sent: key " + key +
                                   " given twice");
            return;
        }
        values.emplace_back(key, parameters[i + 1]);
    }
    platform::Attribution::Current().SendEvent(eventName, values);
}

void AppsFlyerObject::onConversionDataSuccess(std::string_view conversionData) {
    platform::Attribution::Current().Log("onConversionDataSuccess", conversionData);
}

void AppsFlyerObject::onConversionDataFail(std::string_view error) {
    platform::Attribution::Current().Log("onConversionDataFail", error);
}

void AppsFlyerObject::onAppOpenAttribution(std::string_view attributionData) {
    platform::Attribution::Current().Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerObject::onAppOpenAttributionFailure(std::string_view error) {
    platform::Attribution::Current().Log("onAppOpenAttributionFailure", error);
}
