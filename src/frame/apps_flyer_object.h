#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

// The persistent holder of the attribution service: starts it with the
// build's developer key and app id, and is the one way the game sends
// attribution events.
class AppsFlyerObject : public engine::Component {
  public:
    static inline AppsFlyerObject* instance = nullptr;

    // parameters holds key, value pairs with distinct keys. An unpaired last
    // key or a repeated key is a fault of the sender: nothing is sent and an
    // error is logged.
    void LogEvent(std::string_view eventName, const std::vector<std::string>& parameters);

    // Callbacks of the attribution service; their texts only go to its log.
    void onConversionDataSuccess(std::string_view conversionData);
    void onConversionDataFail(std::string_view error);
    void onAppOpenAttribution(std::string_view attributionData);
    void onAppOpenAttributionFailure(std::string_view error);

    // Start-of-run state: no attribution object.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
