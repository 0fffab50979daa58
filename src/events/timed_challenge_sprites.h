#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every sprite of the timed events, by name (files assets/sprites/<name>.svg):
// the map buttons' backgrounds and each event's three symbols, one per role:
// the popups' large symbol, the map button's symbol and the collectible item
// (flying items, the progress bar's item, stamps on bubbles).
class TimedChallengeSprites {
  public:
    TimedChallengeSprites() = delete;

    static constexpr std::string_view buttonBgOrange = "event_button_orange";
    static constexpr std::string_view buttonBgCyan = "event_button_cyan";
    static constexpr std::string_view buttonBgPurple = "event_button_purple";
    static constexpr std::string_view buttonBgPink = "event_button_pink";
    static constexpr std::string_view buttonBgBlue = "event_button_blue";
    static constexpr std::string_view buttonBgRed = "event_button_red";
    static constexpr std::string_view buttonBgYellow = "event_button_yellow";
    static constexpr std::string_view buttonBgGreen = "event_button_green";
    static constexpr std::string_view buttonBgBrown = "event_button_brown";
    static constexpr std::string_view buttonBgDarkBrown = "event_button_dark_brown";

    // The symbols of the event with that asset key ("newYearSeasonalEvent").
    static std::string BigSprite(std::string_view assetKey) { return std::string(assetKey) + "BigSprite"; }
    static std::string ButtonSprite(std::string_view assetKey) { return std::string(assetKey) + "ButtonSprite"; }
    static std::string ThrowSprite(std::string_view assetKey) { return std::string(assetKey) + "ThrowSprite"; }
    // The layer over the button symbol of the treasure quest and the star race.
    static std::string ButtonForeground(std::string_view assetKey) {
        return std::string(assetKey) + "ButtonForegroundSprite";
    }

    // Every name above, for the asset checks.
    static std::vector<std::string> All();
};
