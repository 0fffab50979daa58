#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The bodies of the timed events' popups: the treasure quest's pillars over
// lava and the star race's rocket lanes, with their sounds.
class UIEventPanelTemplates {
  public:
    static constexpr float kTreasureQuestHeight = 800;
    static constexpr float kStarRaceHeight = 1200;

    UIEventPanelTemplates() = delete;

    // Registers the pillar and lane templates and the panels' sounds (idempotent).
    static void RegisterAll();

    // The treasure quest body inside a popup section.
    static void BuildTreasureQuestPanel(engine::RectTransform* section);
    static engine::GameObject* BuildTreasureQuestPillar();
    // The star race body inside a popup section.
    static void BuildStarRacePanel(engine::RectTransform* section);
    static engine::GameObject* BuildStarRaceLane();
};
