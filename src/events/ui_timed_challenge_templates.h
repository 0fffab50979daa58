#pragma once

namespace engine {
class GameObject;
}

// The map's timed event column and one event button with its radial meter.
class UITimedChallengeTemplates {
  public:
    UITimedChallengeTemplates() = delete;

    // Registers "UITimedChallengePanel" and "UITimedChallengeButton" (idempotent).
    static void RegisterAll();
    static engine::GameObject* BuildPanel();
    static engine::GameObject* BuildButton();
};
