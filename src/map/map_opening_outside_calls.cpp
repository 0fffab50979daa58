#include "map/map_opening_outside_calls.h"

#include <string>
#include <utility>

#include "frame/debug_console.h"

namespace {

void Skip(const std::string& what, const std::function<void()>& OnComplete) {
    DebugConsole::Log(what + " would show here; going on with the map's opening");
    if (OnComplete) OnComplete();
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

bool MapOpeningOutsideCalls::AnnounceCloudPullIfDue() {
    return false;
}

void MapOpeningOutsideCalls::ShowCloudPullPopup(std::function<void()> OnComplete) {
    Skip("The cloud progress offer", OnComplete);
}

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
    Skip(std::string("The rating request (") + storeUrl + ")", OnComplete);
}

bool MapOpeningOutsideCalls::IsNotificationAuthorizationDetermined() {
    return true;
}

bool MapOpeningOutsideCalls::IsNotificationAuthorizationGranted() {
    return false;
}

void MapOpeningOutsideCalls::ShowNotificationRequestPopup(std::function<void()> OnComplete) {
    Skip("The notification request", OnComplete);
}

engine::GameObject* MapOpeningOutsideCalls::InitializeStarterPackButton(engine::Transform* /*buttonContainer*/) {
    DebugConsole::Log("The starter pack button would be placed on the map");
    return nullptr;
}

bool MapOpeningOutsideCalls::IsStarterPackDisplayedFirstTime(engine::GameObject* /*starterPackButton*/) {
    return false;
}

void MapOpeningOutsideCalls::ShowStarterPackStatusPopup(std::function<void()> OnComplete) {
    Skip("The starter pack offer", OnComplete);
}

void MapOpeningOutsideCalls::ShowLevelStartPopup(int level) {
    DebugConsole::Log("The level start popup would open for level " + std::to_string(level));
}

void MapOpeningOutsideCalls::ShowSettings() {
    DebugConsole::Log("The settings menu would open");
}

void MapOpeningOutsideCalls::ShowChampionsLeagueLeaderboard(std::function<void()> OnFail) {
    DebugConsole::Log("The champions league leaderboard would open");
    if (OnFail) OnFail();
}

void MapOpeningOutsideCalls::SignInToCloud(bool silent) {
    DebugConsole::Log(std::string("Cloud sign-in would start (silent: ") + YesNo(silent) + ")");
}

int MapOpeningOutsideCalls::GetCloudAvailability() {
    return 0;
}
