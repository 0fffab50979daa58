#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "frame/debug_console.h"
#include "frame/helper.h"

namespace {

void Invoke(const std::function<void()>& action, std::string_view caller) {
    if (!action) {
        DebugConsole::LogError(std::string(caller) + ": no action to run");
        return;
    }
    action();
}

}  // namespace

std::map<std::string, float, std::less<>> Helper::previousCallTimes;

void Helper::PerformWithDelay(float delay, std::function<void()> action, std::optional<std::string> tweenId) {
    // Not positive means below the smallest positive float (NaN included).
    if (!(delay >= std::numeric_limits<float>::denorm_min())) {
        Invoke(action, "PerformWithDelay");
        return;
    }
    engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
    sequence.AppendInterval(delay);
    sequence.OnComplete([action = std::move(action)] { Invoke(action, "PerformWithDelay"); });
    if (tweenId) sequence.SetId(engine::TweenId(std::move(*tweenId)));
}

void Helper::PerformActionAtMostOncePerTimeInterval(const std::function<void()>& action,
                                                    const std::string& actionId, float timeInterval) {
    // An id never run counts as run at start-up, so nothing runs in the first interval.
    auto entry = previousCallTimes.try_emplace(actionId, 0.0f).first;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - entry->second > timeInterval) {
        Invoke(action, "PerformActionAtMostOncePerTimeInterval");
        // The action may have throttled other ids; the entry stays valid in a map.
        entry->second = engine::Time::realtimeSinceStartup();
    }
}

void Helper::ResetRunState() {
    debugTimeOffsetSeconds = 0;
    previousCallTimes.clear();
}
