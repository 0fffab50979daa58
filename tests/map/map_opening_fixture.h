/*
 * Builds a UI shell scene in which map-opening code can run without the real services, and reads
 * back what that code did: the events it logged, the title of the open popup and whether the
 * blocker is up. The constructor installs the fakes before it creates the managers and empties the
 * event log last.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "map/map_manager.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/remote_config/fake_remote_config.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_shell_fixture.h"

namespace map_testing {

// The map scene's canvases and popup with the root object's game and map
// managers (the game manager only holds its hand-over fields here), fake
// analytics and remote values, and a player who has completed `levels`.
class MapOpeningTest : public ui_testing::UIShellTest {
  protected:
    explicit MapOpeningTest(int levels = 30) {
        GameManager::ResetRunState();
        platform::Analytics::Install(&analytics);
        platform::RemoteConfig::Install(&remoteConfig);
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        engine::GameObject* root = engine::GameObject::Create("Root");
        gameManager = root->AddComponent<GameManager>();
        gameManager->SetEnabled(false);
        map = root->AddComponent<MapManager>();
        if (levels > 0) ProgressManager::Instance()->ConstructDummyProgress(levels, true);
        InitializeScene();
        // Drops what the setup itself logged, so a test can count events exactly.
        analytics.events.clear();
    }
    ~MapOpeningTest() override {
        // The fakes are members of this object, so the global pointers to them must go before they
        // are destroyed.
        platform::Analytics::Install(nullptr);
        platform::RemoteConfig::Install(nullptr);
        GameManager::ResetRunState();
    }

    std::vector<platform::FakeAnalytics::Event> Named(const std::string& name) const {
        std::vector<platform::FakeAnalytics::Event> found;
        for (const auto& event : analytics.events)
            if (event.name == name) found.push_back(event);
        return found;
    }
    std::string PopupTitle() const {
        // A closed popup gives an empty string, so comparing with a title also checks that the
        // popup is open.
        return popup->IsPopupOpen() && popup->titleTextMesh != nullptr ? popup->titleTextMesh->text() : "";
    }
    bool BlockerUp() const { return Shown(manager->uiBlockerExPopup.Get()); }


    platform::FakeAnalytics analytics;
    platform::FakeRemoteConfig remoteConfig;
    GameManager* gameManager = nullptr;
    MapManager* map = nullptr;
};

}  // namespace map_testing
