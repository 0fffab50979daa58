#pragma once

#include "engine/core/routine.h"

namespace engine {

class Component;

// Engine-internal: keeps the suspended routines and resumes them from the frame runner.
class RoutineScheduler {
  public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(Component* owner, RoutineHandle routine);
    static void StopAll(Component* owner);

    static void ResumeDue();
    static void ResumeEndOfFrame();

    static void Reset();
};

}  // namespace engine
