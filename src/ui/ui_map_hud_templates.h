#pragma once

namespace engine {
class GameObject;
}

// The map scene's HUD templates: the settings button, the stars, laser and
// Super Spin counters, the right-hand side panel and the two corner buttons
// (cloud backup, social media).
class UIMapHudTemplates {
  public:
    UIMapHudTemplates() = delete;

    // Registers every template below under its name (idempotent).
    static void RegisterAll();

    static engine::GameObject* BuildStarCounter();
    static engine::GameObject* BuildLaserCounter();
    static engine::GameObject* BuildSpinCounter();
    static engine::GameObject* BuildMapRightSidePanel();
    // The left column under the top row: the gift wheel, the daily puzzle and
    // the timed events' buttons stack in it, so none hides another.
    static engine::GameObject* BuildMapLeftColumn();
    static constexpr const char* kMapLeftColumn = "UIMapLeftColumn";
    static engine::GameObject* BuildCloudButton();
    static engine::GameObject* BuildInstagramButton();

    // Canvas units of the HUD's top row, so the widgets below it keep clear.
    static constexpr float kTopMargin = 40;
    static constexpr float kRowHeight = 170;
    static constexpr float kBelowTopRow = kTopMargin + kRowHeight + 50;
};
