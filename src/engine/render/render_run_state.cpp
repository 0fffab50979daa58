/*
 * Puts the shared render state back by clearing the current draw list and resetting layers,
 * sprites and the camera registry.
 */
#include "engine/render/render_run_state.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"

namespace engine {

void ResetRenderRunState() {
    DrawList::Current().Clear();
    SortingLayers::Reset();
    SpriteLibrary::Reset();
    Camera::ResetRegistry();
}

}  // namespace engine
