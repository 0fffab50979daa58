/*
 * Answers whether a control can be used right now, worked out afresh on each call.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Starts at the control's own object; a single enabled group that isn't interactable is enough
    // to refuse.
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) return false;
        }
    }
    return true;
}

}  // namespace engine
