#pragma once

#include "engine/core/engine_system.h"

namespace engine {

// The UI's part of every frame. Before Update: canvases follow the screen and
// their cameras, the pointer's press, move or release goes to the UI, and
// the keyboard's typing to the focused input field.
// At render: every canvas is laid out and its graphics, in hierarchy order,
// go into the frame's draw list with the canvas's layer and order. It joins
// the frame when the first canvas is enabled.
class UISystem final : public EngineSystem {
public:
    static void EnsureRegistered();

    void OnFrame(FramePhase phase) override;
    // Forgets the press in progress and the focused field.
    void Reset() override;
};

}  // namespace engine
