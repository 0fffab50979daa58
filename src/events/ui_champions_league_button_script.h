#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "ui/ui_generic_button_group_item.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The champions league's button in the map's side panel: hidden, greyed with
// "Almost there!" while the player is in the last two published worlds, or
// playable with a countdown to the next world's release. Its popups start the
// league or say how many levels remain; after a run that set a new high
// score the map's opening shows the score counting up.
class UIChampionsLeagueButtonScript : public engine::Component {
  public:
    enum class ButtonSetupMode { HIDDEN = 0, VISIBLE_BUT_NOT_PLAYABLE = 1, PLAYABLE = 2 };

    // Parts of the template.
    engine::GameObject* mapScreenButton = nullptr;
    engine::Button* button = nullptr;
    engine::Image* buttonSymbol = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* timerText = nullptr;
    engine::GameObject* attentionTag = nullptr;
    engine::GameObject* clock = nullptr;

    ButtonSetupMode buttonSetupMode = ButtonSetupMode::HIDDEN;
    std::int64_t highScoreDeltaToAnimate = 0;
    UIGenericButtonGroupItem leaderboardButton;
    int frame = 0;

    // 0 once a new world was published during this map scene, else the
    // seconds to the next world's release (-1 when there is none or the
    // clock was found wrong).
    int SecondsRemaining() const;
    ButtonSetupMode GetButtonSetupMode() const;
    // The rules of the mode, from the seconds remaining and the map's counts.
    static ButtonSetupMode ButtonSetupModeFor(int secondsRemaining, int highestCompletedLevel,
                                              int levelsCurrentlyPublished, int worldOfHighestCompletedLevel,
                                              int worldsCurrentlyPublished);

    void Setup();
    void SetButtonVisibility(bool status);
    // The map's opening step: the new high score, or nothing.
    void HandleNewItemsToAnimate(std::function<void()> OnComplete);
    // OnComplete may be empty (a tap on the button passes none).
    void ShowStatusPopup(std::function<void()> OnComplete);
    void ShowComingSoonPopup();

  protected:
    void Update() override;

  private:
    void RefreshTimer();
};
