/*
 * Logs what a screen call would have opened and, where a completion callback is given, runs it
 * through Skip before returning, so a queued step ends inside its own call.
 */
#include "map/map_opening_outside_calls.h"

#include <string>
#include <utility>

#include "frame/debug_console.h"

namespace {

void Skip(const std::string& what, const std::function<void()>& OnComplete) {
    DebugConsole::Log(what + " would show here; going on with the map's opening");
    // An empty callback is allowed here; calling an empty std::function would throw.
    if (OnComplete) OnComplete();
}

}  // namespace



void MapOpeningOutsideCalls::InitializeGiftWheelButton() {
    DebugConsole::Log("The gift wheel button would be placed on the map");
}

engine::GameObject* MapOpeningOutsideCalls::InitializeDailyPuzzle() {
    DebugConsole::Log("The daily puzzle button would be placed on the map");
    return nullptr;
}

void MapOpeningOutsideCalls::HandleDailyPuzzleStars(engine::GameObject* /*dailyPuzzleButton*/,
                                                    std::function<void()> OnComplete) {
    Skip("The daily puzzle stars", OnComplete);
}

void MapOpeningOutsideCalls::ShowRatingRequest(const char* storeUrl, std::function<void()> OnComplete) {
    // storeUrl must point to a terminated string. It only goes into the log line, and no page is
    // opened.
    Skip(std::string("The rating request (") + storeUrl + ")", OnComplete);
}

bool MapOpeningOutsideCalls::IsNotificationAuthorizationDetermined() {
    return true;
}

bool MapOpeningOutsideCalls::IsNotificationAuthorizationGranted() {
    // Together with the true above, this reads as a player who was asked and refused.
    return false;
}

void MapOpeningOutsideCalls::ShowNotificationRequestPopup(std::function<void()> OnComplete) {
    Skip("The notification request", OnComplete);
}




void MapOpeningOutsideCalls::ShowLevelStartPopup(int level) {
    DebugConsole::Log("The level start popup would open for level " + std::to_string(level));
}

void MapOpeningOutsideCalls::ShowSettings() {
    DebugConsole::Log("The settings menu would open");
}



