#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board_fixture.h"
#include "engine/app/input.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/backend/pointer_event.h"
#include "engine/core/scene_manager.h"
#include "frame/firebase_helper.h"
#include "frame/sound_manager.h"
#include "frame/sound_recipes.h"
#include "platform/analytics/fake_analytics.h"

namespace shot_testing {

// An output that only counts the clips started, by name.
class ClipCounter : public engine::AudioOutput {
  public:
    explicit ClipCounter(std::map<std::string, int>* started) : started_(started) {}
    int ChannelCount() const override { return 16; }
    bool Play(int, const engine::AudioClipPtr& clip, float, bool, float) override {
        (*started_)[clip->name()] += 1;
        return true;
    }
    void SetVolume(int, float) override {}
    void Stop(int) override {}

  private:
    std::map<std::string, int>* started_;
};

// The level frame running inside an active "Play" scene on an empty board
// with its centre, the jewel ring, one colour 1 bubble above, a shooter queue of colour 1 bubbles, the
// aim arrow, the shot table and the laser sight; pointer events go in as
// window pixels from the top left.
class ShotTest : public board_testing::BoardTest {
  protected:
    explicit ShotTest(int refreshRate = 60) : BoardTest(refreshRate) {
        SoundManager::ResetRunState();
        platform::Analytics::Install(&analytics);
        engine::GameObject::DontDestroyOnLoad(play->gameObject());
        engine::SceneManager::RegisterScene("Play", [this] {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->transform()->SetPosition({0, 0, -10});
            camera->AddComponent<engine::Camera>()->SetOrthographicSize(10.24f);
            PrepareEmptyBoard(*play, 5);
            play->setGrid(0, 0, PlayManager::Empty);
            for (const auto& [i, j] : PlayManager::kNeighbourOffsets) play->setGrid(i, j, PlayManager::JewelColour);
            // The queue's colour stays on the board, above the centre, so the
            // queue keeps it.
            play->setGrid(0, -2, 1);
            gs().currentLevel->punishmentUpperLimit = 3;
            gs().currentLevel->startingNewBubbles = std::vector<int>{1, 1, 1};
            gs().punishmentcounter = 3;
            play->createNewBubbles();
            play->createAimline();
            play->initializeBulletBubbles();
            play->createLaserSight();
        });
        engine::SceneManager::LoadScene("Play");
        game.Step();
    }
    ~ShotTest() override {
        SoundManager::ResetRunState();
        engine::AudioMixer::UseOutput(nullptr);
        platform::Analytics::Install(nullptr);
    }

    // Clips started from now on are counted in `clips`.
    void CountSounds() {
        RegisterSoundRecipes();
        engine::AudioMixer::UseOutput(std::make_unique<ClipCounter>(&clips));
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    // Window pixels (from the top left) of a world point.
    engine::Vec2 Pixels(engine::Vec3 world) const {
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(engine::Display::Height()) - screen.y};
    }
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec3 world) {
        const engine::Vec2 p = Pixels(world);
        engine::Input::Queue({kind, p.x, p.y});
    }
    // A press and a release a frame later at the same point.
    void Tap(engine::Vec3 world) {
        Pointer(engine::PointerEvent::Kind::Down, world);
        game.Step();
        Pointer(engine::PointerEvent::Kind::Up, world);
        game.Step();
    }

    engine::Vec3 shooter() { return gs().newbubbles->Group.Get()->transform()->position(); }
    engine::GameObject* front() { return gs().newbubbles->table.front().Get(); }
    int shotsInFlight() { return play->countBulletBubbles(); }
    engine::GameObject* shot() {
        return gs().bulletbubbles->table.empty() ? nullptr : gs().bulletbubbles->table.begin()->second.Get();
    }
    bool sent(const std::string& event) const {
        for (const auto& e : analytics.events) {
            if (e.name == event) return true;
        }
        return false;
    }
    // Bubbles of a kind down a line of cells from (i, j), one step down-left
    // then down-right in turn, so it stays near x = 0.
    void Column(int i, int j, int kind, int count) {
        for (int n = 0; n < count; ++n) {
            play->setGrid(i, j, kind);
            if (j % 2 != 0) i -= 1;
            j += 1;
        }
    }
    int kindAt(int i, int j) {
        engine::GameObject* object = cell(i, j);
        return object != nullptr ? record(object)->num : -1;
    }

    platform::FakeAnalytics analytics;
    std::map<std::string, int> clips;
};

}  // namespace shot_testing
