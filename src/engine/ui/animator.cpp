/*
 * Each Update either takes one transition or moves the current state's time on, raising the events
 * passed and writing the state's pose to the object's scale, rotation and alpha. The machine is
 * the index current_ plus the seconds in elapsed_, and Enter is the one place that changes the
 * index, always restarting the time and posing at once. Event listeners run in the middle of an
 * advance, so the code after them checks whether current_ has moved before it goes on.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    // current_ is -1 only until the first state arrives, so that state is entered and posed inside
    // this call.
    if (current_ < 0) Enter(0);
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetBool(std::string_view name, bool value) {
    auto found = bools_.find(name);
    if (found == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

// A set holds each name once: two calls before a transition uses the trigger count as one.
void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* state = Current();
    return state != nullptr ? state->name : none;
}

const AnimatorState* Animator::Current() const {
    // Points into states_, so adding a state can invalidate it; fetch it again after running
    // listeners.
    return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr;
}

int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

float Animator::normalizedTime() const {
    const AnimatorState* state = Current();
    if (state == nullptr || state->duration <= 0) return 1;
    const float t = elapsed_ / state->duration;
    // At 2.5 passes a looping state reads 0.5, while one that does not loop stays at 1.
    return state->loop ? t - std::floor(t) : std::min(t, 1.0f);
}

void Animator::Play(std::string_view name) {
    if (const int index = IndexOf(name); index >= 0) Enter(index);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const int index = IndexOf(name);
    if (index < 0) return;
    Enter(index);
    // Enter has just reset the time to zero, so it is set afterwards and the pose applied again. A
    // point of 0.5 in a 2 second state gives 1 second, and events before that point are not
    // raised.
    elapsed_ = std::clamp(normalizedTime, 0.0f, 1.0f) * states_[static_cast<std::size_t>(index)].duration;
    ApplyPose();
}

void Animator::Enter(int index) {
    current_ = index;
    elapsed_ = 0;
    ApplyPose();
}

void Animator::OnEnable() {
    // Only the state and its time restart; bools and pending triggers keep their values.
    if (!states_.empty()) Enter(0);
}

bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    // The first transition that fits wins, so the order of adding is the priority.
    for (const AnimatorTransition& transition : transitions_) {
        if (!transition.from.empty() && transition.from != current) continue;
        // Keeps a transition from any state from entering its own target again on each Update
        // while its bool holds.
        if (transition.to == current) continue;
        const int target = IndexOf(transition.to);
        if (target < 0) continue;
        bool met = false;
        switch (transition.condition) {
            case AnimatorCondition::Trigger: met = triggers_.contains(transition.parameter); break;
            case AnimatorCondition::BoolTrue: met = GetBool(transition.parameter); break;
            case AnimatorCondition::BoolFalse: met = !GetBool(transition.parameter); break;
        }
        if (!met) continue;
        // Used up only here, once the target is known and the condition met; a trigger that no
        // transition could use stays set.
        if (transition.condition == AnimatorCondition::Trigger) ResetTrigger(transition.parameter);
        Enter(target);
        return true;
    }
    return false;
}

void Animator::RaiseEvents(const AnimatorState& state, float from, float to) {
    // Copied: a listener may add states or move the machine on.
    const std::vector<AnimatorEvent> events = state.events;
    const int entered = current_;
    // Each event is tried once per pass, and counts when it lies after from and no later than to,
    // so consecutive frames do not raise it twice. Looping from 0.9 to 2.25, an event at 0.5 is
    // raised once, at 1.5: 0.5 is already past and 2.5 is still ahead.
    const int lastPass = state.loop ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = std::max(0, static_cast<int>(std::floor(from))); pass <= lastPass; ++pass) {
        for (const AnimatorEvent& event : events) {
            const float at = static_cast<float>(pass) + event.time;
            if (at <= from || at > to) continue;
            onAnimationEvent_.Invoke(event.name);
            if (current_ != entered) return;
        }
    }
}

// Times here count passes: 2.5 is halfway through the third pass.
void Animator::Advance(float seconds) {
    const AnimatorState* state = Current();
    if (state == nullptr) return;
    const int entered = current_;
    // Without a length there is nothing to divide by: the first advance runs from -1 to 1 and
    // covers all events, and later ones run from 1 to 1 and raise none.
    const bool still = state->duration <= 0;
    // A state just entered also raises the events at its very start.
    const float from = elapsed_ == 0 ? -1 : (still ? 1 : elapsed_ / state->duration);
    elapsed_ += seconds;
    const float to = still ? 1 : elapsed_ / state->duration;
    RaiseEvents(*state, from, state->loop ? to : std::min(to, 1.0f));
    if (current_ != entered) return;
    // Fetched again because a listener that added a state may have moved the vector's storage.
    state = Current();
    const bool ended = !state->loop && (still || elapsed_ >= state->duration);
    if (ended && !state->next.empty()) {
        if (const int next = IndexOf(state->next); next >= 0) {
            // Time past the end is dropped: a 1 second state that reaches 1.02 starts the next one
            // at 0. An unknown next name falls through and holds the last pose.
            Enter(next);
            return;
        }
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState* state = Current();
    if (state == nullptr || !state->pose) return;
    const AnimatorPose pose = state->pose(normalizedTime());
    if (pose.scale) transform()->SetLocalScale(*pose.scale);
    if (pose.rotation) transform()->SetLocalEulerZ(*pose.rotation);
    if (pose.alpha) {
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
            group->SetAlpha(*pose.alpha);
        } else if (Graphic* graphic = GetComponent<Graphic>()) {
            graphic->SetAlpha(*pose.alpha);
        }
    }
}

void Animator::Update() {
    // Enter has already posed the new state at its start, so its time begins to run on the next
    // Update.
    if (TakeTransition()) return;
    Advance(Time::deltaTime());
}

}  // namespace engine
