#include "engine/render/particles/lightning_bolt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particles/effect_draw_target.h"
#include "engine/render/particles/effect_system.h"

namespace engine {
namespace {

// How far a strip reaches past each of its points, as a share of the width.
constexpr float kJointOverlap = 0.25f;

}  // namespace

void LightningBolt::Awake() {
    EffectSystem::EnsureRegistered();
    source_ = HandleOf(Marker(kSourceName));
    destination_ = HandleOf(Marker(kDestinationName));
}

Transform* LightningBolt::Marker(const char* name) {
    if (Transform* found = transform()->FindChild(name)) return found;
    return GameObject::Create(name, transform())->transform();
}

void LightningBolt::LateUpdate() {
    if (Time::frameCount() - zigzagFrame_ >= std::max(1, framesPerRedraw)) NewZigzag();
}

int LightningBolt::SegmentCount() const { return std::max(1, segments); }

void LightningBolt::NewZigzag() const {
    zigzagFrame_ = Time::frameCount();
    const int count = SegmentCount();
    offsets_.assign(static_cast<std::size_t>(count + 1), 0.0f);
    // Inner points only, pinched towards the ends so the bolt leaves and
    // reaches its markers cleanly.
    for (int i = 1; i < count; ++i) {
        const float envelope = std::sin(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count));
        offsets_[static_cast<std::size_t>(i)] = random_.Range(-1.0f, 1.0f) * envelope;
    }
}

std::vector<Vec3> LightningBolt::Points() const {
    const Transform* from = source();
    const Transform* to = destination();
    if (from == nullptr || to == nullptr) return {};
    if (offsets_.size() != static_cast<std::size_t>(SegmentCount() + 1)) NewZigzag();
    const Vec3 a = from->position();
    const Vec3 b = to->position();
    const Vec2 along = (b - a).xy();
    const Vec2 side = Vec2{-along.y, along.x} * jaggedness;  // scaled by the length through along
    std::vector<Vec3> points;
    points.reserve(offsets_.size());
    const auto count = static_cast<float>(offsets_.size() - 1);
    for (std::size_t i = 0; i < offsets_.size(); ++i) {
        const Vec3 straight = Vec3::Lerp(a, b, static_cast<float>(i) / count);
        points.push_back(straight + Vec3(side * offsets_[i]));
    }
    return points;
}

void LightningBolt::Draw(DrawList& list) const {
    if (sprite.empty()) return;
    const std::vector<Vec3> points = Points();
    if (points.size() < 2 || Vec3::Distance(points.front(), points.back()) <= 0) return;
    const EffectDrawTarget target = EffectDrawTarget::For(*gameObject(), sortingLayerName, sortingOrder);
    // Each strip reaches a little past its points, so that no seam shows where two strips meet.
    const float overlap = width * kJointOverlap;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i].xy();
        const Vec2 b = points[i + 1].xy();
        const Vec2 along = (b - a).Normalized() * overlap;
        target.Add(list, sprite, Strip(a - along, b + along, width), color);
    }
}

}  // namespace engine
