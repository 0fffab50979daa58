/*
 * Puts the development scenes behind one build switch: registration, listing and lookup each stop
 * first when kDevelopmentBuild is false. The listing and the lookup share one name table, while
 * registration calls each scene's own function. The engine's test scene is listed by its short
 * name, and the lookup accepts both the short and the registered form.
 */
#include "frame/development_scenes.h"

#include <array>

#include "board/board_demo_scene.h"
#include "build_settings.h"
#include "engine/app/engine_test_scene.h"
#include "engine/ui/engine_ui_demo_scene.h"
#include "frame/effects_demo_scene.h"
#include "ui/ui_gallery_scene.h"

namespace {

constexpr std::string_view kEngineTestShortName = "EngineTest";

// The engine's test scene must stay first, because DevelopmentSceneNames overwrites the front
// entry with the short name.
constexpr std::array<std::string_view, 5> kDevelopmentSceneNames{
    engine::kEngineTestSceneName, engine::kEngineUIDemoSceneName, kEffectsDemoSceneName, kBoardDemoSceneName,
    kUIGallerySceneName};

}  // namespace

void RegisterDevelopmentScenes() {
    if (!BuildSettings::kDevelopmentBuild) return;
    engine::RegisterEngineTestScene();
    engine::RegisterEngineUIDemoScene();
    RegisterEffectsDemoScene();
    RegisterBoardDemoScene();
    RegisterUIGalleryScene();
}

std::vector<std::string_view> DevelopmentSceneNames() {
    if (!BuildSettings::kDevelopmentBuild) return {};
    std::vector<std::string_view> names(kDevelopmentSceneNames.begin(), kDevelopmentSceneNames.end());
    names.front() = kEngineTestShortName;  // the engine's test scene, by the name --scene takes
    return names;
}

std::optional<std::string> DevelopmentSceneNamed(std::string_view requested) {
    if (!BuildSettings::kDevelopmentBuild) return std::nullopt;
    if (requested == kEngineTestShortName) return std::string(engine::kEngineTestSceneName);
    for (const std::string_view name : kDevelopmentSceneNames) {
        if (requested == name) return std::string(name);
    }
    return std::nullopt;
}
