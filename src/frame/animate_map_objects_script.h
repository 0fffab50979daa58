#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}

// Floating decorations that drift across the map from left to right, each
// crossing with its own size, transparency and spin. They are made from the
// map's decoration template (MapManager::mapObjectPrefab) as children of
// this object, whose rectangle's height bounds their vertical spread.
class AnimateMapObjectsScript : public engine::Component {
  public:
    std::vector<std::string> mapObjectSprites;
    int num = 10;
    // A full crossing takes 1 / speed / size seconds.
    float speed = 0.02f;
    // Spin amount; 0 or less turns spinning off.
    float rotationSpeedScaleFactor = 1;
    float scaleFactor = 1;
    float alphaFactor = 1;

    std::vector<engine::Handle<engine::GameObject>> objs;
    std::vector<engine::Tween> moveTweens;
    std::vector<engine::Tween> rotateTweens;

    // Starts one crossing of cloud; its end starts the next.
    void MoveCloud(engine::GameObject* cloud, bool isFirstTime, int index);

  protected:
    void Start() override;
    void OnDestroy() override;
};
