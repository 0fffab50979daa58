/*
 * Builds the starting objects of the game's scenes and registers each builder under its scene
 * name. The first scene gets a full splash and its start-up script, the menu scene only a camera
 * and a loader, and the other three share one builder that makes just a camera.
 */
#include "frame/game_scenes.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "frame/initial_loader_script.h"
#include "frame/loader.h"
#include "frame/menu_templates.h"
#include "frame/scene_names.h"
#include "frame/scene_canvases.h"
#include "ui/ui_builder.h"

namespace {

using namespace SceneCanvases;

constexpr engine::Color kSkyBlue{0.53f, 0.78f, 0.96f, 1};
constexpr engine::Color kLoadingInk{0.13f, 0.28f, 0.56f, 1};
constexpr int kLoaderCanvasOrder = 0;

// The first scene: a friendly splash with the loading label and the object
// that runs start-up.
void BuildInitialLoaderScene() {
    MainCamera(kSkyBlue);
    engine::Transform* root = OverlayCanvas("LoaderCanvas", kLoaderCanvasOrder)->transform();
    UIBuilder::Picture(UIBuilder::Fill("Sky", root), "menu_background_normal");
    AddLogo(root, {0.5f, 0.66f});
    engine::Text* label = UIBuilder::Label(PlaceAt(UIBuilder::Centered("LoadingText", root, {1200, 200}), {0.5f, 0.14f}),
                                           "", 110, engine::Alignment::MiddleCenter, kLoadingInk, true);

    // The label is handed over after AddComponent returns, so code that runs while the component
    // is being added finds loadingText not yet set.
    auto* loader = engine::GameObject::Create("InitialLoader")->AddComponent<InitialLoaderScript>();
    loader->loadingText = engine::HandleOf(label);
}

void BuildMenuScene() {
    MainCamera(kSkyBlue);
    engine::GameObject::Create("Loader")->AddComponent<Loader>();
}

// "Map", "Play" and "Loading" are set up by their own managers once loaded.
void BuildPlainScene() {
    MainCamera(kSkyBlue);
}

}  // namespace

void RegisterGameScenes() {
    // The builders are passed as functions, not run here. The last three scenes come out
    // identical, so GameManager::InitializeScene has only the name to tell them apart.
    engine::SceneManager::RegisterScene(SceneNames::kInitialLoader, BuildInitialLoaderScene);
    engine::SceneManager::RegisterScene(SceneNames::kMenu, BuildMenuScene);
    engine::SceneManager::RegisterScene(SceneNames::kMap, BuildPlainScene);
    engine::SceneManager::RegisterScene(SceneNames::kPlay, BuildPlainScene);
    engine::SceneManager::RegisterScene(SceneNames::kLoading, BuildPlainScene);
}
