#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/live_set.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Transform;

// A jagged bolt of light between two marker objects, drawn as a chain of
// stretched sprites. The markers are the children "Source" and "Destination"
// of the bolt's object (made when missing); moving them moves the bolt's
// ends. The zigzag between them is drawn anew every few frames, so the bolt
// flickers while its ends stay put. A disabled bolt draws nothing.
class LightningBolt final : public Component {
  public:
    static constexpr const char* kSourceName = "Source";
    static constexpr const char* kDestinationName = "Destination";

    std::string sprite;  // one segment, stretched along the bolt
    Color color = Color::White();
    float width = 0.2f;  // world units across
    int segments = 10;
    // The largest sideways step of the zigzag, as a fraction of the bolt's length.
    float jaggedness = 0.08f;
    int framesPerRedraw = 3;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Transform* source() const { return source_.Get(); }
    Transform* destination() const { return destination_.Get(); }

    // The bolt's corner points in the world, from the source to the
    // destination (segments + 1 of them).
    std::vector<Vec3> Points() const;
    void Draw(DrawList& list) const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    Transform* Marker(const char* name);
    void NewZigzag() const;
    int SegmentCount() const;

    Handle<Transform> source_;
    Handle<Transform> destination_;
    // Sideways offsets of the points, -1..1 of the jaggedness; made anew when
    // the segment count changes.
    mutable std::vector<float> offsets_;
    mutable int64_t zigzagFrame_ = 0;
    // Apart from the engine's shared generator, so bolts never shift the game's draws.
    mutable MersenneRandom random_{handleSlot() + 1};
    LiveSet<LightningBolt> live_{this};
};

}  // namespace engine
