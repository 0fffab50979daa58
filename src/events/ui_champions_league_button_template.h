#pragma once

namespace engine {
class GameObject;
}

// The champions league button of the map's side panel.
class UIChampionsLeagueButtonTemplate {
  public:
    UIChampionsLeagueButtonTemplate() = delete;

    // Registers "UIChampionsLeagueButton" (idempotent).
    static void RegisterAll();
    static engine::GameObject* Build();
};
