#pragma once

#include <string>

#include "engine/core/component.h"

// The persistent root object's manager. Only the scene hand-over field that
// the progress store writes exists so far.
class GameManager : public engine::Component {
  public:
    static GameManager* instance;

    // Which level the next play scene opens: "dailyPuzzle", "championsLeague",
    // or "" for the map level the progress store holds as active.
    std::string openSpecialLevel;

    // Start-of-run state: no root object.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
