/*
 * Fills in whichever shared managers are missing when a scene starts, from templates or as a bare
 * object with one component.
 */
#include "frame/loader.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "frame/sound_manager.h"
#include "frame/sprite_atlas_binder.h"
#include "frame/vibration_manager.h"
#include "services/iap_manager.h"

namespace {

// The null test is what lets a Loader run in scene after scene without adding a manager that is
// already registered in its static instance.
template <class Manager>
void CreateOnOwnObjectIfMissing(const char* name) {
    if (Manager::instance == nullptr) engine::GameObject::Create(name)->AddComponent<Manager>();
}

}  // namespace

void Loader::Awake() {
    // Multi-touch needs no switching off: the engine's input follows only the
    // primary pointer.
    if (DebugConsole::instance == nullptr) engine::Templates::Instantiate(consolePrefab);
    if (SpriteAtlasBinder::instance == nullptr) engine::Templates::Instantiate(spriteAtlasBinderPrefab);
    CreateOnOwnObjectIfMissing<SoundManager>("SoundManager");
    CreateOnOwnObjectIfMissing<VibrationManager>("VibrationManager");
    CreateOnOwnObjectIfMissing<IAPManager>("IAPManager");
    // Comes last, so the creation of the other managers has already been requested when the root
    // object's template is instantiated.
    if (GameManager::instance == nullptr) engine::Templates::Instantiate(gameManagerPrefab);
}
