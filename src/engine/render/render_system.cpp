/*
 * Fills the current draw list during the Render phase and ignores other phases. The main camera
 * sets view and background, then enabled sprite renderers add their own requests.
 */
#include "engine/render/render_system.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RenderSystem::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    DrawList& list = DrawList::Current();
    // Without a main camera the view and background are left untouched, and sprites are still
    // added.
    if (const Camera* camera = Camera::main()) {
        list.SetCamera(camera->view());
        list.SetBackground(camera->backgroundColor());
    }
    GameObject::VisitAll(false, [&list](const GameObject* object) {
        // One renderer per object, as objects are built.
        const SpriteRenderer* renderer = object->GetComponent<SpriteRenderer>();
        if (renderer != nullptr && renderer->enabled()) renderer->Emit(list);
        return true;
    });
}

}  // namespace engine
