#pragma once

// A scene that plays the game's effects and sounds on a loop: pops and
// bounces over a small cluster of bubbles, the menu music, star bursts and
// rings, confetti from the top, the rising compliment and tesla-coil bolts
// from a coil to three bubbles. Reached with --scene EffectsDemo.
inline constexpr const char* kEffectsDemoSceneName = "EffectsDemo";

void RegisterEffectsDemoScene();
