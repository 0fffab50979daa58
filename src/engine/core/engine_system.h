#pragma once

namespace engine {

// Points of a frame at which engine systems run (see FrameRunner::Step).
enum class FramePhase {
    BeforeUpdate,  // after scene loads and Start, before Update: UI pointer routing
    AfterUpdate,   // after every Update, before routines and LateUpdate: tweens, audio
    Render,        // after LateUpdate and the destroy flush: draw list, presenting
};

// Order of systems within a phase, lowest first. Spaced so that a module can
// slot in between.
enum class SystemOrder : int {
    Input = 100,
    Ui = 200,
    Tweens = 300,
    Audio = 400,
    Render = 500,
};

// A per-frame service of the engine (tweens, audio, UI input, rendering).
// Register it once; it is called in every phase and acts on the ones it needs.
// Registration survives ResetRunState, which calls Reset() on every system.
// A system unregisters itself when destroyed.
class EngineSystem {
  public:
    EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem();

    virtual void OnFrame(FramePhase phase) = 0;
    // Back to the start-of-run state.
    virtual void Reset() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
};

class EngineSystems {
  public:
    // Registering again only changes the order.
    static void Register(EngineSystem* system, SystemOrder order);
    static void Unregister(EngineSystem* system);
    static bool IsRegistered(const EngineSystem* system);

    // Systems registered or unregistered while a phase runs take effect at
    // once: a removed system is not called, an added one waits for the next phase.
    static void RunPhase(FramePhase phase);
    static void ResetAll();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
};

}  // namespace engine
