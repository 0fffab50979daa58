/*
 * Builds a demo scene in code and registers it by name with the scene manager. BuildScene makes
 * the camera and sprites through SpriteObject, then adds the small components that give the scene
 * its motion. Sprites are placed in world units, while Overlay adds text and images to the draw
 * list in screen pixels.
 */
#include "engine/app/engine_test_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/app/input.h"
#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Above the highest sprite order in this scene, the pointer marker's 50, so words cover the
// sprites; the overlay's images use one less.
constexpr int kTextOrder = 100;

class Spin final : public Component {
  public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

  protected:
    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: 40 degrees per
        // second makes a full turn in 9 s.
        transform()->SetLocalEulerZ(transform()->localEulerZ() + degreesPerSecond_ * Time::deltaTime());
    }

  private:
    float degreesPerSecond_;
};

// Shows where the pointer is while it is held.
class PointerMarker final : public Component {
  protected:
    void Update() override {
        // Needs a SpriteRenderer on the same object; BuildScene gets one from SpriteObject before
        // it adds this component.
        auto* renderer = GetComponent<SpriteRenderer>();
        const Camera* camera = Camera::main();
        // Set before the early return, so the marker is also hidden when there is no main camera.
        renderer->SetEnabled(Input::GetPointer() && camera != nullptr);
        if (camera == nullptr) return;
        const Vec3 world = camera->ScreenToWorldPoint(Input::pointerPosition());
        // Only x and y are taken from the camera's answer; z = 0 keeps the marker in the plane of
        // the other sprites, in front of the camera at z = -10.
        transform()->SetPosition({world.x, world.y, 0});
    }
};

// Words and UI images, drawn straight into the frame's list.
class Overlay final : public Component {
  protected:
    // Application::RunFrame clears the list before each step, so everything here has to be added
    // again every frame.
    void LateUpdate() override {
        DrawList& list = DrawList::Current();
        const float width = static_cast<float>(Display::Width());
        const float height = static_cast<float>(Display::Height());
        const auto text = [&](std::string words, FontFace face, float size, Vec2 at, Color color,
                              bool underline) {
            list.Add({TextDraw{std::move(words), face, size, color, at, underline}, 0, kTextOrder, {}});
        };
        text("Pomberly", FontFace::Bold, 56, {32, height - 90}, Color::White(), false);
        text("engine test scene", FontFace::Main, 28, {34, height - 130}, Color{0.85f, 0.9f, 1, 1}, true);
        text(fmt::format("{} x {} px, {} Hz, frame {}", Display::Width(), Display::Height(),
                         Display::RefreshRate(), Time::frameCount()),
             FontFace::Main, 20, {34, 40}, Color{1, 1, 1, 0.8f}, false);
        if (LaunchOptions::Current().debug) {
            text("debug mode", FontFace::Bold, 20, {width - 150, 40}, Color{1, 0.4f, 0.3f, 1}, false);
        }

        // A ring that fills over two seconds and a greyed copy beside it.
        const float fill = std::fmod(static_cast<float>(Time::frameCount()) / 120.0f, 1.0f);
        // With a width of 1000 each side is 220: the ring spans x = 258 to 478 and the grey copy
        // 522 to 742, which leaves a gap of 44 around the middle.
        const float side = width * 0.22f;
        const ScreenRect ring{width * 0.5f - side * 1.1f, height * 0.14f, side, side};
        // Frame 30 gives a quarter ring. At frames 0, 120, 240 and so on the remainder is 0, which
        // is drawn as a full ring instead of an empty one.
        list.Add({ImageDraw{"engine_demo_bubble", Quad::FromRect(ring), Color::White(),
                            RadialFill{fill > 0 ? fill : 1, FillOrigin::Top, true}, false},
                  0,
                  kTextOrder - 1,
                  {}});
        const ScreenRect grey{width * 0.5f + side * 0.1f, height * 0.14f, side, side};
        list.Add({ImageDraw{"engine_demo_bubble", Quad::FromRect(grey), Color::White(), {}, true},
                  0,
                  kTextOrder - 1,
                  {}});
    }
};

// The position is local to the parent; without a parent it is the world position. The renderer is
// added here, so callers can fetch it from the returned object.
GameObject* SpriteObject(const char* name, const char* sprite, Vec3 position, Color color, int order,
                         Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>(sprite);
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return object;
}

void BuildScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor(Color{0.12f, 0.16f, 0.3f, 1});

    // Made in the opposite order to their sorting orders: sorting, not
    // creation, must put blue on top.
    SpriteObject("Blue", "engine_demo_circle", {0.9f, 1.6f, 0}, Color{0.25f, 0.45f, 1, 1}, 3);
    SpriteObject("Green", "engine_demo_circle", {0, 1.0f, 0}, Color{0.3f, 0.85f, 0.4f, 1}, 2);
    SpriteObject("Red", "engine_demo_circle", {-0.9f, 1.6f, 0}, Color{1, 0.3f, 0.3f, 1}, 1);

    // A turning parent carries its children round; the bubble in the middle
    // sorts under them with order 0.
    GameObject* spinner = SpriteObject("Spinner", "engine_demo_bubble", {0, -1.2f, 0}, Color::White(), 0);
    // The children inherit this scale: a square at distance 0.9 with scale 0.45 ends up 1.26 from
    // the centre with scale 0.63.
    spinner->transform()->SetLocalScale({1.4f, 1.4f, 1});
    spinner->AddComponent<Spin>(40.0f);
    const Color yellow{1, 0.85f, 0.25f, 1};
    for (int i = 0; i < 4; ++i) {
        // Steps of a quarter turn in radians: i = 0 lies to the right at (0.9, 0), i = 1 above at
        // about (0, 0.9).
        const float angle = static_cast<float>(i) * 1.5707964f;
        GameObject* square =
            SpriteObject("Square", "engine_demo_square", {std::cos(angle) * 0.9f, std::sin(angle) * 0.9f, 0},
                         yellow, 1, spinner->transform());
        square->transform()->SetLocalScale({0.45f, 0.45f, 1});
    }
    auto* star = SpriteObject("Star", "engine_demo_star", {2.0f, -2.9f, 0}, Color{1, 0.8f, 0.9f, 1}, 5)
                     ->GetComponent<SpriteRenderer>();
    star->SetFlipY(true);

    // The position given here hardly matters, since PointerMarker moves the object on its updates.
    // Order 50 keeps it above the other sprites, whose highest order is 5.
    GameObject* marker = SpriteObject("PointerMarker", "engine_demo_star", {}, Color{1, 1, 0.4f, 1}, 50);
    marker->AddComponent<PointerMarker>();
    GameObject::Create("Overlay")->AddComponent<Overlay>();
}

}  // namespace

void RegisterEngineTestScene() {
    SceneManager::RegisterScene(kEngineTestSceneName, BuildScene);
}

}  // namespace engine
