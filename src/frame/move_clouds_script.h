#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// A layer of clouds drifting across the view from left to right, made from
// cloudPrefab under a new root object "CloudObjects" (which stays until its
// scene unloads).
class MoveCloudsScript : public engine::Component {
  public:
    float scaleMultiplier = 1;
    int numClouds = 18;
    // A full crossing takes 1 / speed / size seconds.
    float speed = 0.005f;
    // One cloud with a sprite renderer.
    std::string cloudPrefab;
    std::vector<engine::Handle<engine::GameObject>> clouds;

    // Starts one crossing of cloud; its end starts the next.
    void MoveCloud(engine::GameObject* cloud, bool isFirstTime);

  protected:
    void Start() override;
    void OnDestroy() override;
};
