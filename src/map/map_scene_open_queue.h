#pragma once

#include <functional>
#include <list>

// The map's opening steps: each an action that is handed one completion
// callback and calls it when its animation or popup is done. They run
// strictly one after another; the input blocker below the popup layer is up
// while each step runs and drops for the instant between two steps.
namespace MapSceneOpenQueue {

using OnCompleteAction = std::function<void()>;
using Step = std::function<void(OnCompleteAction OnComplete)>;

// Runs the steps in list order. A positive delay adds a first step that
// only waits that long. An empty list runs nothing: no blocker, no delay.
// A step that never completes (one that leaves the scene) ends the run.
void Run(std::list<Step> steps, float firstEventStartingDelay);

}  // namespace MapSceneOpenQueue
