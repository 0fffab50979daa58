#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/ui/ui_event.h"

namespace engine {

// What a state puts on its object at a moment; parts left unset are not touched.
struct AnimatorPose {
    std::optional<Vec3> scale;      // local scale
    std::optional<float> alpha;     // the object's canvas group, else its graphic
    std::optional<float> rotation;  // local z rotation, degrees
};

// A named event a state raises when its time passes `time` (0..1 of a pass).
struct AnimatorEvent {
    float time = 0;
    std::string name;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds of one pass
    bool loop = false;
    // The pose at a point of the pass, 0..1.
    std::function<AnimatorPose(float normalizedTime)> pose;
    // Where a pass that does not loop goes when it ends; empty: it stays on its last pose.
    std::string next;
    std::vector<AnimatorEvent> events;
};

enum class AnimatorCondition { Trigger, BoolTrue, BoolFalse };

// From `from` (empty: from any state) to `to` when the parameter meets the
// condition. A trigger is used up by the transition it starts.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    AnimatorCondition condition = AnimatorCondition::Trigger;
};

// A small state machine standing in for animation clips: components define
// its states as procedural poses, and named bools and triggers move it
// between them. The first state added is where it starts and where it goes
// back to each time it is enabled. Runs on scaled time.
class Animator final : public Component {
public:
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);

    void SetBool(std::string_view name, bool value);
    // False for a bool never set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Empty before any state is added.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const { return currentStateName() == name; }
    // 0..1 within the current pass.
    float normalizedTime() const;
    // Goes to a state at its start (unknown names are ignored).
    void Play(std::string_view name);
    // Goes to a state at that point of its pass (0..1).
    void Play(std::string_view name, float normalizedTime);

    // Raised with the event's name when a state's time passes it.
    UIEvent<const std::string&>& onAnimationEvent() { return onAnimationEvent_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Current() const;
    int IndexOf(std::string_view name) const;
    void Enter(int index);
    bool TakeTransition();
    void Advance(float seconds);
    void RaiseEvents(const AnimatorState& state, float from, float to);
    void ApplyPose();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
    int current_ = -1;
    float elapsed_ = 0;
    UIEvent<const std::string&> onAnimationEvent_;
};

}  // namespace engine
