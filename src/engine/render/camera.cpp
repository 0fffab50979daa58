/*
 * Keeps a registry of enabled cameras and converts points between screen, viewport and world
 * space. OnEnable and OnDisable maintain the registry, and main picks from it. Conversions take x
 * and y from a fresh CameraView and handle z here as depth relative to the camera.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/device/display.h"

namespace engine {
namespace {

// In the order they were enabled; handles, so a camera that died without
// OnDisable (a run reset) cannot be returned.
std::vector<Handle<Camera>>& Enabled() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    // The camera enabled earliest wins; one that is disabled and enabled again moves to the back.
    for (const Handle<Camera>& handle : Enabled()) {
        Camera* camera = handle.Get();
        if (camera != nullptr && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Enabled().push_back(HandleOf(this));
}

void Camera::OnDisable() {
    auto& cameras = Enabled();
    const Handle<Camera> self = HandleOf(this);
    // Dead handles are swept out along with this camera's own, so they do not pile up.
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [&](const Handle<Camera>& h) { return h == self || !h; }),
                  cameras.end());
}

void Camera::ResetRegistry() {
    Enabled().clear();
}

float Camera::aspect() const {
    return view().aspect();
}
int Camera::pixelWidth() const {
    return Display::Width();
}
int Camera::pixelHeight() const {
    return Display::Height();
}

CameraView Camera::view() const {
    // Built anew on each call, so a moved camera or resized display counts at once.
    return {transform()->position().xy(), orthographicSize_, static_cast<float>(Display::Width()),
            static_cast<float>(Display::Height())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // With the camera at z -10, a screen z of 10 gives world z 0; WorldToScreenPoint turns that
    // back into 10.
    return Vec3(view().ScreenToWorld(screen.xy()), transform()->position().z + screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return Vec3(view().WorldToScreen(world.xy()), world.z - transform()->position().z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return Vec3(view().WorldToViewport(world.xy()), world.z - transform()->position().z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Vec3(view().ViewportToWorld(viewport.xy()), transform()->position().z + viewport.z);
}

}  // namespace engine
