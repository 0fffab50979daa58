#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The butterfly decoration's wing beat, as an animator: the picture narrows
// and widens again, slowly while it sits ("Idle") and fast while it flies to
// another bubble ("Flying", entered on the trigger of that name).
namespace ButterflyWings {

inline constexpr float idlePeriod = 0.6f;
inline constexpr float flyingPeriod = 0.2f;

// Adds the animator, in "Idle", to the wings' object.
engine::Animator* AddAnimator(engine::GameObject& wings);

}  // namespace ButterflyWings
